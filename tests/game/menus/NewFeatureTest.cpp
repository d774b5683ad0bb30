// The main menu's new-feature panels: newly unlocked weapons queue one panel each, shown one
// after another and never again once shown.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/menus/UI_NewFeature.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/NewFeaturePanel.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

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
    save->opened = save->newOne = true;
  }
  // The player closes the panel and its closing animation plays out.
  void CloseAndWait() {
    feature->_closeButton->onClick.Invoke();
    Step(30);
  }
  bool PanelUp() const {
    return af::CanvasGroup::StateOf(feature->_titleText->gameObject()).alpha > 0.0f;
  }
  static std::string Title(ItemID id) {
    return ContentLibrary::Current().catalog()->GetItemData(id)->text_title;
  }
  static bool Shown(const char* name) {
    const auto* s = DataManager<PDM>::Data().GetNewFeatureSaveData(std::string(name));
    return s && s->shown;
  }
  UI_NewFeature* feature = nullptr;
};

TEST_F(NewFeatureTest, TwoUnlockedWeaponsShowTwoPanelsInTurnAndOnlyOnce) {
  Unlock(ItemID::machinegun);
  Unlock(ItemID::uzi);
  int finished = 0;
  feature->onQueueFinished.AddListener([&] { ++finished; });
  ASSERT_TRUE(feature->Init());
  Step(30);
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(feature->panelsOpened, 1) << "one at a time";
  EXPECT_EQ(feature->_titleText->text, "New Weapon:");
  EXPECT_EQ(feature->_nameText->text, Title(ItemID::machinegun));
  EXPECT_EQ(feature->_cardCG->alpha, 0.0f) << "a weapon shows without the card frame";
  EXPECT_NE(feature->_iconImage->sprite, nullptr);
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
  PDM saved = DataManager<PDM>::GetData();
  ASSERT_NE(saved.GetNewFeatureSaveData(std::string("uzi")), nullptr);
  EXPECT_TRUE(saved.GetNewFeatureSaveData(std::string("uzi"))->shown);
  EXPECT_TRUE(saved.GetItemSaveData(ItemID::uzi)->newOne);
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

}  // namespace
