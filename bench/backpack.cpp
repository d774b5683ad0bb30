// One drag frame of the backpack: the placement test and the cell feedback with the authored
// grid full of items (aim: under 50 us).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Reached.h"

#include <filesystem>
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridCell.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ContentLibrary.h"
#include "game/content/PM.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/Backpack.h"
#include "game/world/LevelDataManager.h"

namespace {

// Builds the packed scene in its constructor, so a benchmark only has to declare one. The runtime
// is the first member and so is destroyed last; the raw pointers here lead into its scene and must
// not be used without it.
struct Packed {
  std::unique_ptr<af::Runtime> rt = std::make_unique<af::Runtime>(3);
  Backpack backpack;
  Item* held = nullptr;
  int placed = 0;

  Packed() {
    const auto dir = std::filesystem::temp_directory_path() / "anchorfall-bench-backpack";
    std::filesystem::create_directories(dir);
    af::Paths::SetPersistentDataPath(dir.string());
    DataManagement::DataManager<DataManagement::PDM>::Clear();
    af::Scene& scene = rt->CreateScene("Bench", 3);
    scene.CreateGameObject("PM")->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
    auto* levels = scene.CreateGameObject("Levels")->AddComponent<LevelDataManager>();
    af::GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<af::Camera>()->orthographicSize = 6.9f;
    af::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<af::Canvas>();
    af::RectTransform::Of(*canvas).Stretch();
    backpack = BuildBackpack(scene, cam->transform(), *canvas);
    levels->Init();
    GridController& grid = *backpack.grid;
    grid.Init();
    // Unblocks every cell after Init, so the packing loop below can use the whole grid and not
    // just part of it.
    for (GridCell* c : grid.gridCells) c->SetBlock(false);
    const ItemID kinds[] = {ItemID::glock, ItemID::saw, ItemID::clip, ItemID::granade,
                            ItemID::dagger};
    // 20 one-cell items, each on its own cell; the rest stays free.
    for (GridCell* c : grid.gridCells) {
      // Counts drops tried, not items that landed, which is why the benchmark checks the grid's
      // own item count before it times anything.
      if (placed == 20) break;
      // The kind cycles through the five and the second argument alternates 0 and 1: with placed
      // at 7 this offers kinds[2], the clip, with 1.
      backpack.offers->AddItem(kinds[placed % 5], placed % 2);
      Item* item = backpack.offers->items.back();
      item->OnBeginDrag(af::Vec3(0.0f));
      item->transform().SetPosition(item->PositionOnCell(*c));
      item->OnEndDrag(false);
      ++placed;
    }
    backpack.offers->AddItem(ItemID::shotgun, 0);
    held = backpack.offers->items.back();
    // This drag is begun and never ended, so the shotgun is still in hand when the timed loop
    // moves it.
    held->OnBeginDrag(af::Vec3(0.0f));
  }
};

void BM_DragFrameOverAFullGrid(benchmark::State& state) {
  Packed p;
  GridController& grid = *p.backpack.grid;
  GridCell* over[2] = {grid.GetGridCellByAdress(3, 2), grid.GetGridCellByAdress(6, 0)};
  // Checked before the loop, since the loop dereferences the held item and both cells.
  if (!bench::Reached(state, grid.items.size() == 20 && p.held && over[0] && over[1],
                      std::to_string(grid.items.size()) + " items packed of 20"))
    return;
  int i = 0;
  for (auto _ : state) {
    // The low bit of i alternates the two cells (0, 1, 0, 1), so each iteration tests a different
    // place from the one before.
    p.held->transform().SetPosition(p.held->PositionOnCell(*over[i++ & 1]));
    grid.CheckPlaceForDraggedItemAtDrag(*p.held);
  }
  state.counters["items"] = static_cast<double>(grid.items.size());
  state.counters["cells"] = static_cast<double>(grid.gridCells.size());
}
BENCHMARK(BM_DragFrameOverAFullGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
