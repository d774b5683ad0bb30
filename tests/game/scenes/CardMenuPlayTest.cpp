// Level-ups in a battle played by input: experience stars fill the bar, the card menu pauses
// the game and shows every queued offer in turn, and the tapped cards take effect.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/TextCache.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/NewItemsManager.h"
#include "game/combat/Character_Controller.h"
#include "game/content/CardInfo.h"
#include "game/content/ContentLibrary.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/ExpDrops.h"
#include "game/progression/LevelUpText.h"
#include "game/progression/UI_Card.h"
#include "game/progression/UI_CardMenu.h"
#include "game/world/LevelDataManager.h"
#include "game/world/UI_LevelProgress.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// These tests drive level-ups from experience to taken cards through the running level. Most
// resume a saved level with a pistol packed, tap start, grant experience, then step frames until
// the card menu takes touches. WaitForOffer is the gate before a card is tapped, and it also
// watches the pause, leaving any lapse in pauseLost. The tests hold references into the live
// player record, so values read after a step are current, and anything to be compared later must
// be copied first.
class CardMenuPlayTest : public af::test::LevelFixture {
 protected:
  // Until the menu takes touches and its cards have opened (or the budget is spent).
  bool WaitForOffer(int budget = 600) {
    UI_CardMenu* menu = UI_CardMenu::Instance();
    for (int i = 0; i < budget; ++i) {
      // Inactive card slots are skipped, so a slot that is not in use cannot hold up the wait.
      bool ready = menu->menuOpened && menu->_canvasGroup->blocksRaycasts;
      for (UI_Card* c : menu->UI_Cards)
        ready = ready && (!c->gameObject().activeSelf() || c->Button->interactable);
      if (ready) return true;
      Step();
      // Only a fully opaque menu counts, so time may still run while the panel fades. The flag is
      // never cleared, so one lapse in any wait of the test is remembered.
      if (menu->menuOpened && af::Time::timeScale() != 0.0f && menu->_canvasGroup->alpha >= 1.0f)
        pauseLost = true;
    }
    return false;
  }
  bool pauseLost = false;
  // A level in progress with a pistol packed, in its backpack phase.
  PDM& ResumeWithAPistol() {
    PDM& d = DataManager<PDM>::Data();
    // The record is filled before StartToLevel, because the level is built from it.
    d.levelStarted = true;
    d.tutorialTapToAimShown = true;
    d.gridDatas = {{ItemID::glock, 1, 1, 0}};
    StartToLevel();
    Step(20);
    return d;
  }
};

TEST_F(CardMenuPlayTest, TwoLevelUpsInABattleOfferCardsOneAfterTheOtherWhilePaused) {
  PDM& d = ResumeWithAPistol();
  Tap("start");
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  UI_CardMenu* menu = UI_CardMenu::Instance();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(FindUiElement(CollectUiElements(), "card/0"), nullptr) << "hidden until a level-up";

  // Five stars of 60: the bar fills at 100 and again at 270.
  ExpDrops::FromEnemy(Character_Controller::Instance()->transform().position(), 300.0f);
  // The experience is credited only when the stars arrive, so nothing has changed right after the
  // drop.
  EXPECT_FLOAT_EQ(d.exp, 0.0f);
  ASSERT_TRUE(WaitForOffer());
  EXPECT_FLOAT_EQ(d.expLevel, 2.0f);
  // The first level takes 100 and the second 170, so 300 leaves 300 - 270 = 30 towards the third.
  EXPECT_NEAR(d.exp, 30.0f, 1e-3f);
  EXPECT_EQ(d.expNewCardCount, 2);
  EXPECT_EQ(menu->newCardListList.size(), 2u);
  Step();
  EXPECT_EQ(af::Time::timeScale(), 0.0f);

  // This must be a copy: d refers to the live record, which the card is about to change.
  const auto statsBefore = d.levelStatsData;
  // Read before the tap, since the next offer is shown in the same card slots.
  const CardInfo* first = menu->UI_Cards[1]->cardInfo;
  ASSERT_NE(first, nullptr);
  Tap("card/1");
  ASSERT_EQ(menu->cardsTaken.size(), 1u);
  EXPECT_EQ(menu->cardsTaken[0], first);
  EXPECT_EQ(d.expNewCardCount, 1);
  // The space card is exempt, as its effect need not show in the level stats.
  if (first->cardID() != CardID::space_1x1) {
    EXPECT_NE(d.levelStatsData, statsBefore);
  }

  ASSERT_TRUE(WaitForOffer());
  // Covers the frames stepped by both waits, so a short return to normal time between the two
  // offers would show here.
  EXPECT_FALSE(pauseLost) << "the pause holds between the offers";
  EXPECT_EQ(af::Time::timeScale(), 0.0f);
  EXPECT_EQ(menu->offersShown, 2);
  Tap("card/0");
  EXPECT_EQ(d.expNewCardCount, 0);
  // The menu needs some frames to close after the last card, and time is checked only once it has.
  for (int i = 0; i < 120 && menu->menuOpened; ++i) Step();
  EXPECT_FALSE(menu->menuOpened);
  Step(2);
  EXPECT_EQ(af::Time::timeScale(), 1.0f) << "the battle goes on";
  EXPECT_EQ(menu->cardsTaken.size(), 2u);
  // Two offers of three cards each.
  EXPECT_EQ(menu->cardsOffered.size(), 6u);
  EXPECT_EQ(FindUiElement(CollectUiElements(), "card/0"), nullptr);
}

