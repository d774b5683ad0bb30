/*
 * Scales the panel between nothing and full size over 0.15 seconds. Show and Hide each stop the
 * routine left running before starting theirs, so that two never write the scale together.
 */
#include "game/backpack/InventoryTab.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

void InventoryTab::Show() {
  StopRoutine(running_);
  running_ = StartRoutine(Scale(0.0f, 1.0f));
}

void InventoryTab::Hide() {
  StopRoutine(running_);
  running_ = StartRoutine(Scale(1.0f, 0.0f));
}

af::Routine InventoryTab::Scale(float from, float to) {
  af::Transform& t = panel ? *panel : transform();
  float k = 0.0f;
  for (;;) {
    k = std::min(1.0f, k + af::Time::deltaTime() / 0.15f);
    t.localScale = af::Vec3(from + (to - from) * k);
    if (k >= 1.0f) break;
    co_await af::NextFrame();
  }
}
