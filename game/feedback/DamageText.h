#pragma once
// A floating damage number over a hit unit; rises and fades. Numbers come from a pool in the
// scene (DamageNumbers) that moves every live one in one pass and keeps finished ones, hidden,
// for the next hit: a battle shows hundreds a second.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/content/DamageTypes.h"
#include "game/feedback/FloatAnimation.h"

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

  // Shows a number at `at` in the active scene with the catalog's damage-text template; null
  // without a catalog or template.
  static DamageText* Show(af::Vec3 at, float damage, DamageType damageType);

  void SetInfo(af::Vec2 pos, float damage, DamageType damageType);
  // Ends the number now: back to its pool, or destroyed if it has none.
  void Destroy();

 private:
  friend class DamageNumbers;
  float authoredSize_ = -1.0f;  // the template's character size, before a critical hit's growth
  // The running animation.
  float t_ = 0.0f;
  float baseAlpha_ = 1.0f;
  af::Vec3 start_{0.0f};
  uint64_t shownInPass_ = 0;  // the runtime's start passes when shown
  bool pooled_ = false;
};

// The pool and animator of the damage numbers of one scene.
class DamageNumbers : public af::Component {
 public:
  // The active scene's pool, made on first use.
  static DamageNumbers& Current();

  // A number from the pool (or a new one from `templateName`), shown at `at` and animating
  // from the next frame on, as a number of its own would from its Start.
  DamageText* Take(const std::string& templateName, af::Vec3 at);
  // Hides a number and keeps it for the next Take.
  void Release(DamageText* text);

  size_t liveCount() const { return live_.size(); }
  size_t freeCount() const { return free_.size(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Advance(DamageText& d);
  std::vector<af::Ref<DamageText>> live_;
  std::vector<af::Ref<DamageText>> free_;
  uint64_t passesAtLastUpdate_ = 0;
};
