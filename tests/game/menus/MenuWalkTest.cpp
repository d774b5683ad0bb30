// A player with a few won levels walks through the menu by taps alone, and every label on
// every screen fits the box it was given.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_RewardMenu.h"
#include "game/menus/UI_WeaponChoose.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/settings/Preferences.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

PDM& Record() {
  return DataManager<PDM>::Data();
}

class MenuWalkTest : public af::test::MenuFixture {
 protected:
  // A player who has won five levels and unlocked what those levels hand out.
  void Veteran() {
    PDM& d = Player(5, 0);
    for (ItemID id :
         {ItemID::machinegun, ItemID::axe, ItemID::granade, ItemID::dagger, ItemID::clip})
      d.GetItemSaveData(id)->opened = true;
  }

  // Labels on show whose text is wider or taller than their box.
  std::vector<std::string> Overflowing() {
    std::vector<std::string> out;
    for (af::Canvas* canvas : af::Canvas::rootCanvases())
      for (af::Text* t : canvas->gameObject().GetComponentsInChildren<af::Text>()) {
        if (!t->gameObject().activeInHierarchy() || t->text.empty()) continue;
        if (af::CanvasGroup::StateOf(t->gameObject()).alpha <= 0.0f || t->color.a <= 0.0f) continue;
        int w = 0, h = 0;
        const af::Vec2 box = t->rectTransform().rect().size();
        // The size it is drawn at: larger with the large-text option, where its box has room.
        const float size = t->DrawnFontSize(box);
        const int px = static_cast<int>(size);
        if (!af::TextCache::Measure(af::StripRichText(t->text), px, t->bold, w, h)) continue;
        const float k = size / static_cast<float>(px);
        if (w * k > box.x + 2.0f || h * k > box.y + 2.0f)
          out.push_back(t->gameObject().name + " \"" + t->text + "\" " + std::to_string(w) + "x" +
                        std::to_string(h) + " in " + std::to_string(static_cast<int>(box.x)) + "x" +
                        std::to_string(static_cast<int>(box.y)));
      }
    return out;
  }

  // Every screen of the menu in turn, each one's labels measured.
  void WalkEveryScreen();

  void ExpectLabelsFit(const std::string& screen) {
    EXPECT_EQ(Screen(), screen);
    const auto bad = Overflowing();
    for (const std::string& b : bad) ADD_FAILURE() << screen << ": " << b;
  }
};

TEST_F(MenuWalkTest, ChestPurchaseUpgradeLoadoutAndIntoTheLevel) {
  Veteran();
  StartToMenu();

  Tap("chest/0");
  Step(100);  // the chest flies in and opens
  const int gems = Record().gems;
  ASSERT_GE(gems, 125);
  Tap("reward/close");

  Tap("tab/arsenal");
  Tap("buy/10");
  LandCopies();
  EXPECT_EQ(Record().gems, gems - UI_Menu_Weapons::kPrice10);
  ASSERT_GE(Record().GetItemSaveData(ItemID::glock)->itemCount, 10);
  Tap("arsenal/glock");
  Tap("upgrade/glock");
  EXPECT_EQ(Record().GetItemSaveData(ItemID::glock)->level, 1);
  Step(30);
  Tap("newFeature/close");  // the new level's perk is announced
  Step(30);
  Tap("info/close");

  Tap("tab/levels");
  Tap("play");
  ASSERT_EQ(Screen(), "loadout");
  Step(80);
  EXPECT_TRUE(UI_WeaponChoose::Instance()->canStart) << "the first loadout is all unlocked";
  Tap("loadout/axe");
  Tap("loadout/start");
  EXPECT_EQ(Screen(), "loadout") << "five items are not enough";
  Tap("loadout/axe");
  Tap("loadout/shotgun");     // out
  Tap("loadout/machinegun");  // in its place
  EXPECT_TRUE(UI_WeaponChoose::Instance()->canStart);
  Tap("loadout/start");
  ASSERT_TRUE(RunToLevel());

  PDM& d = Record();
  EXPECT_EQ(d.chosen_weapons_2, ItemID::machinegun);
  EXPECT_EQ(d.GetItemSaveData(ItemID::glock)->level, 1) << "the upgrade was saved on leaving";
  std::vector<ItemID> pool;
  for (const ItemData* i : NewItemsManager::Instance()->availableItemsList)
    pool.push_back(i->itemID);
  for (ItemID id : {ItemID::glock, ItemID::machinegun, ItemID::saw, ItemID::axe, ItemID::granade,
                    ItemID::dagger})
    EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end()) << af::content::EnumName(id);
  EXPECT_EQ(std::find(pool.begin(), pool.end(), ItemID::shotgun), pool.end());
}

TEST_F(MenuWalkTest, EveryScreenKeepsItsLabelsInsideTheirBoxes) {
  WalkEveryScreen();
}

TEST_F(MenuWalkTest, EveryScreenKeepsItsLabelsInsideTheirBoxesWithLargeText) {
  Preferences::Current().largeText = true;
  ASSERT_TRUE(Preferences::Save());  // read back when the game starts
  WalkEveryScreen();
  EXPECT_FLOAT_EQ(af::Text::globalScale, Preferences::kLargeTextScale);
}

void MenuWalkTest::WalkEveryScreen() {
  Veteran();
  Record().levelStarted = false;
  StartToMenu();
  int w = 0, h = 0;
  if (!af::TextCache::Measure("x", 20, false, w, h)) GTEST_SKIP() << "no font to measure with";
  ExpectLabelsFit("levels");
  Tap("chest/0");
  Step(100);
  ExpectLabelsFit("reward");
  Tap("reward/close");
  Step(10);
  Tap("tab/arsenal");
  ExpectLabelsFit("arsenal");
  // Every unlocked item's panel, with its perk rows.
  for (const auto& s : std::vector(Record().itemSaveDatas)) {
    if (!s.opened) continue;
    Tap("arsenal/" + std::string(af::content::EnumName(s.itemID)));
    ExpectLabelsFit("item");
    Tap("info/close");
    Step(10);
  }
  Tap("settings");
  ExpectLabelsFit("settings");
  Tap("settings/close");
  Tap("tab/levels");
  Tap("play");
  Step(80);
  ExpectLabelsFit("loadout");
  Tap("loadout/back");
  Record().levelStarted = true;
  UI_MainMenu::Instance()->StartButton();
  Step(5);
  ExpectLabelsFit("continue");
}

}  // namespace
