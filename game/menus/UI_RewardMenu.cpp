/*
 * Rolls a chest's rewards, credits them to the player record and presents them. Open pays
 * everything out before the animation starts, so the payment does not depend on the panel being
 * watched to its end. PayOut credits the item copies itself but only returns the gem amounts,
 * which Open then adds. Opening either flies a chest in and opens it or, without a starting point,
 * just fades the panel in; Closing fades it out. Both run in routine_, so starting one stops the
 * other.
 */
#include "game/menus/UI_RewardMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Progress.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Tools.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/currencies/UI_GemManager.h"
#include "game/currencies/UI_RedGemManager.h"
#include "game/feedback/AudioManager.h"
#include "game/menus/CanvasPoint.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_Reward_Item.h"
#include "game/menus/UI_Tab.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/UI_TutorialMask.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
void Fade(af::CanvasGroup* g, float a) {
  if (g) g->alpha = a;
}
void Touches(af::CanvasGroup* g, bool on) {
  if (!g) return;
  g->interactable = on;
  g->blocksRaycasts = on;
}
}  // namespace

void UI_RewardMenu::Awake() {
  ShowPanel(_CG, false);
}

// The bound grows from 12 at level 0 to 24 from level 20 on: level 1 gives 12.6, so 13 draws, and
// level 10 gives 18. The small subtraction keeps a rounding error just above a whole number from
// adding a draw.
int UI_RewardMenu::ItemDraws(int level) {
  const float f = std::clamp(static_cast<float>(level) / 20.0f, 0.0f, 1.0f);
  // Draws while the index is below the bound: a fractional bound counts the next whole draw.
  return static_cast<int>(std::ceil(12.0f + 12.0f * f - 1e-4f));
}

// Item copies come only after the first arsenal purchase and only from opened items; without them
// the result is just the two gem entries.
std::vector<RewardItemInfo> UI_RewardMenu::PayOut() {
  PDM& d = DataManager<PDM>::Data();
  const float f = std::clamp(static_cast<float>(d.level) / 20.0f, 0.0f, 1.0f);
  std::vector<RewardItemInfo> rewards;
  const PM_Info* catalog = PM::Catalog();
  if (d.buyWeaponsButtonUsed && catalog && catalog->itemDataList()) {
    std::vector<const ItemData*> pool;
    for (const auto& ref : catalog->itemDataList()->itemDatas) {
      const ItemData* item = ref.get();
      if (!item || item->isSpace) continue;
      if (const auto* s = d.GetItemSaveData(item->itemID); s && s->opened) pool.push_back(item);
    }
    if (!pool.empty()) {
      const int draws = ItemDraws(d.level);
      for (int i = 0; i < draws; ++i) {
        const ItemData* item =
            pool[static_cast<size_t>(af::Random::Range(0, static_cast<int>(pool.size())))];
        // Repeated draws of an item raise one entry's count, so an item appears once in the list.
        auto it = std::find_if(rewards.begin(), rewards.end(),
                               [item](const RewardItemInfo& r) { return r.itemData == item; });
        if (it == rewards.end())
          rewards.emplace_back(RewardItemType::weapon, item, 1);
        else
          it->count += 1;
      }
      // Runs before the gem entries are added, as it needs an item in each entry.
      for (const RewardItemInfo& r : rewards)
        if (auto* s = d.GetItemSaveData(r.itemData->itemID)) s->itemCount += r.count;
    }
  }
  // At level 10 this is 150 plus up to 10 gems; the red gems below round to 3 or 4.
  rewards.emplace_back(RewardItemType::gem,
                       Tools::RoundToInt(100.0f + 100.0f * f + af::Random::Range(0.0f, 10.0f)));
  rewards.emplace_back(RewardItemType::redGem, Tools::RoundToInt(af::Random::Range(3.0f, 4.0f)));
  return rewards;
}

void UI_RewardMenu::Open(af::Transform* chestStartPoint) {
  if (auto* mask = UI_TutorialMask::Instance()) mask->Hide(TutorialMaskType::chest);
  lastRewards = PayOut();
  PDM& d = DataManager<PDM>::Data();
  for (const RewardItemInfo& r : lastRewards) {
    if (r.rewardItemType == RewardItemType::gem) {
      // Without a manager the amount goes straight into the record.
      if (auto* gems = UI_GemManager::Instance())
        gems->AddGems(r.count);
      else
        d.gems += r.count;
    } else if (r.rewardItemType == RewardItemType::redGem) {
      if (auto* red = UI_RedGemManager::Instance())
        red->AddGems(r.count);
      else
        d.redGems += r.count;
    }
  }
  // The copies are already credited, so arsenal entries built earlier must be redrawn.
  if (auto* weapons = UI_Menu_Weapons::Instance()) weapons->UpdateItems();
  ShowRewards(lastRewards);
  openedState = true;
  StopRoutine(routine_);
  // Only the position is handed on, so the routine keeps no pointer to the starting chest.
  const af::Vec2 start =
      chestStartPoint ? CanvasCentre(chestStartPoint->gameObject()) : af::Vec2(0);
  routine_ = StartRoutine(Opening(chestStartPoint != nullptr, start));
  if (_UI_Tab_Weapons) _UI_Tab_Weapons->CheckAlert();
}