TEST_F(CardMenuPlayTest, ButtonsClickAsTheyGoDownAndAsTheyComeUpAndACardAddsNoOtherSound) {
  ResumeWithAPistol();
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  auto played = [&](AudioType t) { return audio->played[t]; };
  // Counts are compared with a baseline, because sounds may already have played on the way to the
  // backpack.
  const int down = played(AudioType::click1), up = played(AudioType::click2);
  const UiElement start = Find("start");
  const af::Vec2 at{start.cx(), start.cy()};
  // Phase 0 presses and phase 2 releases. They are sent apart here, where Tap would do both, so
  // that each sound can be tied to its half.
  Touch(0, at);
  EXPECT_EQ(played(AudioType::click1), down + 1) << "on the press";
  EXPECT_EQ(played(AudioType::click2), up);
  Touch(2, at);
  EXPECT_EQ(played(AudioType::click1), down + 1);
  EXPECT_EQ(played(AudioType::click2), up + 1) << "on the release";
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);

  // 150 passes the first threshold of 100 and leaves 50 of the 170 needed next, so exactly one
  // offer comes.
  ExpDrops::FromEnemy(Character_Controller::Instance()->transform().position(), 150.0f);
  ASSERT_TRUE(WaitForOffer());
  // Taken after the offer is ready, so sounds of the level-up itself stay out of the comparison.
  const int levelUps = played(AudioType::ui_level_up);
  const int clicks = played(AudioType::click1), releases = played(AudioType::click2);
  Tap("card/0");
  // Runs until the menu is closed, so a sound played late in the closing is counted too.
  for (int i = 0; i < 120 && UI_CardMenu::Instance()->menuOpened; ++i) Step();
  EXPECT_EQ(played(AudioType::click1), clicks + 1);
  EXPECT_EQ(played(AudioType::click2), releases + 1);
  EXPECT_EQ(played(AudioType::ui_level_up), levelUps) << "a sound the game never plays";
}

