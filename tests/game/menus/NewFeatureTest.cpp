// The main menu's new-feature panels: newly unlocked weapons queue one panel each, shown one
// after another and never again once shown.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/menus/UI_BackgroundScrollingImage.h"
#include "game/menus/UI_NewFeature.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/NewFeaturePanel.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Tests the new-feature panel by itself, without the menu around it: set-up builds the panel in an
// empty game scene, and the tests feed its queue in one of two ways. Init collects newly unlocked
// items from the player record, while AddNewFeatureToOrder queues an entry directly. Panels open
// one at a time, and closing one lets the next follow. An unlocked item leaves a shown mark in the
// record, which keeps it from being announced again, while abilities leave none. Unlock must
// therefore come before Init.
class NewFeatureTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Make("PM")->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
    rt->BeginConstruction();
    feature = BuildNewFeaturePanel(*scene);
    rt->EndConstruction();
    Step();
  }
  void Unlock(ItemID id) {
    auto* save = DataManager<PDM>::Data().GetItemSaveData(id);
    ASSERT_NE(save, nullptr);
    // Sets both flags, as a real unlock leaves an item: usable, and not yet carried into a battle.
    save->opened = save->newOne = true;
  }
  // The player closes the panel and its closing animation plays out.
  void CloseAndWait() {
    feature->_closeButton->onClick.Invoke();
    // Half a second, long enough for the next queued panel to open as well, so a test can look at
    // it straight away.
    Step(30);
  }
  bool PanelUp() const {
    // The panel object exists the whole time, so visibility is read from the canvas-group alpha at
    // its title.
    return af::CanvasGroup::StateOf(feature->_titleText->gameObject()).alpha > 0.0f;
  }
  static std::string Title(ItemID id) {
    return ContentLibrary::Current().catalog()->GetItemData(id)->text_title;
  }
  static bool Shown(const char* name) {
    // A missing record counts as not shown, just like one whose flag is still off.
    const auto* s = DataManager<PDM>::Data().GetNewFeatureSaveData(std::string(name));
    return s && s->shown;
  }
  UI_NewFeature* feature = nullptr;
};

TEST_F(NewFeatureTest, AnUnlockedUpgradeIsAnnouncedAsAnUpgrade) {
  Unlock(ItemID::clip);
  ASSERT_TRUE(feature->Init());
  Step(30);
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(feature->_titleText->text, "New Upgrade:");
  EXPECT_EQ(feature->_nameText->text, Title(ItemID::clip));
}

TEST_F(NewFeatureTest, TwoUnlockedWeaponsShowTwoPanelsInTurnAndOnlyOnce) {
  Unlock(ItemID::machinegun);
  Unlock(ItemID::uzi);
  int finished = 0;
  // Counts how often the queue reports its end: once after both panels, not once for each.
  feature->onQueueFinished.AddListener([&] { ++finished; });
  ASSERT_TRUE(feature->Init());
  Step(30);
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(feature->panelsOpened, 1) << "one at a time";
  EXPECT_EQ(feature->_titleText->text, "New Weapon:");
  EXPECT_EQ(feature->_nameText->text, Title(ItemID::machinegun));
  EXPECT_EQ(feature->_cardCG->alpha, 0.0f) << "a weapon shows without the card frame";
  EXPECT_NE(feature->_iconImage->sprite, nullptr);
  // The mark is set when a panel opens, not when it closes. The uzi, still waiting, has none yet.
  EXPECT_TRUE(Shown("machinegun"));
  EXPECT_FALSE(Shown("uzi")) << "the second waits its turn";

  CloseAndWait();
  EXPECT_EQ(feature->panelsOpened, 2);
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(feature->_nameText->text, Title(ItemID::uzi));
  EXPECT_TRUE(Shown("uzi"));
  CloseAndWait();
  EXPECT_FALSE(PanelUp());
  EXPECT_FALSE(feature->orderCoroutineStarted);
  EXPECT_EQ(finished, 1);

  // Saved with the next save; the menu opening again finds nothing new to show, although the
  // weapons stay new until they are carried into a battle.
  DataManager<PDM>::Save();
  // Read back as a separate copy, so these checks look at what was saved and not at the live
  // record.
  PDM saved = DataManager<PDM>::GetData();
  ASSERT_NE(saved.GetNewFeatureSaveData(std::string("uzi")), nullptr);
  EXPECT_TRUE(saved.GetNewFeatureSaveData(std::string("uzi"))->shown);
  EXPECT_TRUE(saved.GetItemSaveData(ItemID::uzi)->newOne);
  // The uzi still has newOne set, so only the shown mark can keep it out of the queue.
  EXPECT_FALSE(feature->Init());
  Step(30);
  EXPECT_EQ(feature->panelsOpened, 2);
  EXPECT_EQ(DataManager<PDM>::Data().newFeatureSaveDatas.size(), 2u) << "one record per weapon";
}

