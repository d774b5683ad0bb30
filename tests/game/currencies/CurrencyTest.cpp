// The currency counters: balances in the player record, the coins in flight, the victory
// rule, the shown numbers and the popups.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_GemManager.h"
#include "game/currencies/UI_PopupText.h"
#include "game/currencies/UI_Popups.h"
#include "game/currencies/UI_RedGemManager.h"
#include "game/currencies/UI_ResourceManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/LevelFlow.h"
#include "game/templates/FeedbackTemplates.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Hands out the record by reference, so a balance assigned in a test is the one the counters read,
// and what they write can be checked without reloading anything.
PDM& Record() {
  return DataManager<PDM>::Data();
}

// Sets up a coin counter together with a GameManager, because the counter refuses income once
// `victory` is set. The counter is wired by hand with a label, an axis transform and a listener.
class CoinTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    gm = Make("GameManager")->AddComponent<GameManager>();
    WireLevelFlow(*gm);
    af::GameObject* root = Make("Coins");
    coins = root->AddComponent<UI_CoinManager>();
    coins->coinsCount = Make("count", root)->AddComponent<af::Text>();
    coins->_axisTransform = &af::RectTransform::Of(*root);
    // Counts the update events for the whole test. The tests use it to tell a real change of
    // balance from a call that was refused or had nothing to do.
    coins->onUpdateCoins.AddListener([this] { ++updates; });
  }
  GameManager* gm = nullptr;
  UI_CoinManager* coins = nullptr;
  int updates = 0;
};

TEST_F(CoinTest, InitShowsTheBalanceAndStartsTheTally) {
  // 1234 is shortened to one decimal of a thousand, "1.2K". The 9 is a tally left over from
  // before, which Init must clear without paying it into the balance.
  Record().coins = 1234;
  coins->earnedCoinsAtLevel = 9;
  coins->Init();
  EXPECT_EQ(coins->coinsCount->text, "1.2K");
  EXPECT_EQ(coins->earnedCoinsAtLevel, 0);
  EXPECT_EQ(updates, 1);
}

TEST_F(CoinTest, GoldInFlightIsAnnouncedThenEarned) {
  Record().coins = 5;
  // Announcing raises `coins_in_air` alone. Earning then moves the 7 over: balance 5 + 7 = 12, in
  // flight 7 - 7 = 0, level tally 7.
  coins->AddCoinsAir(7);
  EXPECT_EQ(Record().coins, 5) << "announcing changes no balance";
  EXPECT_EQ(updates, 0);
  coins->EarnCoins(7);
  EXPECT_EQ(Record().coins, 12);
  EXPECT_EQ(coins->coins_in_air, 0);
  EXPECT_EQ(coins->earnedCoinsAtLevel, 7);
  EXPECT_EQ(coins->coinsCount->text, "12");
  EXPECT_EQ(updates, 1);

  // A chest pays without announcing first.
  coins->EarnCoins(3);
  // The unannounced 3 goes on top of both sums: balance 12 + 3 = 15, tally 7 + 3 = 10.
  EXPECT_EQ(Record().coins, 15);
  EXPECT_EQ(coins->earnedCoinsAtLevel, 10);
}

TEST_F(CoinTest, ContinuingCreditsTheCoinsStillInFlightAtOnce) {
  Record().coins = 30;
  coins->AddCoinsAir(12);
  // Credits whatever is still in flight in one go, 30 + 12 = 42, counts it as earned and empties
  // the pool. The emptied pool is what keeps the second call below from paying the 12 again.
  coins->CheckAirCoins();
  EXPECT_EQ(Record().coins, 42);
  EXPECT_EQ(coins->earnedCoinsAtLevel, 12);
  EXPECT_EQ(coins->coins_in_air, 0);
  EXPECT_EQ(coins->coinsCount->text, "42");
  EXPECT_EQ(updates, 1);
  coins->CheckAirCoins();
  EXPECT_EQ(Record().coins, 42);
  EXPECT_EQ(updates, 1) << "nothing in flight: no update";
}

TEST_F(CoinTest, AChestPaymentLeavesTheGoldInFlightToBeCredited) {
  // The in-flight count has to stop at zero here. Were it to fall to -10, the 5 announced next
  // would still leave it negative and the credit below would be lost; as it is, 10 + 5 = 15.
  coins->EarnCoins(10);  // a chest: never announced
  EXPECT_EQ(coins->coins_in_air, 0);
  coins->AddCoinsAir(5);
  coins->CheckAirCoins();
  EXPECT_EQ(Record().coins, 15);
  EXPECT_EQ(coins->earnedCoinsAtLevel, 15);
}

