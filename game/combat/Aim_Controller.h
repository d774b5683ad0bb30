#pragma once
// The aim point: follows the finger while it touches the battle screen; one second after it
// lets go the automatic aim drifts it to the nearest enemy, else the nearest ordinary chest,
// else to a point that sways below the character.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace af {
class BoxCollider;
class Camera;
class Transform;
}  // namespace af
class Unit;

class Aim_Controller : public af::Singleton<Aim_Controller> {
 public:
  af::Transform* FingerPoint = nullptr;
  af::Camera* cam = nullptr;
  bool canClick = true;
  bool mouseIsDown = false;
  bool afk = false;
  float afkTimer = 0.0f;
  float autoAimSwing = 0.0f;
  af::Vec2 direction{0.0f};
  af::BoxCollider* _enemyBoxCollider = nullptr;
  af::BoxCollider* _pickableBoxCollider = nullptr;
  uint32_t enemyLayerMask = 0;
  uint32_t pickableLayerMask = 0;
  std::vector<Unit*> enemyList;

  void Init();
  void OnTouchDown();
  void StartAfkCounting() { afk = true; }
  void StopAfkCounting() {
    afk = false;
    afkTimer = 0.0f;
  }
  void RemoveEnemy(Unit* unit);
  // A fraction of a clockwise turn from straight up (right 0.25, down 0.5, left 0.75).
  float GetHour(af::Vec2 axis, af::Vec2 tip);
  af::Vec3 GetDirectionR() const;
  af::Vec3 GetDirectionL() const;

  void Update() override;

  // Units that want to be aimed at: enemies and chests register while they are alive.
  static void RegisterEnemy(Unit* unit);
  static void UnregisterEnemy(Unit* unit);
  static void RegisterChest(Unit* unit);
  static void UnregisterChest(Unit* unit);
  // The living enemies and the living chests, as a player sees them (whatever the search
  // boxes cover).
  static std::vector<Unit*> LivingEnemies();
  static std::vector<Unit*> LivingChests();

 private:
  void AfkTimerCount();
  // Candidates inside the search box, alive.
  static std::vector<Unit*> Inside(const std::vector<Unit*>& units, const af::BoxCollider* box);
};
