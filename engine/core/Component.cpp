/*
 * Combines a component's own flags with its object's activity into paired OnEnable and OnDisable
 * calls, and passes routines to the scene's runtime with the component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace af {

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  RefreshEnabled();
}

void Component::RefreshEnabled() {
  const bool should = enabled_ && awoken_ && !destroyed_ && gameObject_->activeInHierarchy();
  if (should == enabledCalled_) return;
  // Recorded before the hook runs, so a SetEnabled(false) made inside OnEnable sees a difference
  // and triggers OnDisable.
  enabledCalled_ = should;
  gameObject_->scene().runtime().UpdateLive(this);
  if (should) {
    // Only enabled components wait for Start, so the list stays as short as what starts.
    if (!started_ && !startQueued_) gameObject_->scene().runtime().QueueStart(this);
    OnEnable();
  } else {
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine r) {
  // The enabled flag is not tested: a disabled component on an active object can still start
  // routines.
  if (!gameObject_->activeInHierarchy() || destroyed_) {
    log::Warning("Routine couldn't be started because the game object '{}' is inactive.",
                 gameObject_->name);
    return {};
  }
  return gameObject_->scene().runtime().routines().Start(this, std::move(r));
}

void Component::StopRoutine(RoutineHandle h) {
  gameObject_->scene().runtime().routines().Stop(h);
}

void Component::StopAllRoutines() {
  gameObject_->scene().runtime().routines().StopAll(this);
}

}  // namespace af
