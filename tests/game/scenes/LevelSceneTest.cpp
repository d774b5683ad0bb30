/*
 * Follows a player into, through and out of a level: which scene the loading screen picks, what
 * the level holds once it opens, what a victory leaves in the record, and the way back to the
 * menu. The first test hands made-up records to ChooseTarget; the others call StartToLevel and
 * then read the singletons of the running scene. Scenes go by number: 1 is the menu, 2 the loading
 * screen, 3 the level.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadingScreen.h"
#include "game/flow/MainAnchor.h"
#include "game/menus/UI_MainMenu.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/Game.h"
#include "game/world/LevelController.h"
#include "game/world/LevelDataManager.h"
#include "game/world/Rock.h"
#include "game/world/RockChunk.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class LevelSceneTest : public af::test::LevelFixture {};

TEST(LoadingTarget, NewPlayersAndLevelsInProgressGoToTheLevel) {
  struct Case {
    bool first;
    int level;
    bool started;
    int nextScene;
    int target;
  };
  // With first set, the level and levelStarted overrule nextScene: level 0 goes to 3 although
  // nextScene is 1, and level 1 not yet started goes to 1 although nextScene is 3. With first
  // unset, the last two rows follow nextScene.
  for (const Case c :
       {Case{true, 0, false, 1, 3}, Case{true, 1, false, 3, 1}, Case{true, 2, true, 1, 3},
        Case{false, 0, false, 1, 1}, Case{false, 5, false, 3, 3}}) {
    PDM d;
    d.level = c.level;
    d.levelStarted = c.started;
    d.nextScene = c.nextScene;
    EXPECT_EQ(LoadingScreen::ChooseTarget(c.first, d), c.target)
        << c.first << " " << c.level << " " << c.started;
  }
}

TEST_F(LevelSceneTest, ANewPlayerLandsInAGeneratedLevel) {
  StartToLevel();
  EXPECT_EQ(scenes->activeSceneNumber(), 3);
  LevelController* lc = LevelController::Instance();
  ASSERT_NE(lc, nullptr);
  EXPECT_GT(lc->rocks.size(), 100u);
  // The chunks were filled after generation: every rock sits in a chunk.
  for (const auto& r : lc->rocks) {
    ASSERT_TRUE(r);
    EXPECT_NE(r->gameObject().GetComponentInParent<RockChunk>(true), nullptr);
  }
  ASSERT_NE(LevelDataManager::Instance(), nullptr);
  EXPECT_FALSE(LevelDataManager::Instance()->itemLevelInfo.empty()) << "item levels initialised";
  PDM& d = DataManager<PDM>::Data();
  EXPECT_TRUE(d.levelStarted);
  EXPECT_EQ(d.planksHP.size(), lc->plankPositions.size());
  // Addresses are compared: the anchor must point at the level's own line, not at another one in
  // the same place.
  EXPECT_EQ(MainAnchor::Instance()->BottomLine, &lc->BottomLine->transform());
}

// Before the battle the top half of the view shows the anchor with the chain below it, whose
// hook (where the character hangs) leaves with the chains at the end of the battle.
TEST_F(LevelSceneTest, TheAnchorHangsInTheTopHalfOfTheViewWithAHookOnItsChain) {
  StartToLevel();
  MainAnchor* anchor = MainAnchor::Instance();
  ASSERT_NE(anchor, nullptr);
  ASSERT_NE(anchor->Chains, nullptr);
  af::Camera* cam = af::Camera::main();
  ASSERT_NE(cam, nullptr);
  // orthographicSize is half the height of the view. With the camera at y 0 and size 5, a point at
  // y 1 gives (1 + 5) / 10 = 0.6.
  auto viewY = [cam](const af::Transform& t) {
    return (t.position().y - (cam->transform().position().y - cam->orthographicSize)) /
           (2.0f * cam->orthographicSize);  // 0 at the bottom of the view, 1 at the top
  };
  af::Transform* artAt = anchor->transform().Find("AnchorArt");
  ASSERT_NE(artAt, nullptr);
  af::GameObject* art = &artAt->gameObject();
  ASSERT_NE(art->GetComponent<af::SpriteRenderer>(), nullptr);
  EXPECT_GT(viewY(art->transform()), 0.55f);
  af::Transform* hookAt = anchor->Chains->Find("CharacterHook");
  ASSERT_NE(hookAt, nullptr);
  af::GameObject* hook = &hookAt->gameObject();
  EXPECT_LT(hook->transform().position().y, art->transform().position().y);
  EXPECT_GT(viewY(hook->transform()), 0.5f);
  // Above the top of the shaft, so the rocks below it are what the anchor stops at.
  EXPECT_GT(hook->transform().position().y, LevelController::Instance()->border_y_max);
  anchor->EndBattle();
  EXPECT_EQ(hook->transform().parent(), anchor->Chains);
  // Without a parent the chains no longer follow the anchor.
  EXPECT_EQ(anchor->Chains->parent(), nullptr);
}

TEST_F(LevelSceneTest, TheVictoryKeyWinsAndTheRecordOnDiskShowsTheNextLevel) {
  StartToLevel();
  // The key goes down before one frame and up before the next, so the game meets the press and the
  // release in separate frames.
  af::SyntheticInput keys(*input);
  keys.KeyDown("v");
  Step();
  keys.KeyUp("v");
  Step();
  EXPECT_TRUE(GameManager::Instance()->victory);
  // Reads the record back from disk, so the checks below don't just see what was left in memory.
  DataManager<PDM>::Load();
  EXPECT_EQ(DataManager<PDM>::Data().level, 1);
  EXPECT_FALSE(DataManager<PDM>::Data().levelStarted);
}

TEST_F(LevelSceneTest, LeavingAWonLevelGoesThroughTheLoadingScreenToTheMenu) {
  StartToLevel();
  // The Ref turns false once the manager is destroyed, which the loop below waits for; a plain
  // pointer would dangle.
  af::Ref<GameManager> old(GameManager::Instance());
  old->EndLevel_Victory();
  old->VictoryAndQuit();  // between frames the scene changes at once
  int frames = 0;
  bool sawLoading = false;
  while ((old || !UI_MainMenu::Instance()) && frames < 600) {
    Step();
    ++frames;
    // The loading scene is only passed through, so one sighting has to be remembered.
    sawLoading |= scenes->activeSceneNumber() == 2;
  }
  EXPECT_TRUE(sawLoading);
  ASSERT_NE(UI_MainMenu::Instance(), nullptr);
  // The bar takes at least its 1.5 s.
  EXPECT_GE(frames, 90);
  EXPECT_EQ(scenes->activeSceneNumber(), 1);
  const PDM& d = DataManager<PDM>::Data();
  EXPECT_EQ(d.level, 1);
  EXPECT_FALSE(d.levelStarted);
}

TEST_F(LevelSceneTest, TheSameLevelIsGeneratedTheSameWay) {
  StartToLevel();
  // Positions are copied out because the reload replaces the rocks.
  std::vector<af::Vec3> first;
  for (const auto& r : LevelController::Instance()->rocks)
    first.push_back(r->transform().position());
  const size_t gold = LevelController::Instance()->rocks.size();
  scenes->LoadScene(3);
  Step(3);
  std::vector<af::Vec3> second;
  for (const auto& r : LevelController::Instance()->rocks)
    second.push_back(r->transform().position());
  // Compared exactly and in order: the same rocks listed in another order would fail too.
  EXPECT_EQ(first, second);
  EXPECT_EQ(gold, LevelController::Instance()->rocks.size());
}

}  // namespace
