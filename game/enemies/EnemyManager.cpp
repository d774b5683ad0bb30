/*
 * Builds the level's eggs, snakes and boss from the level record and the saved health beside it,
 * and turns a distance along a point path into a position. Init pads the saved health before
 * CreateEnemies reads it by item index, and empties the guard list first because a snake registers
 * itself there during its own Init. UpdatePaths measures the paths anew every frame, and
 * SetPositionAtDistance walks along those stored lengths. The counting methods are static, so
 * callers need no instance, and without one the count is dropped.
 */
#include "game/enemies/EnemyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/content/LevelInfo.h"
#include "game/content/PM.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyEgg.h"
#include "game/enemies/EnemySnake.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/LevelController.h"

using DataManagement::DataManager;
using DataManagement::PDM;

// The enum's number is the index, so the names must stay in the order of EnemyKind, and a new kind
// needs both a name here and a larger kEnemyKindCount.
const char* EnemyKindName(EnemyKind kind) {
  static constexpr const char* kNames[kEnemyKindCount] = {"snail", "boar",  "egg",
                                                          "crab",  "snake", "boss"};
  return kNames[static_cast<int>(kind)];
}

void EnemyManager::CountSpawn(EnemyKind kind) {
  if (EnemyManager* m = Instance()) m->stats[static_cast<int>(kind)].spawned += 1;
}
void EnemyManager::CountKill(EnemyKind kind) {
  if (EnemyManager* m = Instance()) m->stats[static_cast<int>(kind)].killed += 1;
}
void EnemyManager::CountDamage(EnemyKind kind, float amount) {
  if (EnemyManager* m = Instance()) m->stats[static_cast<int>(kind)].damageDealt += amount;
}

void EnemyManager::Init() {
  if (inited) return;
  chestEnemies.clear();
  CheckSaveData();
  CreateEnemies(false);
  inited = true;
}

// Appends 1.0, full health, for level items that the record does not cover yet; values already
// saved stay as they are. With 3 saved values and 5 items, two are added.
void EnemyManager::CheckSaveData() {
  const LevelController* level = LevelController::Instance();
  if (!level || !level->levelInfo) return;
  auto& hp = DataManager<PDM>::Data().levelItemsHP;
  while (hp.size() < level->levelInfo->levelItemDatas.size()) hp.push_back(1.0f);
}

// Clear comes first so that a repeated call does not double the enemies. UpdatePaths stands before
// the early return, so the path lengths are measured even when the level or the prefabs are
// missing.
void EnemyManager::CreateEnemies(bool test) {
  Clear();
  UpdatePaths();
  LevelController* level = LevelController::Instance();
  const PM* pm = PM::Instance();
  if (!level || !level->levelInfo || !pm || !pm->Data) return;
  const auto& items = level->levelInfo->levelItemDatas;
  const auto& hp = DataManager<PDM>::Data().levelItemsHP;
  for (size_t i = 0; i < items.size(); ++i) {
    const LevelItemData& item = items[i];
    const float saved = i < hp.size() ? hp[i] : 1.0f;
    if (item.itemType == LevelItemType::enemy_egg) {
      af::GameObject* go =
          af::Instantiate(pm->Data->enemyEggPrefab().name, &transform(), item.position);
      EnemyEgg* egg = go ? go->GetComponent<EnemyEgg>() : nullptr;
      if (!egg) continue;
      egg->saveDataNum = static_cast<int>(i);
      // Init's result decides whether the egg is listed. A test run passes full health instead of
      // the saved value.
      if (egg->Init(level->GetEnemyEggHP(item.position.y), test ? 1.0f : saved))
        enemyEggs.push_back(egg);
    } else if (item.itemType == LevelItemType::enemy_snake) {
      af::GameObject* go =
          af::Instantiate(pm->Data->enemySnakePrefab().name, &transform(), item.position);
      EnemySnake* snake = go ? go->GetComponent<EnemySnake>() : nullptr;
      if (!snake) continue;
      // The item's index is also its place in levelItemsHP, where the snake later writes its
      // remaining length.
      snake->saveDataNum = static_cast<int>(i);
      snake->Init(level->GetEnemySnakeHP(item.position.y), item.snakeBodyCount, saved);
      enemySnakes.push_back(snake);
    }
  }
  // An empty reference means that the level has no boss.
  const af::TemplateRef boss = level->GetEnemyBossPrefab();
  if (boss.empty()) return;
  af::GameObject* go =
      af::Instantiate(boss.name, &transform(), af::Vec3(0.0f, level->border_y_min, 0.0f));
  if (EnemyBoss* b = go ? go->GetComponent<EnemyBoss>() : nullptr) b->Init(level->GetEnemyBossHP());
}