TEST_F(CoinTest, AfterVictoryNothingIsAnnouncedEarnedOrRefunded) {
  Record().coins = 20;
  // These 4 are announced before the victory and stay at 4 to the end: the later 6 is not added,
  // and neither EarnCoins nor CheckAirCoins takes them out or pays them.
  coins->AddCoinsAir(4);
  gm->victory = true;
  coins->AddCoinsAir(6);
  coins->EarnCoins(4);
  coins->CheckAirCoins();
  coins->AddCoins(10);
  EXPECT_EQ(Record().coins, 20);
  EXPECT_EQ(coins->coins_in_air, 4);
  EXPECT_EQ(coins->earnedCoinsAtLevel, 0);
  EXPECT_EQ(updates, 0);
  // Spending is not part of the rule.
  EXPECT_TRUE(coins->SpendCoins(5));
  EXPECT_EQ(Record().coins, 15);
}

TEST_F(CoinTest, SpendingNeedsTheWholeAmount) {
  struct Case {
    int balance, amount;
    bool spent;
    int left;
  };
  // The edge is the exact balance: 25 of 25 is spent down to 0, while 26 of 25 is refused and
  // leaves all 25. Spending 0 from 0 counts as a success and still sends an update.
  for (const Case c : {Case{25, 25, true, 0}, Case{25, 26, false, 25}, Case{25, 10, true, 15},
                       Case{0, 0, true, 0}}) {
    Record().coins = c.balance;
    // A marker text no balance can produce. If it is still there afterwards, the refused spend did
    // not touch the label.
    coins->coinsCount->text = "?";
    updates = 0;
    EXPECT_EQ(coins->SpendCoins(c.amount), c.spent) << c.balance << " - " << c.amount;
    EXPECT_EQ(Record().coins, c.left);
    EXPECT_EQ(updates, c.spent ? 1 : 0);
    EXPECT_EQ(coins->coinsCount->text, c.spent ? std::to_string(c.left) : "?");
  }
}

// A refund differs from EarnCoins in the tally: the balance rises by 8 and listeners are told, but
// `earnedCoinsAtLevel` stays at 0.
TEST_F(CoinTest, AddCoinsRefundsWithoutCountingAsEarned) {
  coins->AddCoins(8);
  EXPECT_EQ(Record().coins, 8);
  EXPECT_EQ(coins->earnedCoinsAtLevel, 0);
  EXPECT_EQ(updates, 1);
}

TEST_F(CoinTest, StartBattleMovesTheCounterToTheLowerLeftCorner) {
  af::RectTransform& r = *coins->_axisTransform;
  // Starts from a top centre layout, so that both anchors and the pivot have to be moved by
  // StartBattle and none can pass by already being zero.
  r.anchorMin = r.anchorMax = r.pivot = {0.5f, 1.0f};
  coins->newPosition = {40.0f, 300.0f};
  coins->StartBattle();
  EXPECT_EQ(r.anchorMin, af::Vec2(0.0f, 0.0f));
  EXPECT_EQ(r.anchorMax, af::Vec2(0.0f, 0.0f));
  EXPECT_EQ(r.pivot, af::Vec2(0.0f, 0.0f));
  EXPECT_EQ(r.anchoredPosition, af::Vec2(40.0f, 300.0f));
}

class CounterTest : public af::test::GameFixture {};

TEST_F(CounterTest, GemsSpendOnlyWhatThereIs) {
  auto* gems = Make("Gems")->AddComponent<UI_GemManager>();
  gems->gemCountText = Make("count")->AddComponent<af::Text>();
  int updates = 0;
  gems->onUpdateGem.AddListener([&] { ++updates; });
  Record().gems = 1500;
  gems->Init();
  EXPECT_EQ(gems->gemCountText->text, "1.5K");
  // Unlike the coin counter, the gem counter's Init fills the label without sending an update.
  EXPECT_EQ(updates, 0);
  gems->AddGems(500);
  EXPECT_EQ(Record().gems, 2000);
  EXPECT_EQ(gems->gemCountText->text, "2K");
  EXPECT_EQ(updates, 1);
  // One gem more than the 2000 held: refused, with neither the record nor the listeners touched.
  // The exact balance then goes through and leaves 0.
  EXPECT_FALSE(gems->SpendGems(2001));
  EXPECT_EQ(Record().gems, 2000);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(gems->SpendGems(2000));
  EXPECT_EQ(Record().gems, 0);
  EXPECT_EQ(gems->gemCountText->text, "0");
  EXPECT_EQ(updates, 2);
}

