// The first battle's hint that the rock under the anchor is the way down.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/UI_DigHint.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Follows the dig hint through its states, from waiting to showing to gone, in a battle started by
// input. The saved record decides the course: a player who has not seen the hint gets it after the
// first touch, and one who has finds it already gone. ToBackpack leaves the hint's own flag alone,
// so a test can set it beforehand.
class DigHintPlayTest : public af::test::LevelFixture {
 protected:
  PDM& Record() { return DataManager<PDM>::Data(); }
  // Level 1 for a player who has not seen the hint nor the tap-to-aim prompt.
  void ToBackpack() {
    lessons = true;
    PDM& d = Record();
    d.level = 1;
    d.levelStarted = true;
    d.gridDatas = {{ItemID::glock, 1, 1, 0}};
    StartToLevel();
    Step(20);
  }
  UI_DigHint& Hint() { return *UI_DigHint::Instance(); }
  float Alpha() { return Hint().group->alpha; }
};

TEST_F(DigHintPlayTest, TheFirstBattleShowsItOnceAfterTheFirstTouch) {
  ToBackpack();
  ASSERT_NE(UI_DigHint::Instance(), nullptr);
  Step(60);
  EXPECT_EQ(Hint().state(), UI_DigHint::State::waiting) << "not in the backpack";
  Tap("start");
  Step(90);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  EXPECT_EQ(Hint().state(), UI_DigHint::State::waiting) << "the tap-to-aim prompt comes first";
  EXPECT_EQ(Alpha(), 0.0f);

  // This touch answers the tap-to-aim prompt, which is what the hint was waiting for.
  Touch(0, {270, 700});
  Touch(2, {270, 700});
  Step(30);
  EXPECT_EQ(Hint().state(), UI_DigHint::State::showing);
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_TRUE(Record().tutorialDigShown);
  EXPECT_FALSE(Hint().group->blocksRaycasts) << "it never takes a touch";
  EXPECT_EQ(af::Time::timeScale(), 1.0f) << "the battle goes on under it";
  // Its mark sits on the rock that holds the anchor up.
  const af::BoxCollider& box = *MainAnchor::Instance()->checkerCollder;
  // The box centre goes from world to screen to canvas, because the mark's anchored position is in
  // canvas units.
  const af::Vec3 s =
      af::Camera::main()->WorldToScreenPoint(box.transform().position() + box.center);
  const af::Vec2 c = af::Screen::ScreenToCanvas({s.x, s.y});
  EXPECT_NEAR(Hint().mark->anchoredPosition.x, c.x, 1.0f);
  EXPECT_NEAR(Hint().mark->anchoredPosition.y, c.y, 1.0f);

  // Nine seconds at 60 frames each, enough for the hint to leave with no further touch.
  Step(60 * 9);
  EXPECT_EQ(Hint().state(), UI_DigHint::State::gone);
  EXPECT_FALSE(Hint().gameObject().activeSelf());
}

TEST_F(DigHintPlayTest, APlayerWhoSawItDoesNotSeeItAgain) {
  // Set before the level starts, so the hint finds it already there.
  Record().tutorialDigShown = true;
  ToBackpack();
  // With the prompt out of the way, a hidden hint cannot be explained by its still waiting for a
  // touch.
  Record().tutorialTapToAimShown = true;
  Tap("start");
  Step(120);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  EXPECT_EQ(Hint().state(), UI_DigHint::State::gone);
  EXPECT_EQ(Alpha(), 0.0f);
}

}  // namespace
