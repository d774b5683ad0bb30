/*
 * Edits the six loadout choices held in the player record and keeps the cards in step with them.
 * The first Open with a catalog builds the cards and clears stored choices that no longer hold;
 * later ones reuse the cards. A press goes from the card to Click, which changes the record
 * through Toggle and then has SetItemsPositions place the cards again. Places are derived from the
 * record, so change the record first and then lay out.
 */
#include "game/menus/UI_WeaponChoose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/time/Progress.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/currencies/UI_Popups.h"
#include "game/feedback/AudioManager.h"
#include "game/menus/CanvasPoint.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_WeaponChoose_Item.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/UI_TutorialMask.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
// Falls back on the id's number when the catalog has no data for it: ids below 100 then count as
// weapons.
bool IsWeapon(ItemID id) {
  const PM_Info* c = PM::Catalog();
  const ItemData* d = c ? c->GetItemData(id) : nullptr;
  return d ? d->isWeapon : static_cast<int>(id) < 100;
}
}  // namespace

// The old flash is stopped first so that two routines don't write the same colour. The sine makes
// the red fade fast at first: a third of the way through, sin(30 degrees) = 0.5 already gives an
// even mix of red and normal.
void UI_Weapon_Choose_Slot::SlotAnim() {
  StopRoutine(anim_);
  af::Image* image = SlotImage;
  if (!image) return;
  const af::Color red = RedColor, normal = NormalColor;
  anim_ = StartRoutine(af::Animate(1.0f, [image, red, normal](float t) {
    image->color = af::Color::Lerp(red, normal, std::sin(t * 3.14159265f / 2.0f));
  }));
}

// The order is a contract: indexes 0 and 1 are weapons, 2 to 5 upgrades, and Toggle and
// SetItemsPositions pick slots by it. The pointers lead into the record, so writing through them
// changes the stored choice.
std::array<ItemID*, 6> UI_WeaponChoose::Fields(PDM& d) {
  return {&d.chosen_weapons_1, &d.chosen_weapons_2, &d.chosen_upgrade_1,
          &d.chosen_upgrade_2, &d.chosen_upgrade_3, &d.chosen_upgrade_4};
}

bool UI_WeaponChoose::Complete(const PDM& d) {
  auto f = Fields(const_cast<PDM&>(d));
  return std::none_of(f.begin(), f.end(), [](ItemID* id) { return *id == ItemID::none; });
}

bool UI_WeaponChoose::Toggle(PDM& d, const ItemData& item) {
  auto fields = Fields(d);
  // Removal is tried before placing, so an item can't end up in two fields.
  for (ItemID* f : fields)
    if (*f == item.itemID) {
      *f = ItemID::none;
      return true;
    }
  const size_t first = item.isWeapon ? 0 : 2, last = item.isWeapon ? 2 : 6;
  for (size_t i = first; i < last; ++i)
    if (*fields[i] == ItemID::none) {
      *fields[i] = item.itemID;
      return true;
    }
  // With both weapon fields taken, a third weapon ends here even if upgrade fields are free.
  return false;
}

void UI_WeaponChoose::Awake() {
  ShowPanel(canvasGroup, false);
}

bool UI_WeaponChoose::shown() const {
  return PanelShown(canvasGroup);
}

