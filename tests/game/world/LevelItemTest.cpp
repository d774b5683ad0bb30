// The authoring markers of a level's items: laid out from the level record and read back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/content/LevelInfo.h"
#include "game/enemies/EnemyEgg.h"
#include "game/world/LevelController.h"
#include "game/world/LevelItem.h"
#include "tests/support/LevelFixture.h"

namespace {

class LevelItemTest : public af::test::LevelFixture {};

// Checks the round trip from the level record to marker objects and back, matching entries by
// index, so TestSpawn and SaveLevelItems both have to keep the record's order.
TEST_F(LevelItemTest, MarkersShowTheirKindAndReadBackAsTheRecord) {
  StartToLevel();
  LevelController& level = *LevelController::Instance();
  const auto& items = level.levelInfo->levelItemDatas;
  level.TestSpawn();
  EXPECT_TRUE(level.rocks.empty()) << "the authoring view has no rock";
  const auto& markers = level.LevelItemsParent->children();
  // Ends the test before the loop could index past the markers.
  ASSERT_EQ(markers.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const bool egg = items[i].itemType == LevelItemType::enemy_egg;
    const af::GameObject* marker = markers[i];
    // The child count is tested first, so a marker without children is never indexed.
    EXPECT_EQ(marker->children().size() == 1 && marker->children()[0]->GetComponent<EnemyEgg>(),
              egg)
        << "entry " << i << " previews an egg exactly when it is one";
  }
  // The edit is made on a marker only. Finding 7 in the result proves that SaveLevelItems reads
  // the markers and does not hand back the record.
  markers.back()->GetComponent<LevelItem>()->snakeBodyCount = 7;
  const std::vector<LevelItemData> saved = level.SaveLevelItems();
  ASSERT_EQ(saved.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(saved[i].itemType, items[i].itemType);
    EXPECT_EQ(saved[i].pickableRewardType, items[i].pickableRewardType);
    EXPECT_NEAR(glm::length(saved[i].position - items[i].position), 0.0f, 1e-4f);
  }
  EXPECT_EQ(saved.back().snakeBodyCount, 7);
}

}  // namespace
