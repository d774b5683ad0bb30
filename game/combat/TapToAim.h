#pragma once
// The "tap to aim" prompt of the first battle: pulses until the first touch.
#include "engine/core/Singleton.h"

namespace af {
class Text;
}

class TapToAim : public af::Singleton<TapToAim> {
 public:
  af::Text* text = nullptr;
  void Show();
  void Hide();
  void Update() override;

 private:
  double shownAt_ = 0.0;
};
