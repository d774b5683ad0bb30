/*
 * Lists the items in a grid built on first opening and sells random copies of them for gems. A
 * purchase takes the gems first, then picks the items and launches a flying copy for each, or
 * credits the copy at once when nothing can fly. The save records hold the opened flags and copy
 * counts; the entries only display them, so a changed record needs UpdateItem or UpdateItems to
 * become visible. The gem event keeps the two buy buttons in step with the balance while the
 * component is enabled.
 */
#include "game/menus/UI_Menu_Weapons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/time/Progress.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ItemData.h"
#include "game/content/LevelInfo.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/currencies/UI_GemManager.h"
#include "game/currencies/UI_Popups.h"
#include "game/menus/CanvasPoint.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UI_Alert.h"
#include "game/menus/UI_Arsenal_Item.h"
#include "game/menus/UI_Menu_Weapons_Item.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/UI_TutorialMask.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
std::string TemplateOr(const af::TemplateRef& ref, const char* fallback) {
  return ref.empty() ? fallback : ref.name;
}
}  // namespace

void UI_Menu_Weapons::Awake() {
  ShowPanel(_CG, false);
}

void UI_Menu_Weapons::OnEnable() {
  if (auto* gems = UI_GemManager::Instance())
    gemListener_ = gems->onUpdateGem.AddListener([this] { UpdateButtons(); });
}

void UI_Menu_Weapons::OnDisable() {
  // -1 means that no listener was added, as when there was no gem manager at enable time. The
  // handle is reset so that a second disable removes nothing.
  if (gemListener_ >= 0)
    if (auto* gems = UI_GemManager::Instance()) gems->onUpdateGem.RemoveListener(gemListener_);
  gemListener_ = -1;
}

// A level's own offers can beat the unlock list: an item that the list reaches at level 6 but that
// the level at index 3 hands out gives 3. The lower of the two wins.
int UI_Menu_Weapons::UnlockLevel(const ItemData* itemData) {
  const PM_Info* c = PM::Catalog();
  if (!c || !itemData) return -1;
  int best = -1;
  // Each step of the list takes its victories in turn (a step of none takes one, as the unlock
  // progression counts it); after v victories the player's level is v, the level PLAY shows
  // as v + 1.
  int level = 0;
  for (const NewWeaponUnlockInfo& u : c->newWeaponUnlockInfos()) {
    // With required levels 0, 2 and 3 the running total is 1, 3 and 6, so the third item unlocks
    // at level 6.
    level += std::max(1, u.requiredLevel);
    if (u.itemData.get() == itemData) {
      best = level;
      break;
    }
  }
  // Levels with their own offers hand out (and so unlock) the items of their packs.
  const auto& levels = c->levelInfos();
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelInfo* info = levels[i].get();
    if (!info || !info->customItems) continue;
    for (const auto* pack : {&info->startItemsPack, &info->pickableItemsPack})
      for (const auto& ref : *pack)
        if (ref.get() == itemData && (best < 0 || static_cast<int>(i) < best))
          best = static_cast<int>(i);
  }
  return best;
}

void UI_Menu_Weapons::Init() {
  if (inited) return;
  const PM_Info* c = PM::Catalog();
  // inited stays false here, so the next opening tries again.
  if (!c) return;
  PDM& d = DataManager<PDM>::Data();
  std::vector<const ItemData*> order;
  // Spaces and items already listed are dropped, so the three passes below give weapons first,
  // then upgrades, both in catalogue order, and last whatever the order list left out.
  auto add = [&order](const ItemData* item) {
    if (item && !item->isSpace && std::find(order.begin(), order.end(), item) == order.end())
      order.push_back(item);
  };
  for (const auto& ref : c->itemDataOrder())
    if (ref && ref->isWeapon) add(ref.get());
  for (const auto& ref : c->itemDataOrder())
    if (ref && !ref->isWeapon) add(ref.get());
  if (c->itemDataList())
    for (const auto& ref : c->itemDataList()->itemDatas) add(ref.get());

  const std::string prefab = TemplateOr(c->uI_Menu_Weapons_Item_Prefab(), "UI_Menu_Weapons_Item");
  const int cols = std::max(1, columns);
  // Rounds up, so 10 items in 4 columns make 3 rows.
  const int rows = (static_cast<int>(order.size()) + cols - 1) / cols;
  for (size_t i = 0; i < order.size(); ++i) {
    af::GameObject* go =
        _ContentTransform ? af::Instantiate(prefab, &_ContentTransform->transform()) : nullptr;
    if (!go) continue;
    go->name = "arsenal/" + std::string(af::content::EnumName(order[i]->itemID));
    const int row = static_cast<int>(i) / cols, col = static_cast<int>(i) % cols;
    // The grid is centred on the anchored position zero: of 10 items in 4 columns, index 5 falls
    // in row 1, column 1, at x = (1 - 1.5) * 250 = -125 and y = 0. A failed instantiation leaves
    // its cell empty, as the position comes from the index in the order.
    af::RectTransform::Of(*go).anchoredPosition =
        af::Vec2((static_cast<float>(col) - (cols - 1) * 0.5f) * cellSize.x,
                 ((rows - 1) * 0.5f - static_cast<float>(row)) * cellSize.y);
    auto* entry = go->GetComponent<UI_Menu_Weapons_Item>();
    if (!entry) continue;
    entry->SetInfo(order[i], d.GetItemSaveData(order[i]->itemID));
    itemsList.push_back(entry);
  }
  UpdateItems();
  UpdateButtons();
  inited = true;
}

void UI_Menu_Weapons::Open(bool open) {
  if (!open) {
    ShowPanel(_CG, false);
    return;
  }
  Init();
  StartRoutine(OpenAnimation());
}