void UI_WeaponChoose::Open() {
  const PM_Info* c = PM::Catalog();
  PDM& d = DataManager<PDM>::Data();
  // Without a catalog inited stays false, so the next Open tries the build again.
  if (!inited && c) {
    itemOrder.clear();
    // Weapons come first, then upgrades, each in catalog order; Sort ranks the pool by this list.
    for (const auto& ref : c->itemDataOrder())
      if (ref && ref->isWeapon) itemOrder.push_back(ref.get());
    for (const auto& ref : c->itemDataOrder())
      if (ref && !ref->isWeapon) itemOrder.push_back(ref.get());
    const std::string prefab =
        c->ui_weaponChoose_Item().empty() ? "UI_WeaponChoose_Item" : c->ui_weaponChoose_Item().name;
    for (const auto& s : d.itemSaveDatas) {
      if (!s.opened || !_ContentTransform) continue;
      af::GameObject* go = af::Instantiate(prefab, &_ContentTransform->transform());
      auto* card = go ? go->GetComponent<UI_WeaponChoose_Item>() : nullptr;
      if (!card) continue;
      go->name = "loadout/" + std::string(af::content::EnumName(s.itemID));
      card->SetInfo(s.itemID);
      itemsList.push_back(card);
    }
    // A stored choice that is no longer unlocked (or no longer exists) leaves its slot.
    for (ItemID* f : Fields(d)) {
      const auto* s = d.GetItemSaveData(*f);
      if (*f != ItemID::none && (!s || !s->opened)) *f = ItemID::none;
    }
    // Has to follow the clearing above: a stale choice would still count as a taken field, though
    // no card was made for it.
    SetItemsPositions(false);
    inited = true;
  }
  for (af::Transform* t : {_StartButtonParent, _BackButtonParent})
    if (t) t->localScale = af::Vec3(0.0f, 0.0f, 1.0f);
  ShowPanel(canvasGroup, true);
  Sort();
  UpdateStartButton();
  // A timer left from an earlier Open would bring the buttons back too soon.
  StopRoutine(timer_);
  timer_ = StartRoutine(ButtonTimer());
  if (auto* mask = UI_TutorialMask::Instance()) {
    mask->Show(TutorialMaskType::weapon_choose_1);
    mask->Show(TutorialMaskType::machinegun_1);
  }
}

af::Routine UI_WeaponChoose::ButtonTimer() {
  co_await af::WaitSeconds(1.0f);
  af::Transform* start = _StartButtonParent;
  af::Transform* back = _BackButtonParent;
  co_await af::Animate(0.2f, [start, back](float t) {
    for (af::Transform* b : {start, back})
      if (b) b->localScale = af::Vec3(t, t, 1.0f);
  });
}

void UI_WeaponChoose::Close() {
  ShowPanel(canvasGroup, false);
}

void UI_WeaponChoose::Click(UI_WeaponChoose_Item* item) {
  if (!item || !item->itemData) return;
  PDM& d = DataManager<PDM>::Data();
  auto fields = Fields(d);
  // Has to be read before Toggle, whose true covers both removal and placement; the sounds below
  // tell them apart.
  const bool wasChosen =
      std::any_of(fields.begin(), fields.end(), [item](ItemID* f) { return *f == item->itemID; });
  const bool changed = Toggle(d, *item->itemData);
  if (auto* mask = UI_TutorialMask::Instance()) {
    for (TutorialMaskType t : {TutorialMaskType::weapon_choose_1, TutorialMaskType::weapon_choose_2,
                               TutorialMaskType::machinegun_1, TutorialMaskType::machinegun_2})
      mask->Hide(t);
    for (TutorialMaskType t : {TutorialMaskType::weapon_choose_2, TutorialMaskType::machinegun_2})
      mask->Show(t);
    // START is lit only once it can start: lit over a slot left empty, the darkness would keep
    // the player from filling it.
    if (Complete(d)) mask->Show(TutorialMaskType::weapon_choose_3);
  }
  if (wasChosen)
    AudioManager::PlayClip(AudioType::whoosh);
  else
    AudioManager::PlayClip(changed ? AudioType::weapon_load : AudioType::time_not_ready);
  SetItemsPositions(true);
}

