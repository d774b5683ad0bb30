// What the level screen draws where: counters, bars and hints that share the screen must not
// cover one another, and floating texts keep clear of the depth gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/combat/UI_WeaponsFade.h"
#include "game/combat/WeaponCircle.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_GemManager.h"
#include "game/currencies/UI_ResourceManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/UI_StatsPanel.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/Unit.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::LevelItemSaveData;
using DataManagement::PDM;

// The canvas rectangle of the first object of that name under any canvas, shown or not.
bool RectOf(const std::string& name, af::Rect& out) {
  // The first match wins, so a name used twice gives whichever object comes first in the canvas
  // list. On a miss the result is false and out keeps its old value.
  for (af::Canvas* canvas : af::Canvas::rootCanvases())
    for (af::RectTransform* r :
         canvas->gameObject().GetComponentsInChildren<af::RectTransform>(true))
      if (r->gameObject().name == name) {
        out = r->canvasRect();
        return true;
      }
  return false;
}

// Turns two corners into position and size: (10, 20) and (40, 60) become x 10, y 20, width 30,
// height 40. lo must be the smaller on both axes, or the size comes out negative.
af::Rect Span(af::Vec2 lo, af::Vec2 hi) {
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The comparisons are strict, so rectangles that merely share an edge count as apart: 0..10 beside
// 10..20 fails on 10 < 10.
bool Overlap(const af::Rect& a, const af::Rect& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y &&
         b.min().y < a.max().y;
}

// Fractions are cut off for the message, so a very thin overlap can print as equal edges.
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

// A missing name ends this helper at once and leaves the later pairs unchecked, while an overlap
// lets the loop go on, so one run reports each pair that collides.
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
  // The record is filled before StartToLevel so that the level opens with it. A test that wants
  // the ultimate panel sets withUltimates before calling this. The assertion at the end leaves
  // only this helper; the test that called it still runs on.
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
  // Checked before the pairs: a panel still below the screen would overlap nothing, and its pairs
  // would pass without showing anything.
  EXPECT_GT(panel.min().y, 0.0f) << "the ultimate panel has slid in " << Show(panel);
  // RectOf also finds objects that are not shown, so things that appear at other moments can be
  // compared from within one battle.
  ExpectApart({
      {"RedGems", "LevelNumber"},  // the red gems show over the defeat screen
      {"RedGems", "Gems"},
      {"RedGems", "Resources"},
      {"RedGems", "ExpBar"},
      {"DoubleGunPanel", "Coins"},  // the weapon ultimate's countdown
      {"DoubleGunPanel", "UI_UltimateManager"},
      {"Coins", "UI_UltimateManager"},
      {"Coins", "UI_Weapons"},
  });
}

// The icon drawn beside a number: the picture under the same parent.
std::string IconBeside(const af::Text* number) {
  const af::GameObject* box = number ? number->gameObject().parent() : nullptr;
  // Climbs from the number's parent until some level has a direct child named "icon" with a
  // sprite, so the nearest such icon wins and one without a sprite is passed over. The sprite's
  // name is returned, so two images using the same art compare as equal.
  for (const af::GameObject* up = box; up; up = up->parent())
    for (const af::GameObject* c : up->children())
      if (c->name == "icon")
        if (const af::Image* i = c->GetComponent<af::Image>(); i && i->sprite)
          return i->sprite->name;
  // Empty for a null number as well as for a missing icon; the caller asserts on it before
  // comparing.
  return "";
}

TEST_F(ScreenLayoutTest, DifferentNumbersHaveDifferentIcons) {
  StartBattle();
  const UI_StatsPanel* stats = UI_StatsPanel::Instance();
  ASSERT_NE(stats, nullptr);
  struct Number {
    const char* what;
    const af::Text* text;
  };
  const Number numbers[] = {
      {"rock resources", UI_ResourceManager::Instance()->countText},
      {"coins", UI_CoinManager::Instance()->coinsCount},
      {"gems", UI_GemManager::Instance()->gemCountText},
      {"rocks broken", stats->rocksText},
      {"cards taken", stats->cardsText},
      {"battle time", stats->timeText},
  };
  for (const Number& a : numbers)
    for (const Number& b : numbers) {
      // Both references point into one array, so comparing addresses skips an entry paired with
      // itself and the mirrored pairs: six numbers give 15 comparisons instead of 36.
      if (&a >= &b) continue;
      const std::string ia = IconBeside(a.text), ib = IconBeside(b.text);
      ASSERT_FALSE(ia.empty()) << a.what;
      ASSERT_FALSE(ib.empty()) << b.what;
      EXPECT_NE(ia, ib) << a.what << " and " << b.what << " share one icon";
    }
}

