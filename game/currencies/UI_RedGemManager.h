#pragma once
// The red-gem counter (red gems buy the revive); hidden until the defeat screen shows it.
#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class Text;
}  // namespace af

class UI_RedGemManager : public af::Singleton<UI_RedGemManager> {
 public:
  af::CanvasGroup* _canvasGroup = nullptr;
  af::Text* gemCountText = nullptr;

  void Start() override { UpdateGems(); }
  void Init() { UpdateGems(); }
  void UpdateGems();
  void AddGems(int amount);
  void Show();
};
