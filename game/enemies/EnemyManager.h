#pragma once
// Makes the level's enemies that do not come from planks (eggs and snakes from the level record,
// the boss at the bottom), keeps the guards of the big chest, owns the wall paths of crabs and
// snakes, and counts what every kind of enemy did for the run's report.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "game/enemies/EnemyPathType.h"

namespace af {
class GameObject;
class Transform;
}  // namespace af
class EnemyEgg;
class EnemySnake;

// Kinds as the report names them.
enum class EnemyKind { snail = 0, boar, egg, crab, snake, boss };
inline constexpr int kEnemyKindCount = 6;
const char* EnemyKindName(EnemyKind kind);

class EnemyManager : public af::Singleton<EnemyManager> {
 public:
  // Authored: objects that move with the view.
  af::Transform* BottomPoint = nullptr;  // enemies wake once above it
  af::Transform* TopPoint = nullptr;     // eggs stop hatching near it
  std::vector<af::Transform*> CrabLeftPathPoints;
  std::vector<af::Transform*> CrabRightPathPoints;
  std::vector<af::Transform*> SnakeLeftPathPoints;
  std::vector<af::Transform*> SnakeRightPathPoints;

  std::vector<float> leftCrabSegmentLengths;
  std::vector<float> rightCrabSegmentLengths;
  std::vector<float> snakeLeftSegmentLengths;
  std::vector<float> snakeRightSegmentLengths;
  float totalLeftCrabLength = 0.0f;
  float totalRightCarbLength = 0.0f;
  float totalSnakeLeftLength = 0.0f;
  float totalSnakeRightLength = 0.0f;

  bool inited = false;
  std::vector<EnemyEgg*> enemyEggs;
  std::vector<EnemySnake*> enemySnakes;
  std::vector<af::GameObject*> chestEnemies;
  af::Event<> onChestEnemyRemove;

  // What happened to each kind this run, for the report.
  struct KindStats {
    int spawned = 0;
    int killed = 0;
    float damageDealt = 0.0f;  // to the character
  };
  std::array<KindStats, kEnemyKindCount> stats{};
  static void CountSpawn(EnemyKind kind);
  static void CountKill(EnemyKind kind);
  static void CountDamage(EnemyKind kind, float amount);

  void Init();
  void CheckSaveData();
  // With `test` every egg starts whole.
  void CreateEnemies(bool test);
  void Clear();
  void AddChestEnemy(af::GameObject* unit);
  void RemoveChestEnemy(af::GameObject* unit);

  float TotalLength(EnemyPathType type) const;
  // Returns (segment, on the last segment).
  std::pair<int, bool> SetPositionAtDistance(af::Transform& target, float dist,
                                             EnemyPathType type) const;
  float FindClosestDistanceOnPath(af::Vec3 pos, EnemyPathType type) const;
  static af::Vec3 ClosestPointOnSegment(af::Vec3 a, af::Vec3 b, af::Vec3 p);
  // The y under which an enemy still sleeps; far below everything without the point.
  float BottomY() const;
  float TopY() const;

  // The path points travel with the view, so the lengths follow every frame.
  void Update() override;
  void UpdatePaths();

 private:
  const std::vector<af::Transform*>& Points(EnemyPathType type) const;
  const std::vector<float>& Lengths(EnemyPathType type) const;
};
