/*
 * Builds the backpack's objects in code and binds the builders to names in the template registry.
 * A builder gets a root object, adds the behaviour component, hangs child objects under the root
 * and stores pointers to them in the component, so the behaviour need not look its parts up by
 * name. RegisterBackpackTemplates ties it together and reads the current catalog for the item
 * visuals, so the catalog must be in place by then for those names to be registered.
 */
#include "game/templates/BackpackTemplates.h"

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "game/backpack/GridCell.h"
#include "game/backpack/Item.h"
#include "game/backpack/ItemCell.h"
#include "game/backpack/ItemObject.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/PM_Info.h"
#include "game/feedback/FX_Wow.h"

namespace {

// The cell art is 256 px wide; a cell fills most of the space between cell centres.
constexpr float kCellSide = 0.8f * 0.97f;

// Sizes the art through pixels per unit: 256 px divided by `side` makes the picture `side` units
// wide. For kCellSide, 0.776, that is about 330 px per unit, so the transform's scale stays
// untouched.
af::SpriteRenderer* Child(af::GameObject& root, const char* name, const char* art, float side,
                          int order) {
  af::GameObject* go = root.scene().CreateGameObject(name, &root);
  auto* r = go->AddComponent<af::SpriteRenderer>();
  r->sprite = af::Art::LoadSprite(art, 256.0f / side, 0.75f);
  r->sortingOrder = order;
  return r;
}

void BuildGridCell(af::GameObject& root) {
  auto* cell = root.AddComponent<GridCell>();
  cell->backgroundSpriteRenderer =
      Child(root, "floor", "backpack/cell_floor.svg", kCellSide, kGridFloorOrder);
  cell->lockedSpriteRenderer =
      Child(root, "locked", "backpack/cell_locked.svg", kCellSide, kGridFloorOrder);
  cell->lableSpriteRenderer =
      Child(root, "lable", "backpack/cell_overlay.svg", kCellSide, GridCell::kOverlayOrderHidden);
  cell->lableSpriteRenderer->SetEnabled(false);
  // Keeps the plain overlay beside the hatched one, so the renderer can swap between them. Both
  // load at the same pixels per unit, so a swap does not change the size.
  cell->lableSprite = cell->lableSpriteRenderer->sprite;
  cell->lableHatchedSprite =
      af::Art::LoadSprite("backpack/cell_overlay_hatched.svg", 256.0f / kCellSide, 0.75f);
  // 119 lies above the floor at 105 and below the arrows at 127.
  cell->highlightSpriteRenderer =
      Child(root, "highlight", "backpack/cell_highlight.svg", kCellSide, 119);
  cell->highlightSpriteRenderer->SetEnabled(false);
}

void BuildItem(af::GameObject& root) {
  auto* item = root.AddComponent<Item>();
  af::Scene& s = root.scene();
  item->CellsTransform = &s.CreateGameObject("Cells", &root)->transform();
  item->ImageParent = &s.CreateGameObject("Image", &root)->transform();
  item->axisTransform = &s.CreateGameObject("Axis", &root)->transform();
}

void BuildArrow(af::GameObject& root) {
  auto* r = root.AddComponent<af::SpriteRenderer>();
  r->sprite = af::Art::LoadSprite("backpack/arrow.svg", 96.0f / 0.42f, 1.0f);
  r->sortingOrder = kArrowOrder;
}

void BuildWow(af::GameObject& root) {
  auto* fx = root.AddComponent<FX_Wow>();
  fx->ring = Child(root, "ring", "backpack/merge_glow.svg", 1.2f, 135);
  // The six stars share one name, so the `stars` list is what tells them apart. They draw one step
  // above the ring.
  for (int i = 0; i < 6; ++i) {
    af::GameObject* go = root.scene().CreateGameObject("star", &root);
    auto* r = go->AddComponent<af::SpriteRenderer>();
    r->sprite = af::Art::LoadSprite("ui/star.svg", 256.0f / 0.3f, 0.5f);
    r->sortingOrder = 136;
    fx->stars.push_back(r);
  }
}

}  // namespace

void RegisterBackpackTemplates() {
  af::RegisterTemplate("GridCell", BuildGridCell);
  af::RegisterTemplate("Item", BuildItem);
  af::RegisterTemplate("ItemCell", [](af::GameObject& root) { root.AddComponent<ItemCell>(); });
  af::RegisterTemplate("Arrow", BuildArrow);
  af::RegisterTemplate("FX_Wow", BuildWow);
  // Every kind draws itself from its record; the names only tell the kinds apart.
  std::set<std::string> visuals;
  // Without a catalog or an item list, no visual is registered. The set folds items that share a
  // visual into one registration.
  if (const PM_Info* c = ContentLibrary::Current().catalog())
    if (const ItemDataList* list = c->itemDataList().get())
      for (const auto& ref : list->itemDatas)
        if (ref.get() && !ref->ItemObject.empty()) visuals.insert(ref->ItemObject.name);
  for (const std::string& name : visuals)
    af::RegisterTemplate(name, [](af::GameObject& root) { root.AddComponent<ItemObject>(); });
}