// Destroys every child of the manager, so snails and boars that planks placed under it go too. The
// loop runs over a copy of the child list, because destroying a child changes the real one.
void EnemyManager::Clear() {
  enemyEggs.clear();
  enemySnakes.clear();
  const auto children = gameObject().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) af::DestroyImmediate(*it);
}

void EnemyManager::AddChestEnemy(af::GameObject* unit) {
  if (std::find(chestEnemies.begin(), chestEnemies.end(), unit) == chestEnemies.end())
    chestEnemies.push_back(unit);
}

// The event fires after any call that leaves the list empty. With two guards the first removal is
// silent and the second fires; a further call on the empty list fires again, so listeners must
// accept repeats.
void EnemyManager::RemoveChestEnemy(af::GameObject* unit) {
  std::erase(chestEnemies, unit);
  // Also for an object that was never registered: the chest only asks whether any guard is left.
  if (chestEnemies.empty()) onChestEnemyRemove.Invoke();
}

// Returns a reference, so the empty result is a static that outlives the call.
const std::vector<af::Transform*>& EnemyManager::Points(EnemyPathType type) const {
  static const std::vector<af::Transform*> kNone;
  switch (type) {
    case EnemyPathType::crabLeft:
      return CrabLeftPathPoints;
    case EnemyPathType::crabRight:
      return CrabRightPathPoints;
    case EnemyPathType::snakeLeft:
      return SnakeLeftPathPoints;
    case EnemyPathType::snakeRight:
      return SnakeRightPathPoints;
    case EnemyPathType::none:
      break;
  }
  return kNone;
}

const std::vector<float>& EnemyManager::Lengths(EnemyPathType type) const {
  static const std::vector<float> kNone;
  switch (type) {
    case EnemyPathType::crabLeft:
      return leftCrabSegmentLengths;
    case EnemyPathType::crabRight:
      return rightCrabSegmentLengths;
    case EnemyPathType::snakeLeft:
      return snakeLeftSegmentLengths;
    case EnemyPathType::snakeRight:
      return snakeRightSegmentLengths;
    case EnemyPathType::none:
      break;
  }
  return kNone;
}

// Falls back to 1 instead of 0 because the result is used as a divisor when a distance becomes a
// fraction of the path.
float EnemyManager::TotalLength(EnemyPathType type) const {
  switch (type) {
    case EnemyPathType::crabLeft:
      return totalLeftCrabLength;
    case EnemyPathType::crabRight:
      return totalRightCarbLength;
    case EnemyPathType::snakeLeft:
      return totalSnakeLeftLength;
    case EnemyPathType::snakeRight:
      return totalSnakeRightLength;
    case EnemyPathType::none:
      break;
  }
  return 1.0f;
}

void EnemyManager::Update() {
  UpdatePaths();
}

