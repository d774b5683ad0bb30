// Which cards an offer may hold and how the three are drawn: perk unlocks, one-time cards, the
// space card only while the grid can grow, the heal only when it is needed, required items.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/backpack/GridCell.h"
#include "game/backpack/GridController.h"
#include "game/backpack/NewItemsManager.h"
#include "game/combat/Character_Controller.h"
#include "game/content/CardInfo.h"
#include "game/content/ItemData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_CardMenu.h"
#include "tests/game/world/RecordFields.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Checks card selection against a small world: one grid cell, a character at full health, and a
// level that offers only the glock and the saw. Tests add cards through Card(), then ask the menu
// which may be offered, or hand a pool straight to the static DrawOffer(). The menu reads the
// fixture's list through a pointer, so a test can change a flag, the cell or the health and simply
// ask again.
class CardRulesTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    menu = Make("CardMenu")->AddComponent<UI_CardMenu>();
    grid = Make("Grid")->AddComponent<GridController>();
    cell = Make("Cell")->AddComponent<GridCell>();
    grid->gridCells = {cell};
    character = Make("Character")->AddComponent<Character_Controller>();
    character->MaxHP = 500.0f;
    character->currentHP = 500.0f;
    offers = Make("Offers")->AddComponent<NewItemsManager>();
    for (ItemID id : {ItemID::glock, ItemID::saw}) {
      ItemData& d = items.emplace_back();
      d.itemID = id;
      offers->availableItemsList.push_back(&d);
    }
    menu->_cardInfoList = &list;
  }

  // Appends a card to the list the menu reads and returns the stored object, whose address serves
  // as its identity in the draw tests. Candidates come back in the order of these calls, which the
  // exact vector comparisons rely on.
  const CardInfo& Card(CardID id, CardRarity rarity, std::vector<ItemID> required = {},
                       bool requirePerk = false) {
    CardInfo& c = cards.emplace_back();
    af::test::SetRecordField(c, "_cardID", id);
    af::test::SetRecordField(c, "_rarity", rarity);
    af::test::SetRecordField(c, "_requiredItemsID", required);
    af::test::SetRecordField(c, "_requirePerk", requirePerk);
    list.allCards.push_back({"card", &c});
    return c;
  }
  std::vector<CardID> Ids() const {
    std::vector<CardID> out;
    for (const CardInfo* c : menu->Candidates()) out.push_back(c->cardID());
    return out;
  }

  UI_CardMenu* menu = nullptr;
  GridController* grid = nullptr;
  GridCell* cell = nullptr;
  Character_Controller* character = nullptr;
  NewItemsManager* offers = nullptr;
  // A deque keeps its elements in place when it grows at the end. A vector could move them and
  // leave dangling pointers in the offers manager, the card list and the pools.
  std::deque<ItemData> items;
  std::deque<CardInfo> cards;
  CardInfoList list;
};

TEST_F(CardRulesTest, CandidatesFollowUnlocksFlagsTheGridTheHealthAndTheItems) {
  Card(CardID::bulletDamage, CardRarity::epic);
  Card(CardID::space_1x1, CardRarity::rare);
  Card(CardID::heal, CardRarity::common);
  // The none entry must not count as a missing item: this card is expected in each full list
  // below.
  Card(CardID::glockDamage, CardRarity::rare, {ItemID::glock, ItemID::none});
  Card(CardID::drillDamage, CardRarity::rare, {ItemID::drill});
  Card(CardID::saw_damage, CardRarity::rare, {ItemID::saw, ItemID::glock});
  Card(CardID::shotgun_pellet_count, CardRarity::epic, {}, true);
  Card(CardID::uzi_chest_damage, CardRarity::epic);
  PDM& d = DataManager<PDM>::Data();
  d.cardInfoSaveDatas = {{CardID::shotgun_pellet_count, false}};

  // A locked cell: the grid can grow. Full health: no heal. No drill in this level.
  cell->isBlocked = true;
  EXPECT_EQ(Ids(),
            (std::vector<CardID>{CardID::bulletDamage, CardID::space_1x1, CardID::glockDamage,
                                 CardID::saw_damage, CardID::uzi_chest_damage}));

  cell->isBlocked = false;
  character->currentHP = 301.0f;  // 199 missing: no heal yet
  // A one-time card drops out once its flag is set. The flag for shotgun_pellet_count has another
  // name, shotgun_double_pellet, and is set further down.
  d.levelStatsData.uzi_chest_damage = true;
  d.cardInfoSaveDatas[0].opened = true;
  EXPECT_EQ(Ids(), (std::vector<CardID>{CardID::bulletDamage, CardID::glockDamage,
                                        CardID::saw_damage, CardID::shotgun_pellet_count}));

  // Exactly 40 percent of 500 is gone, which is enough for the heal; the 199 missing before were
  // 39.8 percent.
  character->currentHP = 300.0f;  // 200 missing
  d.levelStatsData.shotgun_double_pellet = true;
  EXPECT_EQ(Ids(), (std::vector<CardID>{CardID::bulletDamage, CardID::heal, CardID::glockDamage,
                                        CardID::saw_damage}));

  // The need is a share of the maximum: the game's character has 100 hit points.
  const struct {
    float maxHP, hp;
    bool heal;
  } needs[] = {{100, 60, true}, {100, 61, false}, {100, 10, true}, {1000, 601, false}};
  // The rows hold the same 40 percent at other maxima: 40 missing of 100 brings the heal, while
  // 399 of 1000 does not, although 200 points were enough above.
  for (const auto& n : needs) {
    character->MaxHP = n.maxHP;
    character->currentHP = n.hp;
    const std::vector<CardID> ids = Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), CardID::heal), n.heal ? 1 : 0)
        << n.hp << " of " << n.maxHP;
  }
}

