/*
 * Carries one reward from its chest to its place on screen and pays it there. Spawn fills in the
 * reward, lists the flight and starts Fly, which ends in Pay. CreditInFlight can book listed gems
 * and items early when the game saves, and the paid_ and credited_ flags keep the two paths from
 * booking the same reward twice.
 */
#include "game/pickables/PickableFly.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/WorldPoint.h"
#include "game/backpack/InventoryTab.h"
#include "game/combat/Character_Controller.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_GemManager.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/PickablesManager.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
// The flights of the scene, so a save moment can credit them before they land.
std::vector<PickableFly*>& InFlight() {
  // Holds plain pointers that own nothing; OnDestroy takes a flight out again.
  static std::vector<PickableFly*> flights;
  return flights;
}
}  // namespace

std::string PickableFly::TemplateFor(PickableRewardType kind) {
  switch (kind) {
    case PickableRewardType::item:
    case PickableRewardType::space:
      return "PickableItem";
    case PickableRewardType::coins:
      return "PickableCoin";
    case PickableRewardType::gem:
      return "PickableGem";
    case PickableRewardType::life:
      return "PickableLife";
    case PickableRewardType::key:
      // The key's template can be named in the content data, with "Key" as the fallback.
      if (const PM* pm = PM::Instance(); pm && pm->Data && !pm->Data->keyPrefab().empty())
        return pm->Data->keyPrefab().name;
      return "Key";
    case PickableRewardType::none:
      break;
  }
  return {};
}

PickableFly* PickableFly::Spawn(PickableRewardType kind, af::Vec3 at, int amount,
                                const DataManagement::LevelItemSaveData& item) {
  const std::string name = TemplateFor(kind);
  // Tested before anything is counted, so a kind without a template adds no coins in the air and
  // no spawn count.
  if (name.empty() || !af::FindTemplate(name)) return nullptr;
  af::GameObject* go = af::Instantiate(name, nullptr, at);
  PickableFly* fly = go ? go->GetComponent<PickableFly>() : nullptr;
  if (!fly) return nullptr;
  fly->kind = kind;
  fly->amount = amount;
  fly->item = item;
  // The coins are on their way: a continue after a lost life credits them at once.
  if (kind == PickableRewardType::coins)
    if (UI_CoinManager* coins = UI_CoinManager::Instance()) coins->AddCoinsAir(amount);
  // Reads kind and item, so it has to follow the assignments above.
  fly->Dress();
  InFlight().push_back(fly);
  PickablesManager::CountSpawned(kind);
  fly->StartRoutine(fly->Fly());
  return fly;
}

void PickableFly::Dress() {
  if (kind != PickableRewardType::item && kind != PickableRewardType::space) return;
  const PM* pm = PM::Instance();
  const ItemData* data = pm && pm->Data ? pm->Data->GetItemData(item.itemID) : nullptr;
  if (!data) return;
  if (icon) {
    icon->sprite = ContentSprite(data->iconSprites, item.itemLevel);
    if (icon->sprite) {
      const af::Vec2 s = icon->sprite->worldSize();
      // Fits the larger side to iconSize: a 2 by 1 sprite with iconSize 0.8 gets k = 0.4 and shows
      // as 0.8 by 0.4. The tiny floor avoids dividing by zero for an empty sprite.
      const float k = iconSize / std::max({s.x, s.y, 1e-4f});
      icon->transform().localScale = af::Vec3(k, k, 1.0f);
    }
  }
  if (plate) {
    // Space is tested first, so an item flagged as both gets the space plate.
    const char* art = data->isSpace    ? "backpack/item_bg_space.svg"
                      : data->isWeapon ? "backpack/item_bg_weapon.svg"
                                       : "backpack/item_bg_normal.svg";
    plate->sprite = af::Art::LoadSprite(art, 256.0f, 0.5f);
  }
  if (maxTag) maxTag->SetActive(!data->isSpace && item.itemLevel >= pm->Data->itemMaxLevel());
}

af::Transform* PickableFly::Target() const {
  switch (kind) {
    case PickableRewardType::coins:
      if (const UI_CoinManager* coins = UI_CoinManager::Instance()) return coins->Point;
      return nullptr;
    case PickableRewardType::gem:
      if (const UI_GemManager* gems = UI_GemManager::Instance()) return gems->Point;
      return nullptr;
    case PickableRewardType::item:
    case PickableRewardType::space:
      if (InventoryTab* tab = InventoryTab::Instance())
        return tab->panel ? tab->panel : &tab->transform();
      return nullptr;
    case PickableRewardType::key:
    case PickableRewardType::life:
      if (Character_Controller* ch = Character_Controller::Instance()) return &ch->transform();
      return nullptr;
    case PickableRewardType::none:
      break;
  }
  return nullptr;
}

// Without this CreditInFlight would walk over a pointer to a destroyed flight.
void PickableFly::OnDestroy() {
  std::erase(InFlight(), this);
}

