#pragma once
// The screen that asks before leaving a level; its controls open and close it and leave
// through GameManager::ForceQuitLevel.
#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
}

class UI_ExitLevel : public af::Singleton<UI_ExitLevel> {
 public:
  af::CanvasGroup* cg = nullptr;

  void Open(bool open);
  bool opened() const { return opened_; }

 private:
  bool opened_ = false;
};
