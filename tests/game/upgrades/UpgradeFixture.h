#pragma once
// A character aiming straight down, the aim controller, the catalog, the combat and upgrade
// templates and a physics world; no level around them. Rocks and units are placed by hand.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/ItemID.h"
#include "game/persistence/LevelStatsData.h"
#include "tests/support/GameFixture.h"

class Aim_Controller;
class Character_Controller;
class Rock;
class UI_Weapon;
class Unit;
class UpgradeTally;

namespace af::test {

class UpgradeFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  DataManagement::LevelStatsData& Stats();
  // A rock of `hp` on the rock layer, radius 0.25.
  Rock* RockAt(Vec3 p, float hp);
  // An enemy-like unit of `hp` on the enemy layer (or `layer`), radius 0.25.
  Unit* UnitAt(Vec3 p, float hp, int layer = -1);
  // A solid wall block (a shaft wall) centred at p.
  GameObject* WallAt(Vec3 p, Vec3 size);
  // A slot of a level-1 weapon with these upgrades, not started.
  UI_Weapon* Slot(ItemID weapon, std::vector<std::pair<ItemID, int>> upgrades);
  // Root objects carrying a T, in creation order.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> out;
    for (GameObject* go : scene->rootObjects())
      if (T* t = go->GetComponent<T>()) out.push_back(t);
    return out;
  }
  // Root objects carrying a T that are not in `seen` yet; they are added to it.
  template <class T>
  std::vector<T*> Arrived(std::vector<Ref<T>>& seen) {
    std::vector<T*> fresh;
    for (T* t : All<T>()) {
      bool known = false;
      for (const auto& s : seen) known = known || s.get() == t;
      if (!known) {
        seen.emplace_back(t);
        fresh.push_back(t);
      }
    }
    return fresh;
  }
  // Steps until `pred` holds or `frames` pass; the frames it took (or -1).
  template <class F>
  int StepUntil(F pred, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (pred()) return i;
      Step();
    }
    return pred() ? frames : -1;
  }
  float Tallied(ItemID kind) const;

  std::unique_ptr<PhysicsWorld> physics;
  Character_Controller* character = nullptr;
  Aim_Controller* aim = nullptr;
  UpgradeTally* tally = nullptr;
};

}  // namespace af::test
