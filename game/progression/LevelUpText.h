#pragma once
// The "LEVEL UP!" caption shown before the card menu opens; it lands from double size in
// real time.
#include "engine/core/Singleton.h"

namespace af {
class RectTransform;
class Text;
}  // namespace af

class LevelUpText : public af::Singleton<LevelUpText> {
 public:
  af::Text* text = nullptr;
  af::RectTransform* rt = nullptr;

  void Show();
  void Hide();

 private:
  af::Routine ShowAnim();
};
