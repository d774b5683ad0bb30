#pragma once
// The level's backdrop: a vertical gradient through the theme's background colours, picked by
// the level progress, that fades out while the weapon ultimate runs.
#include "engine/core/Singleton.h"
#include "engine/render/Material.h"

class SceneBackground : public af::Singleton<SceneBackground> {
 public:
  af::MaterialPtr material;  // the backdrop's material ("_GradientTexture", "_progress", ...)
  af::TexturePtr gradientTex;
  bool inited = false;
  float t = 0.0f;  // fade state: 0 shown, 1 hidden

  // Called last by the level flow: builds the gradient and shows the backdrop.
  void Init();
  // One pixel per background colour of the level's theme.
  void SetGradient();
  // Level progress 0 (top) .. 1 (bottom), unclamped.
  void UpdateInfo(float progress);
  // Fades out over 0.3 s.
  void Show();
  // Fades back in over 0.3 s.
  void Hide();

 private:
  af::Routine Fade(float direction);
  af::RoutineHandle fade_;
};
