#pragma once
// A patterned backdrop of the menus that open over the game: its texture keeps its aspect on
// any screen and drifts diagonally in real time, also while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class Image;
}

class UI_BackgroundScrollingImage : public af::Component {
 public:
  // Drawn with the "UI/ScrollingImage" material, whose "_UVRect" is the rectangle below.
  af::Image* rawImage = nullptr;
  af::Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in texture repeats
  float scale = 1.0f;
  bool inited = false;

  // Once: the rectangle's width follows the screen's aspect; from then on it drifts.
  void Init();
  void Update() override;

  // The material's shader, registered once.
  static void RegisterShader();

 private:
  void Apply();
};