void UI_WeaponChoose::SetItemsPositions(bool animate) {
  PDM& d = DataManager<PDM>::Data();
  // Dimming reads the fields as they stand at the start of the pass.
  const bool weaponFree = d.chosen_weapons_1 == ItemID::none || d.chosen_weapons_2 == ItemID::none;
  const bool upgradeFree = d.chosen_upgrade_1 == ItemID::none ||
                           d.chosen_upgrade_2 == ItemID::none ||
                           d.chosen_upgrade_3 == ItemID::none || d.chosen_upgrade_4 == ItemID::none;
  auto fields = Fields(d);
  std::vector<std::pair<UI_WeaponChoose_Item*, af::Vec2>> moved;
  for (UI_WeaponChoose_Item* card : itemsList) {
    af::Transform* slot = nullptr;
    // Field i maps to weapon_points[i] or upgrade_points[i - 2], so the item in chosen_upgrade_2
    // (i = 3) goes to upgrade_points[1].
    for (size_t i = 0; i < fields.size(); ++i)
      if (*fields[i] == card->itemID) slot = i < 2 ? weapon_points[i] : upgrade_points[i - 2];
    // Measured before the card changes parent, because its old place on the canvas is lost
    // afterwards.
    const af::Vec2 before = card->child ? CanvasCentre(card->child->gameObject()) : af::Vec2(0.0f);
    const bool inPool = slot == nullptr;
    if (inPool && _ContentTransform) slot = &_ContentTransform->transform();
    // Only cards that changed parent glide; pool cards that merely shift to another cell jump
    // there.
    if (card->SetNewParent(slot, inPool) && animate) moved.emplace_back(card, before);
    card->UpdateActive(inPool ? (IsWeapon(card->itemID) ? weaponFree : upgradeFree) : true);
  }
  Sort();
  // Every card has its place now: the moved ones glide there from where they were seen.
  for (auto& [card, before] : moved) card->GlideFrom(before);
  UpdateStartButton();
}

// Items missing from itemOrder rank last, and the stable sort keeps their order among themselves.
// The result is written as sibling indexes because LayoutPool fills the grid in child order.
void UI_WeaponChoose::Sort() {
  if (!_ContentTransform) return;
  auto rank = [this](const UI_WeaponChoose_Item* c) {
    auto it = std::find(itemOrder.begin(), itemOrder.end(), c->itemData);
    return it == itemOrder.end() ? itemOrder.size() : static_cast<size_t>(it - itemOrder.begin());
  };
  std::vector<UI_WeaponChoose_Item*> pool;
  for (UI_WeaponChoose_Item* c : itemsList)
    if (c->transform().parent() == &_ContentTransform->transform()) pool.push_back(c);
  std::stable_sort(pool.begin(), pool.end(),
                   [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
  for (size_t i = 0; i < pool.size(); ++i)
    pool[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
  LayoutPool();
}

void UI_WeaponChoose::LayoutPool() {
  if (!_ContentTransform) return;
  const auto& kids = _ContentTransform->gameObject().children();
  const int cols = std::max(1, columns);
  const int n = static_cast<int>(kids.size());
  for (int i = 0; i < n; ++i) {
    const int row = i / cols, col = i % cols;
    // Each row is centred on its own card count. With 5 columns and 7 cards, row 1 holds min(5, 7
    // - 5) = 2 cards at x = -95 and 95, y = -190, while row 0 spans -380 to 380.
    const int inRow = std::min(cols, n - row * cols);
    af::RectTransform::Of(*kids[static_cast<size_t>(i)]).anchoredPosition =
        af::Vec2((static_cast<float>(col) - (inRow - 1) * 0.5f) * cellSize.x,
                 -static_cast<float>(row) * cellSize.y);
  }
}

void UI_WeaponChoose::UpdateStartButton() {
  canStart = Complete(DataManager<PDM>::Data());
}

void UI_WeaponChoose::StartButtonClick() {
  if (auto* mask = UI_TutorialMask::Instance()) mask->Hide(TutorialMaskType::weapon_choose_3);
  // Refreshed here so that the decision follows the record as it stands at the press.
  UpdateStartButton();
  if (canStart) {
    if (auto* menu = UI_MainMenu::Instance()) menu->StartButton();
    return;
  }
  if (auto* popups = UI_Popups::Instance()) popups->WeaponChoose();
  for (UI_Weapon_Choose_Slot* s : slots)
    if (s) s->SlotAnim();
}