TEST_F(CounterTest, RedGemsShowTheirValueWhenTheSceneStartsAndOnShow) {
  af::GameObject* root = Make("RedGems");
  auto* red = root->AddComponent<UI_RedGemManager>();
  red->_canvasGroup = root->AddComponent<af::CanvasGroup>();
  red->_canvasGroup->alpha = 0.0f;
  red->gemCountText = Make("count", root)->AddComponent<af::Text>();
  // No Init is called here; the first frame runs the component's start, and that alone fills the
  // label.
  Step();
  EXPECT_EQ(red->gemCountText->text, "20") << "a new record holds 20 red gems";
  // A negative amount is how red gems are taken away: 20 - 10 = 10. The label follows although the
  // group is still transparent, and the change does not reveal it.
  red->AddGems(-10);
  EXPECT_EQ(Record().redGems, 10);
  EXPECT_EQ(red->gemCountText->text, "10");
  EXPECT_EQ(red->_canvasGroup->alpha, 0.0f);
  red->Show();
  EXPECT_EQ(red->_canvasGroup->alpha, 1.0f);
}

TEST_F(CounterTest, RockResourcesCountEveryBrokenRock) {
  auto* rock = Make("Resources")->AddComponent<UI_ResourceManager>();
  rock->countText = Make("count")->AddComponent<af::Text>();
  Record().resources_rock = 990;
  rock->earnedResourcesAtLevel = 3;
  rock->Init();
  EXPECT_EQ(rock->earnedResourcesAtLevel, 0);
  EXPECT_EQ(rock->countText->text, "990");
  rock->EarnResources(15);
  rock->AddResources(5);
  // Both calls pay into the record, 990 + 15 + 5 = 1010, but the level tally takes just the 15
  // from EarnResources. The label drops the small remainder and the empty decimal, giving "1K".
  EXPECT_EQ(Record().resources_rock, 1010);
  EXPECT_EQ(rock->earnedResourcesAtLevel, 15);
  EXPECT_EQ(rock->countText->text, "1K");
  EXPECT_FALSE(rock->SpendResources(1011));
  EXPECT_EQ(Record().resources_rock, 1010);
  EXPECT_TRUE(rock->SpendResources(1010));
  EXPECT_EQ(Record().resources_rock, 0);
}

class PopupTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The popup prefab is given by name below, so its template has to be registered before a popup
    // is asked for.
    RegisterFeedbackTemplates();
    af::GameObject* canvas = Make("Canvas");
    canvas->AddComponent<af::Canvas>();
    popups = Make("Popups", canvas)->AddComponent<UI_Popups>();
    popups->UI_PopupTextPrefab = "UI_PopupText";
  }
  // Searches the children of the popup root, so a popup counts as shown for as long as its object
  // exists there.
  std::vector<UI_PopupText*> Shown() const {
    return popups->GetComponentsInChildren<UI_PopupText>();
  }
  UI_Popups* popups = nullptr;
};

TEST_F(PopupTest, EveryOperationShowsItsText) {
  struct Case {
    std::function<void(UI_Popups&)> show;
    std::string text;
  };
  // The level passed in counts from zero while the text counts from one, so 4 reads "Unlocks at
  // level 5".
  const Case cases[] = {
      {[](UI_Popups& p) { p.ComingSoon(); }, "Coming soon..."},
      {[](UI_Popups& p) { p.UnlocksAtLevel_X(4); }, "Unlocks at level 5"},
      {[](UI_Popups& p) { p.NonEnoughItems(); }, "Not enough items"},
      {[](UI_Popups& p) { p.WeaponChoose(); }, "You need to choose 6 items"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    cases[i].show(*popups);
    const auto shown = Shown();
    // No frame runs between the cases, so earlier popups are still there: after case i there are i
    // + 1 of them, and the newest is the last child.
    ASSERT_EQ(shown.size(), i + 1);
    ASSERT_NE(shown.back()->text, nullptr);
    EXPECT_EQ(shown.back()->text->text, cases[i].text);
  }
}

TEST_F(PopupTest, APopupRisesFadesAndGoesEvenWhileThePauseHoldsTime) {
  popups->ComingSoon();
  UI_PopupText* popup = Shown().at(0);
  af::RectTransform& rect = af::RectTransform::Of(popup->gameObject());
  const af::Vec2 start = rect.anchoredPosition;
  // With the time scale at zero, scaled time stands still, so the popup can rise and end only on
  // unscaled time.
  af::Time::SetTimeScale(0.0f);
  Step(1);
  // Half the animation at 60 frames a second, enough to see it above its start while it still
  // exists. The full length plus two frames that follows takes it past its end.
  Step(static_cast<int>(popup->animation.duration * 60.0f * 0.5f));
  EXPECT_GT(rect.anchoredPosition.y, start.y);
  Step(static_cast<int>(popup->animation.duration * 60.0f) + 2);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