void EnemyManager::UpdatePaths() {
  auto measure = [](const std::vector<af::Transform*>& points, std::vector<float>& lengths,
                    float& total) {
    lengths.clear();
    total = 0.0f;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Points at
    // heights 0, 3 and 7 give the lengths 3 and 4 and the total 7; fewer than two points give no
    // lengths and a total of 0.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const float d = glm::length(points[i + 1]->position() - points[i]->position());
      lengths.push_back(d);
      total += d;
    }
  };
  measure(CrabLeftPathPoints, leftCrabSegmentLengths, totalLeftCrabLength);
  measure(CrabRightPathPoints, rightCrabSegmentLengths, totalRightCarbLength);
  measure(SnakeLeftPathPoints, snakeLeftSegmentLengths, totalSnakeLeftLength);
  measure(SnakeRightPathPoints, snakeRightSegmentLengths, totalSnakeRightLength);
}

// Walks the segments until the distance falls inside one. With lengths 3 and 4, distance 5 passes
// the first segment, lands at (5 - 3) / 4 = 0.5 of the second and returns {1, true}. A negative
// distance holds the target at the first point; one beyond the end puts it on the last point and
// returns that point's index, which is one more than the last segment's.
std::pair<int, bool> EnemyManager::SetPositionAtDistance(af::Transform& target, float dist,
                                                         EnemyPathType type) const {
  const auto& points = Points(type);
  if (type == EnemyPathType::none || points.empty()) return {0, false};
  const bool snake = type == EnemyPathType::snakeLeft || type == EnemyPathType::snakeRight;
  auto place = [&](af::Vec3 p) {
    if (snake) p.z = target.position().z;  // a snake's parts keep their own depth order
    target.SetPosition(p);
  };
  const auto& lengths = Lengths(type);
  float covered = 0.0f;
  // Takes the smaller count so that neither list is read past its end if points were added or
  // removed since the last measuring. The empty check above keeps size() - 1 from wrapping.
  const int segments = static_cast<int>(std::min(lengths.size(), points.size() - 1));
  for (int k = 0; k < segments; ++k) {
    if (dist <= covered + lengths[k]) {
      // Two points in the same place give a zero length, which must not become a divisor.
      const float u =
          lengths[k] > 0.0f ? std::clamp((dist - covered) / lengths[k], 0.0f, 1.0f) : 0.0f;
      place(glm::mix(points[k]->position(), points[k + 1]->position(), u));
      return {k, k == segments - 1};
    }
    covered += lengths[k];
  }
  place(points.back()->position());
  return {static_cast<int>(points.size()) - 1, true};
}

// Projects p onto the line through a and b and clamps the result to the segment. For a = (0,0,0),
// b = (4,0,0) and p = (6,1,0) the ratio is 24 / 16 = 1.5, clamped to 1, which gives b.
af::Vec3 EnemyManager::ClosestPointOnSegment(af::Vec3 a, af::Vec3 b, af::Vec3 p) {
  const af::Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  if (len2 <= 0.0f) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// The inverse of SetPositionAtDistance, measured on the points' present positions and not on the
// stored lengths. On the path (0,0), (3,0), (3,4) the position (5,1) is 2.24 from the first
// segment and 2 from the second, so the result is 3 + 1 = 4. On a tie the earlier segment wins;
// fewer than two points give 0.
float EnemyManager::FindClosestDistanceOnPath(af::Vec3 pos, EnemyPathType type) const {
  const auto& points = Points(type);
  if (type == EnemyPathType::none) return 0.0f;
  float best = std::numeric_limits<float>::max();
  float result = 0.0f;
  float before = 0.0f;
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const af::Vec3 a = points[k]->position();
    const af::Vec3 b = points[k + 1]->position();
    const af::Vec3 c = ClosestPointOnSegment(a, b, pos);
    const float d = glm::length(pos - c);
    if (d < best) {
      best = d;
      result = before + glm::length(c - a);
    }
    before += glm::length(b - a);
  }
  return result;
}

// Without the point no position is below the result, so the waits that compare against it let
// enemies wake at once.
float EnemyManager::BottomY() const {
  return BottomPoint ? BottomPoint->position().y : -std::numeric_limits<float>::max();
}

float EnemyManager::TopY() const {
  return TopPoint ? TopPoint->position().y : std::numeric_limits<float>::max();
}
