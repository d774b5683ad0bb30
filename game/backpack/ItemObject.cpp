/*
 * Builds the picture of one item from its shape and level and passes pointer drags on to that
 * item. Init comes first: it creates the background, frame, icon, glow and pointer area objects
 * that the later calls only recolour, swap or switch on. Positions and sizes derive from the
 * catalogue's cell size, or 0.8 when there is no catalogue. Update has work only while the merge
 * glow is on.
 */
#include "game/backpack/ItemObject.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"

namespace {

// Cell art is 256 px; a cell's visual leaves a thin gap to its neighbours.
constexpr float kCellFill = 0.96f;
constexpr float kIconFill = 0.86f;
// Cells show at well under 200 px even full screen.
constexpr float kRaster = 0.75f;

// The second argument is pixels per world unit. For a cell of 0.8 the art gets 256 / (0.8 * 0.96)
// = 333.3, so it spans 0.768 units and leaves the gap.
af::SpritePtr CellSprite(const char* file, float cell) {
  return af::Art::LoadSprite(std::string("backpack/") + file, 256.0f / (cell * kCellFill), kRaster);
}

af::SpriteRenderer* AddSprite(af::GameObject& parent, const char* name, af::SpritePtr sprite,
                              af::Vec3 at, int order) {
  af::GameObject* go = parent.scene().CreateGameObject(name, &parent);
  go->transform().localPosition = at;
  auto* r = go->AddComponent<af::SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingOrder = order;
  return r;
}

// Kind goes before state: space items and weapons look the same in every state, and only the
// others show whether they work.
const char* BackgroundFile(const ItemData& d, ItemState state) {
  if (d.isSpace) return "item_bg_space.svg";
  if (d.isWeapon) return "item_bg_weapon.svg";
  switch (state) {
    case ItemState::working:
      return "item_bg_working.svg";
    case ItemState::notWorking:
      return "item_bg_notworking.svg";
    default:
      return "item_bg_normal.svg";
  }
}

}  // namespace

void ItemObject::Init(Item* owner, af::SpritePtr sprite, int level, bool maxLevel) {
  item = owner;
  // Without data nothing is built, so MergeGlow stays null and the lists stay empty; the other
  // methods check for that.
  if (!owner || !owner->itemData) return;
  const ItemData& d = *owner->itemData;
  isSpace = d.isSpace;
  const PM* pm = PM::Instance();
  const float s = pm && pm->Data ? pm->Data->cellSize() : 0.8f;
  const int w = d.shape.columns(), h = d.shape.rows();
  const int o = kBaseSortingOrder;

  BackgroundImages.clear();
  FrameImages.clear();
  const af::SpritePtr bg = CellSprite(BackgroundFile(d, ItemState::normal), s);
  // Four frame files serve all levels: level 0 takes frame_level1, and level 3 and above take
  // frame_level4.
  const std::string frame =
      "items/frame_level" + std::to_string(std::clamp(level, 0, 3) + 1) + ".svg";
  const af::SpritePtr frameSprite =
      d.isSpace ? nullptr : af::Art::LoadSprite(frame, 256.0f / (s * kCellFill), kRaster);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (!d.shape(i, j)) continue;
      // Centres the shape on the item's origin. Row 0 is the top row while y grows upwards, so
      // rows are flipped: with 2 columns, 3 rows and s = 0.8, cell (0, 0) lands at (-0.4, 0.8).
      const af::Vec3 at((i - (w - 1) * 0.5f) * s, (h - j - 1 - (h - 1) * 0.5f) * s, 0.0f);
      BackgroundImages.push_back(AddSprite(gameObject(), "background", bg, at, o + 1));
      if (frameSprite)
        FrameImages.push_back(AddSprite(gameObject(), "frame", frameSprite, at, o + 2));
    }

  if (sprite) {
    // The icon fills the shorter side of the shape, centred on its box.
    const float side = std::min(w, h) * s * kIconFill;
    IconImage = AddSprite(gameObject(), "icon", sprite, af::Vec3(0.0f), o + 3);
    const af::Vec2 size = sprite->worldSize();
    // Dividing by the longer side keeps the icon's proportions and fits it into a square of
    // `side`.
    const float k = side / std::max(size.x, size.y);
    IconImage->transform().localScale = af::Vec3(k, k, 1.0f);
  }

  const af::SpritePtr glow =
      af::Art::LoadSprite("backpack/merge_glow.svg", 256.0f / (s * 1.3f), kRaster);
  // Over the item: the ring's centre is clear, so it frames the icon.
  MergeGlow = AddSprite(gameObject(), "merge glow", glow, af::Vec3(0.0f), o + 5);
  // The unscaled glow suits a single cell, so it is stretched by columns and rows. The size is
  // kept because Update multiplies it by the pulse each frame.
  glowSize_ = af::Vec2(static_cast<float>(w), static_cast<float>(h));
  MergeGlow->transform().localScale = af::Vec3(glowSize_.x, glowSize_.y, 1.0f);
  MergeGlow->SetEnabled(false);

  if (maxLevel && !d.isSpace) {
    const af::Vec3 at((w - 1) * 0.5f * s, (h - 1) * 0.5f * s + s * 0.38f, 0.0f);
    af::SpriteRenderer* tag =
        AddSprite(gameObject(), "TagMax",
                  af::Art::LoadSprite("backpack/tag_max.svg", 160.0f / (s * 0.7f)), at, o + 4);
    TagMax = &tag->gameObject();
  }

  area = gameObject().AddComponent<af::PointerArea2D>();
  area->size = af::Vec2(w * s, h * s);
  area->sortingOrder = o;
  // Picked by its cells: another item may sit in a hole of its box.
  area->cellSize = af::Vec2(s, s);
  // Only occupied cells have a background, so their positions are exactly the cells that should
  // take the pointer.
  for (const af::SpriteRenderer* r : BackgroundImages) {
    const af::Vec3 at = r->transform().localPosition;
    area->cells.emplace_back(at.x, at.y);
  }
}