TEST_F(CardMenuPlayTest, FromTheLevelUpToTheOfferEveryFrameShowsFilledCardsAndOneTitle) {
  ResumeWithAPistol();
  Tap("start");
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  UI_CardMenu* menu = UI_CardMenu::Instance();
  af::Text* caption = LevelUpText::Instance()->text;
  const af::RectTransform* gauge =
      UI_LevelProgress::Instance()->_canvasGroup
          ? &af::RectTransform::Of(UI_LevelProgress::Instance()->gameObject())
          : nullptr;
  ASSERT_NE(gauge, nullptr);
  const float gaugeLeft = gauge->canvasRect().min().x;
  Key("space");  // one level-up's worth of experience
  bool opened = false, captionSeen = false;
  // Steps by hand rather than through WaitForOffer, because the frames before the menu takes
  // touches are the ones under test.
  for (int frame = 0; frame < 600 && !menu->_canvasGroup->blocksRaycasts; ++frame) {
    Step();
    if (caption->color.a > 0.0f) {
      captionSeen = true;
      // The caption as drawn, scaled as it lands: clear of the depth gauge.
      int w = 0, h = 0;
      const float size = caption->DrawnFontSize(caption->rectTransform().rect().size());
      if (af::TextCache::Measure(caption->text, static_cast<int>(size), caption->bold, w, h)) {
        // Half the drawn width: text measured 400 wide at scale 1.5 reaches 400 * 1.5 * 0.5 = 300
        // to each side of the centre.
        const float half = w * caption->transform().localScale.x * 0.5f;
        EXPECT_LT(caption->rectTransform().canvasRect().center().x + half, gaugeLeft)
            << "frame " << frame << ": the caption reaches under the depth gauge";
      }
    }
    const float panel = menu->_canvasGroup->alpha;
    opened = opened || panel > 0.0f;
    // With the panel invisible, neither the cards nor the menu title can be seen, so the checks
    // below do not apply.
    if (panel <= 0.0f) continue;
    // A card drawn at all shows its offer, never the empty template.
    for (const UI_Card* c : menu->UI_Cards) {
      // A card with no horizontal scale has not begun to open and draws nothing.
      if (!c->gameObject().activeSelf() || c->axis->localScale.x <= 0.0f) continue;
      EXPECT_FALSE(c->TitleText->text.empty()) << "frame " << frame << ": " << c->gameObject().name;
      EXPECT_NE(c->IconImage->sprite, nullptr) << "frame " << frame << ": " << c->gameObject().name;
    }
    EXPECT_FALSE(caption->color.a > 0.0f && menu->TitleText->color.a > 0.0f)
        << "frame " << frame << ": the caption and the title at one place";
  }
  // Without these two, the loop could pass by never meeting a panel or a caption.
  EXPECT_TRUE(opened);
  EXPECT_TRUE(captionSeen);
  ASSERT_TRUE(WaitForOffer());
  EXPECT_EQ(menu->TitleText->color.a, 1.0f);
  EXPECT_EQ(caption->color.a, 0.0f);
}

TEST_F(CardMenuPlayTest, AResumedLevelCreditsTheStarsInFlightAndOffersThePendingCards) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  // 60 held plus 50 in flight makes 110; the first level takes 100, which leaves 10.
  d.exp = 60.0f;
  d.exp_air = 50.0f;  // stars that were flying when the level was left
  d.expLevel = 0.0f;
  StartToLevel();
  // Checked before any further step, so the credit has to happen during the start itself.
  EXPECT_FLOAT_EQ(d.exp_air, 0.0f);
  EXPECT_FLOAT_EQ(d.expLevel, 1.0f);
  EXPECT_NEAR(d.exp, 10.0f, 1e-4f);
  ASSERT_TRUE(WaitForOffer()) << "the pending level-up gets its offer at the start";
  Tap("card/2");
  EXPECT_EQ(d.expNewCardCount, 0);
  EXPECT_EQ(UI_CardMenu::Instance()->cardsTaken.size(), 1u);
}

// A heal card reaches the character, which the card's bookkeeping below it does not know.
TEST_F(CardMenuPlayTest, AHealCardTakenInBattleHealsTheCharacterUpToItsMaximum) {
  ResumeWithAPistol();
  Tap("start");
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  const CardInfo* heal = ContentLibrary::Current().FindCard(CardID::heal);
  ASSERT_NE(heal, nullptr);
  ASSERT_GT(heal->value(), 0.0f);
  Character_Controller* ch = Character_Controller::Instance();
  // Starts low to leave room for healing, so the first card has a visible effect.
  ch->currentHP = ch->MaxHP * 0.1f;
  const float hurt = ch->currentHP;
  // The card is added directly, without the menu, so the heal does not depend on which cards are
  // offered.
  LevelDataManager::Instance()->AddCard(*heal);
  EXPECT_FLOAT_EQ(ch->currentHP, std::min(ch->MaxHP, hurt + heal->value()));
  LevelDataManager::Instance()->AddCard(*heal);
  LevelDataManager::Instance()->AddCard(*heal);
  // Capping after each heal equals capping the sum: with a maximum of 100, 10 hit points and heals
  // of 40, it goes 50, 90, 100, and min(100, 130) is also 100.
  EXPECT_FLOAT_EQ(ch->currentHP, std::min(ch->MaxHP, hurt + 3.0f * heal->value()));
}

}  // namespace