// A gem flight of 30 is booked here at once; when it lands, Pay skips Credit and just plays the
// sound and counts it. A repeated call skips flights already marked, so saving twice adds nothing.
// Coins, keys and lives are passed over.
void PickableFly::CreditInFlight(PDM& d, bool levelPart) {
  for (PickableFly* fly : InFlight()) {
    if (fly->paid_ || fly->credited_) continue;
    const bool item =
        fly->kind == PickableRewardType::item || fly->kind == PickableRewardType::space;
    if (fly->kind == PickableRewardType::gem || (item && levelPart)) {
      fly->Credit(d);
      fly->credited_ = true;
    }
  }
}

void PickableFly::Credit(PDM& d) {
  switch (kind) {
    case PickableRewardType::coins:
      if (UI_CoinManager* coins = UI_CoinManager::Instance()) {
        coins->EarnCoins(amount);
      } else if (const GameManager* gm = GameManager::Instance(); !gm || !gm->victory) {
        d.coins += amount;
      }
      break;
    case PickableRewardType::gem:
      if (UI_GemManager* gems = UI_GemManager::Instance())
        gems->AddGems(amount);
      else
        d.gems += amount;
      break;
    case PickableRewardType::item:
      // newAvailableItems holds an id once, while newItems below takes every copy with its level.
      // Space items enter at the next case and so skip the first list.
      if (std::find(d.newAvailableItems.begin(), d.newAvailableItems.end(), item.itemID) ==
          d.newAvailableItems.end())
        d.newAvailableItems.push_back(item.itemID);
      [[fallthrough]];
    case PickableRewardType::space:
      d.newItems.push_back(item);
      break;
    case PickableRewardType::key:
    case PickableRewardType::life:
    case PickableRewardType::none:
      break;
  }
}

void PickableFly::Pay() {
  if (paid_) return;
  // Set before crediting, so a CreditInFlight reached from inside Credit passes this flight over.
  paid_ = true;
  if (!credited_) Credit(DataManager<PDM>::Data());
  switch (kind) {
    case PickableRewardType::coins:
      AudioManager::PlayClip(AudioType::coin);
      break;
    case PickableRewardType::item:
    case PickableRewardType::space:
      AudioManager::PlayClip(AudioType::chest_give);
      break;
    case PickableRewardType::gem:
    case PickableRewardType::key:
    case PickableRewardType::life:
      AudioManager::PlayClip(AudioType::pop);
      break;
    case PickableRewardType::none:
      break;
  }
  // Counts arrivals, so a reward credited early is still counted here, once.
  PickablesManager::CountCollected(kind);
}

af::Routine PickableFly::Fly() {
  const af::Vec3 start = transform().position();
  const af::Vec3 size = transform().localScale;
  // Starts from nothing; the real size was read just before, as the pop and the flight both scale
  // from it.
  transform().localScale = af::Vec3(0.0f);
  af::Progress pop{kPopTime};
  while (!pop.done()) {
    co_await af::NextFrame();
    pop.Step(af::Time::deltaTime());
    // A little overshoot, so it reads as springing out.
    const float k = pop.t < 0.7f ? pop.t / 0.7f * 1.15f : 1.15f - 0.15f * (pop.t - 0.7f) / 0.3f;
    // k climbs to 1.15 at t = 0.7 and settles back to 1 at t = 1, so the hover starts at the true
    // size.
    transform().localScale = size * k;
    transform().SetPosition(start + af::Vec3(0.0f, 0.7f * pop.t, 0.0f));
  }
  co_await af::WaitSeconds(kHoverTime);
  af::Transform* target = Target();
  // The target may be destroyed during the flight, so it is held through a Ref that is tested
  // before each use. With no target the flight is skipped and the reward is paid where it hovers.
  af::Ref<af::GameObject> targetObject(target ? &target->gameObject() : nullptr);
  if (targetObject) {
    if (kind == PickableRewardType::key) AudioManager::PlayClip(AudioType::whoosh);
    const af::Vec3 from = transform().position();
    af::Progress p{kFlightTime};
    for (;;) {
      // Unscaled time lets a flight under way land even while game time is slowed or stopped.
      p.Step(af::Time::unscaledDeltaTime());
      // Leaving the loop still leads to Pay, so losing the target does not lose the reward.
      if (!targetObject) break;
      // Worked out again every frame to follow a moving target; the reward keeps its own depth.
      const af::Vec3 to = af::WorldPositionOf(targetObject->transform(), from.z);
      const float e = p.t * p.t;  // eases in: it leaves slowly and arrives fast
      // Halfway through the time e is 0.25: a quarter of the way there, at 0.875 of its size.
      transform().SetPosition(from + (to - from) * e);
      transform().localScale = size * (1.0f - 0.5f * e);
      // Tested after the move, so the last step puts it right on the target at half size.
      if (p.done()) break;
      co_await af::NextFrame();
    }
  }
  Pay();
  af::Destroy(&gameObject());
}
