#pragma once
// The dagger ultimate: two columns of knives, one from each side of the screen, sweep across
// it in 1.5 s and cut every enemy they pass.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace af {
class Collider;
class Transform;
}  // namespace af

class Ultimate_DaggerKnife : public af::Component {
 public:
  static constexpr float kDamage = 1200.0f;
  float damage = 0.0f;
  void Start() override { damage = kDamage; }
  void OnTriggerEnter(af::Collider& other) override;
};

class Ultimate_Dagger : public af::Component {
 public:
  std::string DaggerUltimateKnifeRight = "Ultimate_DaggerKnifeRight";
  std::string DaggerUltimateKnifeLeft = "Ultimate_DaggerKnifeLeft";
  std::vector<af::Transform*> knives;

  static constexpr float kSide = 3.7f;
  static constexpr float kSweepSeconds = 1.5f;
  // Starts it under the level camera (the ultimate panel's dagger button).
  static Ultimate_Dagger* Fire();

  void Start() override;

 private:
  af::Routine Sweep();
};
