#pragma once
// A level scene's world, headless: a catalog with one test theme, the world built by the
// level scene's builder under a view object, and a test level record.
#include <memory>

#include "engine/content/Problems.h"
#include "engine/content/Resolve.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/LevelInfo.h"
#include "game/content/LevelThemeInfo.h"
#include "game/content/PM_Info.h"
#include "game/scenes/LevelWorld.h"
#include "tests/support/GameFixture.h"

namespace af::test {

class WorldFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A physics world made before the level world, for tests that need bodies and contacts.
  virtual bool WithPhysics() const { return false; }

  // A 4-section level: depth 10, the given spacing, hit points growing from 1 to 8, planks of
  // 1000 and more below.
  static LevelInfo TestLevel(float space = 0.5f, int goldSeed = 1101);
  // Generates `info` (kept alive by the fixture).
  void Generate(const LevelInfo& info, bool test = false);

  LevelThemeInfo theme;
  LevelInfo level;
  ItemDataList items;
  content::RefTable table;
  content::Problems problems;
  PM_Info catalog;
  GameObject* view = nullptr;
  LevelWorld world;
  std::unique_ptr<PhysicsWorld> physics;
};

}  // namespace af::test