TEST_F(CardRulesTest, AnOfferHoldsOneOrTwoEpicsAndTwoEpicsAThirdOfTheTime) {
  std::vector<const CardInfo*> pool;
  for (int i = 0; i < 4; ++i) pool.push_back(&Card(CardID::glockDamage, CardRarity::common));
  for (int i = 0; i < 3; ++i) pool.push_back(&Card(CardID::saw_damage, CardRarity::rare));
  for (int i = 0; i < 3; ++i) pool.push_back(&Card(CardID::bulletDamage, CardRarity::epic));
  std::map<int, int> byEpics;
  std::map<const CardInfo*, int> firstSeat;
  constexpr int kOffers = 3000;
  for (int n = 0; n < kOffers; ++n) {
    const auto offer = UI_CardMenu::DrawOffer(pool);
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_NE(offer[0], offer[1]);
    EXPECT_NE(offer[1], offer[2]);
    EXPECT_NE(offer[0], offer[2]);
    byEpics[static_cast<int>(std::count_if(offer.begin(), offer.end(), [](const CardInfo* c) {
      return c->rarity() == CardRarity::epic;
    }))]++;
    firstSeat[offer[0]]++;
  }
  EXPECT_EQ(byEpics[0] + byEpics[3], 0);
  // About 1000 of the 3000 offers should hold two epics, give or take 120. The standard deviation
  // is near 26 offers, so chance alone practically never fails this.
  EXPECT_NEAR(byEpics[2] / static_cast<double>(kOffers), 1.0 / 3.0, 0.04);
  // Every card of the pool turns up, and in every seat (the three are shuffled).
  EXPECT_EQ(firstSeat.size(), pool.size());
}

TEST_F(CardRulesTest, ShortContentGivesAShorterOfferRatherThanAnEmptySeat) {
  const CardInfo& only = Card(CardID::glockDamage, CardRarity::common);
  // The pool has neither an epic nor a second card, so both the epic rule and the size of three
  // must give way.
  const auto offer = UI_CardMenu::DrawOffer({&only});
  ASSERT_EQ(offer.size(), 1u);
  EXPECT_EQ(offer[0], &only);
}

TEST_F(CardRulesTest, TheQueueHoldsOneOfferPerPendingLevelUp) {
  for (int i = 0; i < 2; ++i) Card(CardID::glockDamage, CardRarity::common);
  for (int i = 0; i < 2; ++i) Card(CardID::bulletDamage, CardRarity::epic);
  DataManager<PDM>::Data().expNewCardCount = 3;
  menu->CheckIfWeHaveNewCards();
  EXPECT_EQ(menu->newCardListList.size(), 3u);
  menu->CheckIfWeHaveNewCards();
  EXPECT_EQ(menu->newCardListList.size(), 3u) << "topped up, not added again";
  // A choice uses up one pending level-up together with one queued offer, so the two counts stay
  // equal. Null names no card, which leaves just this bookkeeping to check.
  menu->CardChosen(nullptr);
  EXPECT_EQ(DataManager<PDM>::Data().expNewCardCount, 2);
  EXPECT_EQ(menu->newCardListList.size(), 2u);
  EXPECT_TRUE(menu->newCardChosen);
}

}  // namespace
