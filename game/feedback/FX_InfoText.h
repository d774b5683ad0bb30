#pragma once
// A floating info text ("DOUBLE SHOT!", "+25" with a coin, "KEY!") at a world position; rises,
// fades and destroys itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/feedback/FX_InfoTextType.h"
#include "game/feedback/FloatAnimation.h"

namespace af {
class SpriteRenderer;
class TextMesh;
}  // namespace af

class FX_InfoText : public af::Component {
 public:
  static constexpr af::Color kDamageColor{1.0f, 65.0f / 255.0f, 65.0f / 255.0f, 1.0f};
  static constexpr af::Color kHealColor{106.0f / 255.0f, 1.0f, 100.0f / 255.0f, 1.0f};
  static constexpr af::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float kDoubleShotFontSize = 3.12f;
  static constexpr float kLifeIconScale = 0.1808706f;
  static constexpr float kFastSpeed = 2.0f;
  // A font size of 10 is one world unit of text height.
  static constexpr float kWorldUnitsPerFontSize = 0.1f;
  // The shaft's walls: a text stays between them, clear of the depth gauge over the right one.
  static constexpr float kShaftHalfWidth = 3.0f;

  af::TextMesh* damageText = nullptr;
  af::SpriteRenderer* coinSprite = nullptr;
  float speed = 1.0f;  // playback speed of the animation
  FloatAnimation animation;

  void SetInfo(af::Vec2 pos, const std::string& s, FX_InfoTextType infoTextType);
  void Start() override;
  void Destroy();

 private:
  void Centre();
  void KeepInShaft();
  void HideIcon();
  void SetIcon(const std::string& catalogSprite);
  af::Routine Play();
};
