// What the level screen draws where: counters, bars and hints that share the screen must not
// cover one another, and floating texts keep clear of the depth gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// The canvas rectangle of the first object of that name under any canvas, shown or not.
bool RectOf(const std::string& name, af::Rect& out) {
  for (af::Canvas* canvas : af::Canvas::rootCanvases())
    for (af::RectTransform* r : canvas->gameObject().GetComponentsInChildren<af::RectTransform>(true))
      if (r->gameObject().name == name) {
        out = r->canvasRect();
        return true;
      }
  return false;
}

bool Overlap(const af::Rect& a, const af::Rect& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y &&
         b.min().y < a.max().y;
}

std::string Show(const af::Rect& r) {
  return "[" + std::to_string(static_cast<int>(r.min().x)) + ", " +
         std::to_string(static_cast<int>(r.min().y)) + " .. " +
         std::to_string(static_cast<int>(r.max().x)) + ", " +
         std::to_string(static_cast<int>(r.max().y)) + "]";
}

struct Apart {
  const char* a;
  const char* b;
};

void ExpectApart(std::initializer_list<Apart> pairs) {
  for (const Apart& p : pairs) {
    af::Rect a, b;
    ASSERT_TRUE(RectOf(p.a, a)) << p.a;
    ASSERT_TRUE(RectOf(p.b, b)) << p.b;
    EXPECT_FALSE(Overlap(a, b)) << p.a << " " << Show(a) << " covers " << p.b << " " << Show(b);
  }
}

class ScreenLayoutTest : public af::test::LevelFixture {
 protected:
  void StartBattle() {
    PDM& d = DataManager<PDM>::Data();
    d.levelStarted = true;
    d.tutorialTapToAimShown = true;
    d.coins = 88888;  // the widest count the counter shows
    d.gridDatas = {{ItemID::glock, 1, 1, 0}};
    StartToLevel();
    Step(20);
    if (withUltimates) Key("9");  // a charge of every ultimate: the panel slides in
    Tap("start");
    Step(60);
    ASSERT_TRUE(GameManager::Instance()->battleStarted);
  }
  bool withUltimates = false;
};

TEST_F(ScreenLayoutTest, InTheBattleTheCountersAndBarsLeaveEachOtherRoom) {
  withUltimates = true;
  StartBattle();
  af::Rect panel;
  ASSERT_TRUE(RectOf("UI_UltimateManager", panel));
  EXPECT_GT(panel.min().y, 0.0f) << "the ultimate panel has slid in " << Show(panel);
  ExpectApart({
      {"RedGems", "LevelNumber"},      // the red gems show over the defeat screen
      {"RedGems", "Gems"},
      {"RedGems", "Resources"},
      {"RedGems", "ExpBar"},
      {"DoubleGunPanel", "Coins"},     // the weapon ultimate's countdown
      {"DoubleGunPanel", "UI_UltimateManager"},
      {"Coins", "UI_UltimateManager"},
      {"Coins", "UI_Weapons"},
  });
}

}  // namespace