TEST_F(NewFeatureTest, NothingNewQueuesNothing) {
  EXPECT_FALSE(feature->Init());
  Step(10);
  EXPECT_EQ(feature->panelsOpened, 0);
  EXPECT_FALSE(PanelUp());
}

TEST_F(NewFeatureTest, AnAbilityHasNoTitleAndShowsEachTimeItIsQueued) {
  NewFeatureInfo perk;
  perk.newFeatureType = NewFeatureType::perk;
  // The same entry is queued twice. The counter must reach 2, and the record must stay without an
  // entry, since an ability can come up again with a later upgrade.
  for (int i = 1; i <= 2; ++i) {
    feature->AddNewFeatureToOrder(perk);
    Step(30);
    EXPECT_EQ(feature->panelsOpened, i);
    EXPECT_EQ(feature->_titleText->text, "New Ability:");
    EXPECT_EQ(feature->_cardCG->alpha, 1.0f) << "abilities show in the card frame";
    CloseAndWait();
  }
  EXPECT_TRUE(DataManager<PDM>::Data().newFeatureSaveDatas.empty());
}

TEST_F(NewFeatureTest, ThePatternKeepsItsAspectAndDriftsWhileTheGameIsPaused) {
  // The screen size is shared by the whole process, so the old one is kept to be put back at the
  // end.
  const int width = af::Screen::width(), height = af::Screen::height();
  af::Screen::SetSize(600, 1200);
  NewFeatureInfo tab;
  tab.newFeatureType = NewFeatureType::tab;
  tab.title = "Loadout";
  feature->AddNewFeatureToOrder(tab);
  Step();
  UI_BackgroundScrollingImage* pattern = feature->scrollingImage;
  ASSERT_TRUE(pattern->inited);
  // In the rectangle, x and y are the offset, z the width and w the height, all measured in
  // repeats of the pattern.
  const float h = pattern->rect.w;
  EXPECT_GT(h, 0.0f);
  // On a screen of 600 x 1200 the width must be half the height: as many repeats per pixel across
  // as down.
  EXPECT_NEAR(pattern->rect.z, h * 600.0f / 1200.0f, 1e-4f) << "repeats keep their aspect";
  af::Time::SetTimeScale(0.0f);
  const af::Vec4 before = pattern->rect;
  Step(30);  // half a second of real time
  // The drift runs on unscaled time: 0.5 s at 0.1 repeats a second across gives 0.05, and at 0.15
  // down gives 0.075.
  EXPECT_NEAR(pattern->rect.x - before.x, 0.05f, 1e-3f);
  EXPECT_NEAR(pattern->rect.y - before.y, 0.075f, 1e-3f);
  EXPECT_EQ(pattern->rect.w, h);
  af::Time::SetTimeScale(1.0f);
  // The material draws that rectangle of the repeated texture.
  const af::Vec4 r = pattern->rect;
  // Two corners of a full quad, with texture coordinates 0 and 1. The shader must move them to the
  // near and far edges of the rectangle, x and x + z across.
  af::Vertex v[2] = {{{0, 0}, af::Color{}, {0, 0}}, {{0, 0}, af::Color{}, {1, 1}}};
  pattern->rawImage->material->shader()->Apply(af::ShaderContext{pattern->rawImage->material.get()},
                                               v);
  EXPECT_NEAR(v[0].uv.x, r.x, 1e-4f);
  EXPECT_NEAR(v[1].uv.x, r.x + r.z, 1e-4f);
  EXPECT_NEAR(v[1].uv.y, r.y + r.w, 1e-4f);
  af::Screen::SetSize(width, height);
}

}  // namespace