af::Routine UI_Menu_Weapons::OpenAnimation() {
  if (_CG) {
    _CG->alpha = 1.0f;
    // Touches are caught, but the controls stay dead until the pop from 0.8 to full size ends, 0.1
    // seconds later.
    _CG->interactable = false;
    _CG->blocksRaycasts = true;
  }
  af::Transform* axis = AxisTransform;
  co_await af::Animate(0.1f, [axis](float t) {
    const float s = 0.8f + 0.2f * t;
    if (axis) axis->localScale = af::Vec3(s, s, 1.0f);
  });
  if (_CG) _CG->interactable = true;
}

void UI_Menu_Weapons::UpdateButtons() {
  const int gems = DataManager<PDM>::Data().gems;
  auto look = [&](af::Image* image, int price) {
    if (!image) return;
    const bool ok = gems >= price;
    // A missing sprite leaves the image's current one in place; the colour is set either way.
    if (ok ? ButtonActiveSprite : ButtonInActiveSprite)
      image->sprite = ok ? ButtonActiveSprite : ButtonInActiveSprite;
    image->color = ok ? ButtonActiveColor : ButtonInActiveColor;
  };
  look(Get10ButtonImage, kPrice10);
  look(Get25ButtonImage, kPrice25);
  if (_UI_Alert_50) _UI_Alert_50->Show(gems >= kPrice10);
  if (_UI_Alert_100) _UI_Alert_100->Show(gems >= kPrice25);
}

void UI_Menu_Weapons::UpdateItems() {
  for (UI_Menu_Weapons_Item* e : itemsList) e->UpdateInfo();
}

UI_Menu_Weapons_Item* UI_Menu_Weapons::EntryOf(const ItemData* itemData) const {
  for (UI_Menu_Weapons_Item* e : itemsList)
    if (e->itemData == itemData) return e;
  return nullptr;
}

void UI_Menu_Weapons::UpdateItem(const ItemData* itemData) {
  if (UI_Menu_Weapons_Item* e = EntryOf(itemData)) {
    e->UpdateInfo();
    e->PopAnim();
  }
}

// The first purchase gives the authored list as it is, whatever the count. Later ones draw from
// the opened items with repeats allowed, so one item can come up several times; with none opened
// the result is empty.
std::vector<const ItemData*> UI_Menu_Weapons::GetNewItemsList(int count) const {
  const PDM& d = DataManager<PDM>::Data();
  if (!d.buyWeaponsButtonUsed) return firstBuyWeaponItems;
  std::vector<const ItemData*> pool;
  if (const PM_Info* c = PM::Catalog(); c && c->itemDataList())
    for (const auto& ref : c->itemDataList()->itemDatas) {
      const ItemData* item = ref.get();
      if (!item || item->isSpace) continue;
      for (const auto& s : d.itemSaveDatas)
        if (s.itemID == item->itemID && s.opened) {
          pool.push_back(item);
          break;
        }
    }
  std::vector<const ItemData*> out;
  if (pool.empty()) return out;
  for (int i = 0; i < count; ++i)
    out.push_back(pool[static_cast<size_t>(af::Random::Range(0, static_cast<int>(pool.size())))]);
  return out;
}

void UI_Menu_Weapons::Get10ButtonClick() {
  Buy(kCount10, kPrice10, Get10ButtonImage);
}

void UI_Menu_Weapons::Get25ButtonClick() {
  Buy(kCount25, kPrice25, Get25ButtonImage);
}

void UI_Menu_Weapons::Buy(int count, int price, af::Image* button) {
  UI_GemManager* gems = UI_GemManager::Instance();
  // Without a gem manager nothing can be paid, so the purchase ends like one with too few gems.
  const bool paid = gems ? gems->SpendGems(price) : false;
  if (!paid) {
    if (auto* popups = UI_Popups::Instance()) popups->NonEnoughGems();
    return;
  }
  // Picked before buyWeaponsButtonUsed is set below, because GetNewItemsList reads that flag to
  // recognise the first purchase.
  const std::vector<const ItemData*> items = GetNewItemsList(count);
  const PM_Info* c = PM::Catalog();
  const std::string prefab =
      c ? TemplateOr(c->uI_Arsenal_Item(), "UI_Arsenal_Item") : "UI_Arsenal_Item";
  const af::Vec2 start = button ? CanvasCentre(button->gameObject()) : af::Vec2(540.0f, 400.0f);
  for (const ItemData* item : items) {
    UI_Menu_Weapons_Item* entry = EntryOf(item);
    af::GameObject* go = flyLayer ? af::Instantiate(prefab, &flyLayer->transform()) : nullptr;
    auto* fly = go ? go->GetComponent<UI_Arsenal_Item>() : nullptr;
    if (!fly) {
      // Nothing to fly: the copy counts at once.
      if (auto* s = DataManager<PDM>::Data().GetItemSaveData(item->itemID)) s->itemCount += 1;
      UpdateItem(item);
      continue;
    }
    auto& r = af::RectTransform::Of(*go);
    AnchorAtCanvasOrigin(r);
    r.anchoredPosition = start;
    // Counted up before Init hands the copy its target; CopyArrived takes it off again.
    ++inFlight_;
    fly->Init(item, entry ? &entry->gameObject().transform() : nullptr);
  }
  DataManager<PDM>::Data().buyWeaponsButtonUsed = true;
  if (count == kCount25)
    if (auto* mask = UI_TutorialMask::Instance()) {
      mask->Hide(TutorialMaskType::weapons_Buy);
      mask->Show(TutorialMaskType::glock_click);
    }
}
