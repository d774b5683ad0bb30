#pragma once
// The "LEVEL UP!" caption shown before the card menu opens; it lands from double size in
// real time, but never grows wider than `maxWidth`, so it stays inside the shaft and off the
// depth gauge at the screen's right edge.
#include "engine/core/Singleton.h"

namespace af {
class RectTransform;
class Text;
}  // namespace af

class LevelUpText : public af::Singleton<LevelUpText> {
 public:
  af::Text* text = nullptr;
  af::RectTransform* rt = nullptr;
  float maxWidth = 1e9f;  // canvas units

  // The caption's scale at landing progress t (0..1).
  float ScaleAt(float t) const;

  void Show();
  void Hide();

 private:
  af::Routine ShowAnim();
};