TEST_F(ScreenLayoutTest, TheComingWeaponsFanOutUprightBesideTheCharacter) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.tutorialTapToAimShown = true;
  // StartBattle packs a single glock, which would leave nothing waiting in the fan, so this test
  // fills the record itself with three weapons.
  d.gridDatas = {{ItemID::glock, 1, 1, 0}, {ItemID::glock, 2, 1, 1}, {ItemID::shotgun, 3, 2, 0}};
  StartToLevel();
  Step(20);
  Tap("start");
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  const WeaponCircle* fan = WeaponCircle::Instance();
  ASSERT_EQ(fan->iconCount(), 2) << "the two weapons after the first";
  const af::Vec3 body = Character_Controller::Instance()->transform().position();
  for (const af::SpriteRenderer* icon :
       fan->gameObject().GetComponentsInChildren<af::SpriteRenderer>()) {
    ASSERT_NE(icon->sprite, nullptr);
    const af::Vec3 at = icon->transform().position();
    // Measured in x and y only, so a difference in depth between icon and body doesn't count.
    const float away = glm::length(af::Vec2(at - body));
    EXPECT_GT(away, 0.6f) << "off the character's body";
    EXPECT_LT(away, 2.0f) << "beside the character, not somewhere up the shaft";
    float tilt = icon->transform().eulerAngles().z;
    // Brings the angle to -180..180: a slight lean read as 350 becomes -10 and passes, where the
    // raw value would fail.
    if (tilt > 180.0f) tilt -= 360.0f;
    EXPECT_LT(std::abs(tilt), 20.0f) << "upright, as the character hangs";
    // Width in world units: pixels over pixels per unit, times the scale. A 128 pixel sprite at
    // 100 per unit and scale 0.7 is 0.896 wide, which is enough.
    EXPECT_GE(
        icon->sprite->rect.width / icon->sprite->pixelsPerUnit * icon->transform().lossyScale().x,
        0.8f)
        << "big enough to tell the weapons apart";
  }
}

TEST_F(ScreenLayoutTest, TheSlotsFadeWhileAnEnemyIsBehindThem) {
  StartBattle();
  const UI_WeaponsFade* fade = UI_Weapons::Instance()->gameObject().GetComponent<UI_WeaponsFade>();
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(fade->group, nullptr);
  const float before = fade->group->alpha;  // nothing behind the slots yet
  // An egg at the bottom of the view, where the first slot is drawn.
  const af::Rect slot = UI_Weapons::Instance()->weapons.front()->rt->canvasRect();
  // The slots are laid out on the canvas but the enemy stands in the world, so the slot's centre
  // is taken through screen coordinates to a world point.
  const af::Vec2 screen = af::Screen::CanvasToScreen(slot.center());
  const af::Camera* cam = af::Camera::main();
  af::Vec3 at = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  at.z = 0.0f;
  af::GameObject* egg = GameManager::Instance()->gameObject().scene().CreateGameObject("HiddenEgg");
  egg->transform().SetPosition(at);
  Unit* unit = egg->AddComponent<Unit>();
  unit->Init(100.0f);
  // A bare Unit does for an enemy here, but it has to be registered with the aim by hand.
  Aim_Controller::RegisterEnemy(unit);
  // Half a second at 60 frames a second. The alpha is compared with its end value, so the fade
  // must have finished by then.
  Step(30);
  EXPECT_TRUE(fade->covering);
  EXPECT_FLOAT_EQ(fade->group->alpha, fade->fadedAlpha) << "the slots let it show through";
  // Unregistered while the unit still exists, before its object is destroyed.
  Aim_Controller::UnregisterEnemy(unit);
  af::Destroy(egg);
  Step(30);
  EXPECT_FALSE(fade->covering);
  EXPECT_FLOAT_EQ(fade->group->alpha, 1.0f);
  EXPECT_FLOAT_EQ(before, 1.0f);
}

TEST_F(ScreenLayoutTest, TheArrowOverStartLeavesTheOffersInSight) {
  // Rows of offers of every height the row holds.
  const std::vector<std::vector<LevelItemSaveData>> rows = {
      {{ItemID::glock, 0},
       {ItemID::saw, 0},
       {ItemID::granade, 0},
       {ItemID::axe, 0},
       {ItemID::saw, 0}},
      {{ItemID::glock, 0},
       {ItemID::saw, 0},
       {ItemID::granade, 0},
       {ItemID::uzi, 0},
       {ItemID::saw, 0}},
      {{ItemID::machinegun, 0}, {ItemID::glock, 0}, {ItemID::space_1_2, 0}, {ItemID::uzi, 0}},
      {{ItemID::crossbow, 0}, {ItemID::glock, 0}, {ItemID::uzi, 0}, {ItemID::space_1_2, 0}},
  };
  for (size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    PDM& d = DataManager<PDM>::Data();
    // Set again for each row, because the end of the loop body clears the record.
    d.levelStarted = true;
    d.gridDatas = {{ItemID::glock, 1, 1, 0}};  // START can be pressed: its arrow shows
    d.newItems = rows[row];
    StartToLevel();
    Step(300);  // the backpack has grown in
    int offers = 0;
    // Over a whole bob of the arrow.
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      af::Rect arrow;
      ASSERT_TRUE(RectOf("StartArrow", arrow));
      const af::Vec2 a = af::CanvasToPortrait(arrow.min()), b = af::CanvasToPortrait(arrow.max());
      // The conversion may turn an axis over and swap which corner is lower, so the smaller and
      // larger coordinates are picked anew. Corners (100, 900) and (200, 800) become (100, 800)
      // and (200, 900), as Span needs.
      const af::Rect seen = Span(glm::min(a, b), glm::max(a, b));
      // Counted afresh each frame, so after the loop it holds the last frame's number.
      offers = 0;
      for (const UiElement& e : CollectUiElements()) {
        // A prefix test: rfind from position 0 can match only at the very start of the name.
        if (e.name.rfind("offer/", 0) != 0) continue;
        ++offers;
        const af::Rect offer = Span({e.x, e.y}, {e.x + e.w, e.y + e.h});
        EXPECT_FALSE(Overlap(seen, offer)) << "frame " << frame << ": the arrow " << Show(seen)
                                           << " covers " << e.name << " " << Show(offer);
      }
    }
    // Without offers on the screen the overlap check would never run and the row would pass
    // unseen.
    EXPECT_GE(offers, 3);
    // Each row starts with a restarted app and a cleared record, so nothing packed or offered in
    // one row carries over to the next.
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

}  // namespace
