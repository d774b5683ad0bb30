#pragma once
// Makes the level's chests from its record's item list when the level scene starts, and
// remembers which are opened (levelItemsHP 0), so a resumed level does not give them again.
// It also keeps the tally of chests and rewards for the run's report.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "game/content/PickableRewardType.h"

class Pickable;

// The kinds of chest the tally counts: the three of the level's record and a plank's chest.
enum class ChestKind { ordinary = 0, secret = 1, big = 2, plank = 3 };
inline constexpr int kChestKindCount = 4;
inline constexpr int kPickableKindCount = 7;  // one per PickableRewardType
const char* ChestKindName(ChestKind kind);

class PickablesManager : public af::Singleton<PickablesManager> {
 public:
  std::vector<af::Ref<Pickable>> pickables;  // the chests made in this scene
  bool inited = false;

  std::array<int, kChestKindCount> opened{};
  std::array<int, kPickableKindCount> spawned{};    // rewards that left a chest
  std::array<int, kPickableKindCount> collected{};  // rewards that arrived and paid

  // Once: pads levelItemsHP, makes the chests, and lets the planks' chests make room.
  void Init();
  // levelItemsHP gets one entry (1, untouched) per level item it lacks.
  void CheckSaveData();
  // `test`: every chest at full hit points, whatever the record says.
  void CreatePickables(bool test);
  // Marks one of this manager's chests (not the big one) as opened in the record.
  void Pick(Pickable* pickable);

  static ChestKind KindOf(const Pickable& pickable);
  // Tally hooks; they do nothing in a scene without a manager.
  static void CountOpened(const Pickable& pickable);
  static void CountSpawned(PickableRewardType kind);
  static void CountCollected(PickableRewardType kind);

 private:
  bool Owns(const Pickable* pickable) const;
};
