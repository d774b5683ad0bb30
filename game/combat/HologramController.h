#pragma once
// The shield ultimate's look on the character: a hologram that fades in over about a second
// while the shield holds and fades out after. The blend is the material's "_HologramBlend";
// the renderers listed draw it (their alpha follows the blend).
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/Material.h"

namespace af {
class SpriteRenderer;
}

class HologramController : public af::Singleton<HologramController> {
 public:
  af::MaterialPtr material;
  std::vector<af::SpriteRenderer*> renderers;
  std::vector<float> fullAlpha;  // each renderer's alpha at blend 1
  float t = 0.0f;

  void Start() override;
  void Show();
  void Hide();

 private:
  void Apply();
  af::Routine Fade(float direction);
};
