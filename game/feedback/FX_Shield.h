#pragma once
// The glow round the character while its shield (from shield upgrades) holds: it flares when
// the shield comes up, settles, flashes on every hit and fades when the shield breaks. The
// material's "_opacity" is the glow; the glow sprite's alpha follows it.
#include "engine/core/Singleton.h"
#include "engine/render/Material.h"

namespace af {
class SpriteRenderer;
}

class FX_Shield : public af::Singleton<FX_Shield> {
 public:
  // The opacity that draws the glow sprite fully opaque.
  static constexpr float kFullOpacity = 0.2f;

  af::MaterialPtr material;
  af::SpriteRenderer* glow = nullptr;
  float t = 0.0f;
  float mainOpacity = 0.0f;
  float attackOpacity = 0.0f;

  void Start() override;
  void Show();
  void Hide();
  void OnGetDamage();
  float opacity() const { return mainOpacity + attackOpacity; }

 private:
  void Apply();
  af::Routine ShowRoutine();
  af::Routine HideRoutine();
  af::Routine HitRoutine();
  af::RoutineHandle main_, hit_;
};
