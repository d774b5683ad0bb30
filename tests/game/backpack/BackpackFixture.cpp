/*
 * Builds the backpack part of the level scene without a screen and drives it through the drag
 * calls on the items. Build makes the objects in order and refreshes the shortcuts the tests use,
 * so it runs both at set-up and after Restart. InitGrid must follow before items are dropped.
 * Offer, Drop and Place then chain: an item appears in the row, is held, moved over a cell and let
 * go, and At reads back what lies there.
 */
#include "tests/game/backpack/BackpackFixture.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridCell.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/world/LevelDataManager.h"

namespace af::test {

void BackpackFixture::SetUp() {
  GameFixture::SetUp();
  Build();
}

void BackpackFixture::Restart() {
  // The old runtime goes before the new one is made; assigning directly would let both exist for a
  // moment.
  rt.reset();
  rt = std::make_unique<Runtime>(4321);
  scene = &rt->CreateScene("Restarted", 0);
  Build();
}

void BackpackFixture::Build() {
  Make("PM")->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
  levels = Make("LevelDataManager")->AddComponent<LevelDataManager>();
  GameObject* cam = Make("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = Vec3(0, 0, -10);
  cam->AddComponent<Camera>()->orthographicSize = 6.9f;
  // The screen listens to the coin counter, which the level builds first.
  Make("Coins")->AddComponent<UI_CoinManager>();
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  RectTransform::Of(*canvas).Stretch();
  backpack = BuildBackpack(*scene, cam->transform(), *canvas);
  grid = backpack.grid;
  offers = backpack.offers;
}

void BackpackFixture::InitGrid() {
  levels->Init();
  grid->Init();
}

Item* BackpackFixture::Offer(ItemID id, int level) {
  offers->AddItem(id, level);
  return offers->items.empty() ? nullptr : offers->items.back();
}

// The assertions leave only this helper, so a caller goes on after a refused drag.
void BackpackFixture::Drop(Item* item, int x, int y) {
  ASSERT_NE(item, nullptr);
  GridCell* cell = grid->GetGridCellByAdress(x, y);
  item->OnBeginDrag(Vec3(0.0f));
  ASSERT_TRUE(item->held()) << "the drag was refused";
  // Off the grid a held item still needs a place to float to: the anchor's cell or, for an
  // address outside, a point one cell beyond the nearest edge.
  Vec3 at;
  if (cell) {
    at = item->PositionOnCell(*cell);
  } else {
    GridCell* edge = grid->GetGridCellByAdress(std::clamp(x, 0, grid->width - 1),
                                               std::clamp(y, 0, grid->height - 1));
    // For (-1, 2) the edge cell is (0, 2) and the shift is (-1, 0) times the scaled cell distance.
    at = item->PositionOnCell(*edge) +
         Vec3(x - edge->adress.x, y - edge->adress.y, 0) * grid->cellDistance * 1.17f;
  }
  item->transform().SetPosition(at);
  item->OnEndDrag(false);
}

Item* BackpackFixture::Place(ItemID id, int x, int y, int level) {
  Drop(Offer(id, level), x, y);
  // After a merge this is the older item, not the one just offered.
  return At(x, y);
}

Item* BackpackFixture::At(int x, int y) const {
  GridCell* c = grid->GetGridCellByAdress(x, y);
  return c ? c->item.get() : nullptr;
}

const ItemData& BackpackFixture::Data(ItemID id) const {
  return *ContentLibrary::Current().catalog()->GetItemData(id);
}

}  // namespace af::test
