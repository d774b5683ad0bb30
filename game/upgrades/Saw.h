#pragma once
// A circular saw: launched diagonally down from the character, it bounces through the shaft
// at a steady speed and cuts whatever its trigger touches, once per touch. The slot's saw
// controller launches one per saw upgrade, 0.3 s apart, and takes them away when the slot ends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;
}  // namespace af

class Saw : public af::Component {
 public:
  af::SpriteRenderer* _spriteRenderer = nullptr;
  af::Rigidbody* _rb = nullptr;
  af::TrailRenderer* trailRenderer = nullptr;
  float startSpeed = 1.0f;
  float worldSize = 0.7f;  // the blade's diameter at scale 1
  float damage = 0.0f;
  bool isUltimate = false;
  float trailRendererStartWidth = 0.0f;
  float cruiseSpeed = 0.0f;  // the speed it keeps after every bounce
  bool removing = false;

  static constexpr float kUnitFactor = 20.0f;
  // Where the view's lower part turns a blade back up, above the bottom of the view.
  static constexpr float kAboveViewBottom = 1.5f;
  // And where the view's top turns it back down, below the counters along the top edge.
  static constexpr float kBelowViewTop = 2.4f;
  // Above the character the shaft is already cleared: a blade rising higher than this over the
  // character's muzzle turns back down into the rock, as off a ceiling.
  static constexpr float kAboveCharacter = 1.5f;

  static float DamageAt(int level, bool isUltimate);
  // Speed along each axis of the launch.
  static float AxisSpeedAt(float startSpeed, bool isUltimate);
  static float ScaleAt(int level, bool isUltimate);

  void Init(int level, bool left, bool isUltimate);
  // Shrinks over 0.2 s, then is destroyed; once only.
  void Remove();

  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const af::Collision& collision) override;

 private:
  float spin_ = 0.0f;
};

// The saw's cutting trigger, on a child of the saw.
class SawTrigger : public af::Component {
 public:
  Saw* _Saw = nullptr;
  void OnTriggerEnter(af::Collider& other) override;
};

class SawController : public af::Component {
 public:
  std::vector<af::Ref<Saw>> sawList;

  static constexpr float kInterval = 0.3f;

  // `sawInfos`: the 0-based levels of the slot's saw upgrades, in the slot's order.
  void Init(std::vector<int> sawInfos);
  // Stops launching, shrinks every saw away and destroys the controller.
  void Remove();

 private:
  af::Routine Launch(std::vector<int> levels);
  af::RoutineHandle launch_;
  bool removed_ = false;
};
