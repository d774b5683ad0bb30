/*
 * Turns the triggers Open and Close into routines of which at most one runs; other names are
 * ignored.
 */
#include "game/menus/UI_PanelAnimator.h"

#include <string_view>

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "game/menus/UI_Tween.h"

void UI_PanelAnimator::SetTrigger(const char* name) {
  const std::string_view trigger(name);
  if (trigger != "Open" && trigger != "Close") return;
  // A new trigger cuts the running animation short: reopening during the fade-out also keeps
  // onClosed from being called.
  StopRoutine(running_);
  running_ = StartRoutine(trigger == "Open" ? Open() : Close());
}

af::Routine UI_PanelAnimator::Open() {
  ui_tween::SetShown(panel, true);
  if (onOpenSound) onOpenSound();
  if (panel) co_await ui_tween::Scale(&panel->transform(), 0.6f, 1.0f, 0.2f, true);
}

af::Routine UI_PanelAnimator::Close() {
  if (panel) {
    panel->interactable = false;
    co_await ui_tween::Fade(panel, panel->alpha, 0.0f, 0.2f, true);
  }
  ui_tween::SetShown(panel, false);
  if (onClosed) onClosed();
}
