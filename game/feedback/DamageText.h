#pragma once
// A floating damage number over a hit unit; rises, fades and destroys itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/feedback/FloatAnimation.h"
#include "game/content/DamageTypes.h"

namespace af {
class TextMesh;
}

class DamageText : public af::Component {
 public:
  static constexpr float kCriticalSizeFactor = 1.3f;
  static constexpr af::Color kUsualColor{1.0f, 174.0f / 255.0f, 88.0f / 255.0f, 1.0f};
  static constexpr af::Color kRedColor{1.0f, 74.0f / 255.0f, 74.0f / 255.0f, 1.0f};
  static constexpr af::Color kBlockedColor{0.3f, 0.3f, 0.3f, 1.0f};
  static constexpr af::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

  af::TextMesh* damageText = nullptr;
  FloatAnimation animation;

  void SetInfo(af::Vec2 pos, float damage, DamageType damageType);
  void Start() override;
  void Destroy();

 private:
  af::Routine Play();
};
