#pragma once
// The prompt that offers to continue the level in progress, or to start it afresh.
#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
}

class UI_ContinueLevel : public af::Singleton<UI_ContinueLevel> {
 public:
  af::CanvasGroup* _cg = nullptr;

  void Awake() override { Close(); }
  void Show();
  void Close();
  // The stored level resumes.
  void Yes();
  // A fresh attempt at the same level.
  void No();
  bool shown() const;
};
