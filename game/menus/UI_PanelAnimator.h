#pragma once
// The open and close animations of a menu panel, fired by the triggers "Open" and "Close":
// the panel pops in (with its sound) or fades out, in real time, and tells its owner when
// the closing has ended.
#include <functional>

#include "engine/core/Component.h"

namespace af {
class CanvasGroup;
}

class UI_PanelAnimator : public af::Component {
 public:
  af::CanvasGroup* panel = nullptr;
  std::function<void()> onOpenSound;  // the animation's sound event
  std::function<void()> onClosed;     // the animation's end event

  void SetTrigger(const char* name);

 private:
  af::Routine Open();
  af::Routine Close();
  af::RoutineHandle running_;
};