// Swaps the background sprites in place; frames and icon do not depend on the state.
void ItemObject::SwitchState(ItemState itemState) {
  if (isSpace || BackgroundImages.empty() || !item || !item->itemData) return;
  const PM* pm = PM::Instance();
  const float s = pm && pm->Data ? pm->Data->cellSize() : 0.8f;
  const af::SpritePtr bg = CellSprite(BackgroundFile(*item->itemData, itemState), s);
  for (af::SpriteRenderer* r : BackgroundImages) r->sprite = bg;
}

void ItemObject::SetHeldLook(bool held) {
  // The cells under a held item show where it lands: let them show through it.
  const float a = held ? 0.55f : 1.0f;
  for (auto* list : {&BackgroundImages, &FrameImages})
    for (af::SpriteRenderer* r : *list) r->color.a = a;
}

// Restarting the time makes each glow begin at the middle of its pulse, where the sine is 0.
void ItemObject::SetGlow(bool on) {
  glow_ = on;
  glowTime_ = 0.0f;
  if (MergeGlow) MergeGlow->SetEnabled(on);
}

void ItemObject::Update() {
  if (!glow_ || !MergeGlow) return;
  // A slow pulse: the hint must catch the eye without hiding the icon.
  glowTime_ += af::Time::unscaledDeltaTime();
  // One pulse lasts about 1.05 s (2 * pi / 6). Alpha runs between 0.5 and 1, the scale between
  // 0.94 and 1.06 of glowSize_.
  const float wave = std::sin(glowTime_ * 6.0f);
  MergeGlow->color = {1.0f, 0.72f, 0.12f, 0.75f + 0.25f * wave};
  const float k = 1.0f + 0.06f * wave;
  MergeGlow->transform().localScale = af::Vec3(glowSize_.x * k, glowSize_.y * k, 1.0f);
}

void ItemObject::OnBeginDrag(af::PointerEventData& e) {
  if (item) item->OnBeginDrag(af::Vec3(e.position.x, e.position.y, 0.0f));
}
void ItemObject::OnDrag(af::PointerEventData& e) {
  if (item) item->OnDrag(af::Vec3(e.position.x, e.position.y, 0.0f));
}
void ItemObject::OnEndDrag(af::PointerEventData& /*e*/) {
  if (item) item->OnEndDrag(false);
}