void UI_RewardMenu::ShowRewards(const std::vector<RewardItemInfo>& rewards) {
  if (!_ContentTransform) return;
  af::GameObject& content = _ContentTransform->gameObject();
  // The child list shrinks with each immediate destruction, hence the copy.
  for (af::GameObject* child : std::vector<af::GameObject*>(content.children()))
    af::DestroyImmediate(child);
  const PM_Info* catalog = PM::Catalog();
  const std::string prefab = catalog && !catalog->uI_Reward_Item_Prefab().empty()
                                 ? catalog->uI_Reward_Item_Prefab().name
                                 : "UI_Reward_Item";
  const int n = static_cast<int>(rewards.size());
  const int cols = std::max(1, columns);
  const int rows = (n + cols - 1) / cols;
  for (int i = 0; i < n; ++i) {
    af::GameObject* go = af::Instantiate(prefab, &content.transform());
    if (!go) continue;
    const int row = i / cols, col = i % cols;
    // A short last row is centred by its own length: 6 rewards in 4 columns put the last two half
    // a cell left and right of the middle.
    const int inRow = std::min(cols, n - row * cols);
    auto& r = af::RectTransform::Of(*go);
    r.anchoredPosition = af::Vec2((static_cast<float>(col) - (inRow - 1) * 0.5f) * cellSize.x,
                                  ((rows - 1) * 0.5f - static_cast<float>(row)) * cellSize.y);
    if (auto* view = go->GetComponent<UI_Reward_Item>()) view->UpdateInfo(rewards[i]);
  }
}

af::Routine UI_RewardMenu::Opening(bool fromChest, af::Vec2 start) {
  if (!fromChest) {
    Fade(_RewardCG, 1.0f);
    Touches(_RewardCG, true);
    Fade(_ChestCG, 0.0f);
    Fade(_ChestBGCG, 0.0f);
    Touches(_ChestBGCG, false);
    if (_CG) {
      _CG->blocksRaycasts = true;
      _CG->interactable = false;
    }
    co_await af::Animate(0.1f, [this](float t) { Fade(_CG, t); });
    if (_CG) _CG->interactable = true;
    co_return;
  }
  if (chestImage) chestImage->sprite = chestClosedSprite;
  Fade(_RewardCG, 0.0f);
  Touches(_RewardCG, false);
  Fade(_ChestCG, 1.0f);
  Fade(_ChestBGCG, 1.0f);
  Touches(_ChestBGCG, true);
  // The panel catches touches from the start but accepts none until the rewards have faded in,
  // about 1.4 seconds later: 0.3 for the flight, 1.0 for the pause and 0.1 for the fade.
  if (_CG) {
    _CG->blocksRaycasts = true;
    _CG->interactable = false;
  }
  // Without an end point the chest stays where it starts and only its scale changes.
  const af::Vec2 end =
      _ChestPointTransform ? CanvasCentre(_ChestPointTransform->gameObject()) : start;
  af::RectTransform* chest = _ChestTransform;
  auto place = [chest](af::Vec2 p, float s) {
    if (!chest) return;
    chest->anchoredPosition = p;
    chest->transform().localScale = af::Vec3(s, s, 1.0f);
  };
  place(start, kChestScale);
  co_await af::Animate(0.3f, [&, this](float t) {
    Fade(_CG, t);
    place(start + (end - start) * t, kChestScale + kChestGrow * t);
  });
  AudioManager::PlayClip(AudioType::chest_give);
  if (chestImage) chestImage->sprite = chestOpenedSprite;
  if (_fx_chest) _fx_chest->Play();
  co_await af::WaitSeconds(1.0f);
  AudioManager::PlayClip(AudioType::chest_opening);
  if (_fx_reward) _fx_reward->Play();
  co_await af::Animate(0.1f, [this](float t) {
    Fade(_RewardCG, t);
    Fade(_ChestBGCG, 1.0f - t);
  });
  Touches(_ChestBGCG, false);
  if (_CG) _CG->interactable = true;
  Touches(_RewardCG, true);
}

void UI_RewardMenu::Close() {
  // A repeated call would otherwise restart the fade and ask for the tutorial mask again.
  if (!openedState) return;
  if (auto* mask = UI_TutorialMask::Instance()) mask->Show(TutorialMaskType::weapons_Tab);
  openedState = false;
  StopRoutine(routine_);
  routine_ = StartRoutine(Closing());
}

af::Routine UI_RewardMenu::Closing() {
  Touches(_CG, false);
  // Starts from the current alpha, since Close may interrupt the opening: from 0.6 the fade is at
  // 0.3 halfway.
  const float from = _CG ? _CG->alpha : 0.0f;
  co_await af::Animate(0.1f, [this, from](float t) { Fade(_CG, from * (1.0f - t)); });
  ShowPanel(_CG, false);
}
