#pragma once
// The aim point: follows the finger while it touches the battle screen; one second after it
// lets go the automatic aim drifts it to the enemy nearest the anchor, else to an ordinary
// chest near the character or on the anchor's way down, else to the rock that holds the
// anchor up (the rock in its check box, under its hook). The character hangs off the anchor's
// line when it swings, so aiming below the character would dig beside the anchor.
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
  // An ordinary chest is aimed at when it is this near the character, or below the character
  // within `chestColumnHalfWidth` of the anchor's line (on the way down); others wait.
  float chestReach = 2.5f;
  float chestColumnHalfWidth = 0.9f;

  void Init();
  void OnTouchDown();
  void StartAfkCounting() { afk = true; }
  void StopAfkCounting() {
    afk = false;
    afkTimer = 0.0f;
  }
  // A fraction of a clockwise turn from straight up (right 0.25, down 0.5, left 0.75).
  float GetHour(af::Vec2 axis, af::Vec2 tip);
  af::Vec3 GetDirectionR() const;
  af::Vec3 GetDirectionL() const;

  void Update() override;

  // Of these ordinary chests, the ones the automatic aim takes: near the character, or below
  // it on the anchor's line.
  std::vector<Unit*> ChestsInReach(const std::vector<Unit*>& chests) const;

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
  // Poses the character's head and hands towards the aim point.
  void PoseRig();
  // Units that no rock hides from the character: an egg deep in the rock is left until the
  // descent uncovers it.
  static std::vector<Unit*> InReach(const std::vector<Unit*>& units);
  static constexpr float kReachSlack = 0.5f;  // a unit's own size, so its nest does not count
  // Planks in the anchor's check box.
  static std::vector<Unit*> HoldingPlanks();
  // Where the automatic aim works with nothing else to shoot: the rock in the anchor's check
  // box nearest the anchor's line, or the box itself while it is clear.
  af::Vec3 AnchorRockPoint() const;
  // Candidates inside the search box, alive.
  static std::vector<Unit*> Inside(const std::vector<Unit*>& units, const af::BoxCollider* box);
};
