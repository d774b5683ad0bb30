#pragma once
// The anchor from which the character and the view hang. During the battle it descends the
// shaft until rock lies in the box under it, never lower than 7 units above the bottom line,
// and it announces the boss once the bottom comes near.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Singleton.h"

namespace af {
class BoxCollider;
class Collider;
class Transform;
}  // namespace af

class MainAnchor : public af::Singleton<MainAnchor> {
 public:
  float speed = 1.0f;           // descent, scene units per second
  uint32_t rocksLayerMask = 0;  // layers of the rocks that stop the descent
  af::BoxCollider* checkerCollder = nullptr;
  af::Transform* Chains = nullptr;  // detached at the end of the battle
  af::Transform* camTransform = nullptr;
  af::Transform* BottomLine = nullptr;
  af::BoxCollider* WallTopBoxCollider = nullptr;  // the wall along the top of the view
  // Moves the backdrop and the walls' textures with the view, given the camera's height.
  std::function<void(float)> scroll;
  std::vector<af::Collider*> colliders;  // the last overlap result
  bool dangerZoneShown = false;

  // Closest the anchor comes to the bottom line.
  static constexpr float kStopAboveBottom = 7.0f;
  // How far above the bottom line the boss warning shows.
  static constexpr float kBossWarningHeight = 12.2f;

  void FixedUpdate() override;
  void EndBattle();

 private:
  void Scroll();
};
