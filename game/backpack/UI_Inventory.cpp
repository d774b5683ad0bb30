/*
 * Fills the info card of an item and keeps the start and reroll buttons in step with the coins,
 * the grid and the lesson. While enabled it listens to coin and grid changes, and each event
 * recomputes one button from scratch. ShowInfo writes the texts and starts the pop animation,
 * which HideInfo stops. A separate handler explains a refused reroll when the player taps the
 * inactive button.
 */
#include "game/backpack/UI_Inventory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/backpack/GridController.h"
#include "game/backpack/NewItemsManager.h"
#include "game/common/Tools.h"
#include "game/content/ContentSprites.h"
#include "game/content/GunPellets.h"
#include "game/content/ItemData.h"
#include "game/content/WeaponInfo.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_Popups.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/Tutorial_Game.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

std::string F(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}
// Rounds up, with a small tolerance for floating point: a product that should be 96 but comes out
// a hair above it still shows 96, not 97.
std::string Up(double v) {
  return std::to_string(static_cast<long long>(std::ceil(v - 1e-9)));
}

// Characters a line of the card's description holds at its font size.
constexpr size_t kDescriptionWidth = 38;

std::string Gold(const std::string& s) {
  return "<color=#FFDF75>" + s + "</color>";
}

// A null sprite keeps the picture already shown, while colour and interactivity are set anyway.
void Look(af::Image* image, af::Button* button, const af::SpritePtr& sprite, af::Color color,
          bool interactable) {
  if (image) {
    if (sprite) image->sprite = sprite;
    image->color = color;
  }
  if (button) button->interactable = interactable;
}

}  // namespace

// Level counts from 0, and most values double with each level through p: extraDamage at level 3
// has p = 8 and shows 8 * 7 = 56%. An item without a case gives an empty text.
std::string UI_Inventory::ValueText(const ItemData& d, int level) {
  const double p = std::pow(2.0, level);
  switch (d.itemID) {
    case ItemID::glock:
    case ItemID::shotgun:
    case ItemID::machinegun:
    case ItemID::uzi: {
      const WeaponInfo* w = d.weaponInfo.get();
      // A reloading time of zero or less has no rate, and the check keeps it out of the division
      // below.
      if (!w || w->basicReloadingTime() <= 0.0f) return "";
      const int pellets = PelletsPerShot(w->weapon().name);
      return "Damage per second: " +
             Gold(Up(p * w->basicDamage() * pellets / w->basicReloadingTime()));
    }
    case ItemID::clip:
      return "Clip count: " + Gold("+" + F(p, 0));
    case ItemID::extraDamage:
      return "Damage: +" + Gold(F(p * 100 * 0.07, 0) + "%");
    case ItemID::double_shot_chance:
      return "Chance: " + Gold(F(p * 100 * 0.06, 0) + "%");
    case ItemID::granade:
      return "Damage: " + Gold(Up(p * 50));
    // Grows by 1.6 a level instead of doubling: level 2 gives 2.56 * 37.5 = 96 damage and a count
    // of 3.
    case ItemID::axe:
      return "Damage: " + Gold(Up(std::pow(1.6, level) * 37.5)) +
             "   Count: " + Gold(std::to_string(level + 1)) + " ";
    case ItemID::drill: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", p * 5);
      return "Damage: " + Gold(buf);
    }
    case ItemID::pig:
      return "Extra gold multiplier: " + Gold(F(p * 100 * 0.5, 0) + "%");
    case ItemID::shield:
      return "Armor: +" + Gold(F(p * 20, 0));
    case ItemID::lifesteal:
      return "Lifesteal: <color=#FFDF75>" + Up(p) + " HP </color>";
    case ItemID::dagger:
      return "Damage: " + Gold(Up(p * 300)) + "   Count: " + Gold(std::to_string(level + 1)) + " ";
    case ItemID::dynamite:
      return "Damage: " + Gold(Up(std::pow(1.8, level) * 200));
    case ItemID::saw:
      return "Damage: " + Gold(Up(std::pow(1.8, level) * 32));
    default:
      return "";
  }
}

void UI_Inventory::ShowInfo(const ItemData* itemData, int level) {
  if (!itemData) return;
  const PDM& d = DataManager<PDM>::Data();
  // During the lesson of the first level the card is left as it is.
  if (d.level == 0 && !d.tutorialGameShown && Tutorial_Game::Instance()) return;
  if (itemData->isSpace) {
    HideInfo();
    return;
  }
  if (InfoIcon && !itemData->iconSmallSprites.empty())
    InfoIcon->sprite = ContentSprite(itemData->iconSmallSprites, level, 100.0f, 1.0f);
  if (titleText) titleText->text = itemData->text_title + " " + std::to_string(level + 1);
  if (descriptionText)
    descriptionText->text = Tools::WrapWords(itemData->text_description, kDescriptionWidth);
  if (valueText) valueText->text = ValueText(*itemData, level);
  if (infoCG) infoCG->alpha = 1.0f;
  // The old animation is stopped first, or two routines would set the scale at once when items are
  // tapped quickly. An inactive object shows the card without the pop.
  StopRoutine(popIn_);
  if (gameObject().activeInHierarchy()) popIn_ = StartRoutine(PopIn());
}

// Takes 0.1 s of game time: the scale rises from 0.85 to 1.05 in the first 80% and settles to 1 in
// the rest. The two formulas meet at 1.05, so there is no jump. The end test follows the
// assignment, so the last scale set is exactly 1.
af::Routine UI_Inventory::PopIn() {
  float t = 0.0f;
  for (;;) {
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.1f);
    const float s = t < 0.8f ? 0.85f + 0.2f * (t / 0.8f) : 1.05f - 0.05f * ((t - 0.8f) / 0.2f);
    if (InfoTransform) InfoTransform->localScale = af::Vec3(s, s, 1.0f);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
}

void UI_Inventory::HideInfo() {
  StopRoutine(popIn_);
  if (infoCG) infoCG->alpha = 0.0f;
}

// Having exactly the price is enough. A lesson lock disables the button however many coins there
// are.
void UI_Inventory::UpdateRerollButton() {
  const NewItemsManager* nim = NewItemsManager::Instance();
  const int cost = nim ? nim->GetRerollCost() : 0;
  const bool inactive = DataManager<PDM>::Data().coins < cost || Tutorial_Game::LocksReroll();
  if (inactive)
    Look(RerollButtonImage, RerollButton, ButtonInActiveSprite, ButtonColorInactive, false);
  else
    Look(RerollButtonImage, RerollButton, RerollButtonActiveSprite, ButtonColorActive, true);
}

// The state is taken at the press because a successful reroll can disable the button before the
// click handler runs; without this, that click would count as refused.
void UI_RerollRefusal::OnPointerDown(af::PointerEventData& /*e*/) {
  refusedAtPress_ = button && !button->IsInteractable();
}

// The flag is cleared before the checks, so one press serves one click at most. The button must be
// refused both at the press and now.
void UI_RerollRefusal::OnPointerClick(af::PointerEventData& /*e*/) {
  const NewItemsManager* nim = NewItemsManager::Instance();
  const bool refused = refusedAtPress_;
  refusedAtPress_ = false;
  if (!refused || !button || button->IsInteractable() || !nim || Tutorial_Game::StageRuns()) return;
  // The button can also be inactive for reasons other than coins; the message is shown only when
  // coins are short.
  if (DataManager<PDM>::Data().coins < nim->GetRerollCost())
    if (UI_Popups* popups = UI_Popups::Instance()) popups->NonEnoughCoins();
}

// Needs both a grid that allows the battle and no lesson lock; without a grid the button stays
// inactive.
void UI_Inventory::UpdateStartButton() {
  const GridController* grid = GridController::Instance();
  const bool ok = grid && grid->CanStartBattle() && !Tutorial_Game::LocksStart();
  if (ok)
    Look(StartButtonImage, StartButton, StartButtonActiveSprite, ButtonColorActive, true);
  else
    Look(StartButtonImage, StartButton, ButtonInActiveSprite, ButtonColorInactive, false);
}

void UI_Inventory::Hide() {
  HideInfo();
  if (screenCG) {
    screenCG->alpha = 0.0f;
    screenCG->interactable = false;
    screenCG->blocksRaycasts = false;
  }
  gameObject().SetActive(false);
}

// The listeners capture `this`, so their handles are kept for OnDisable to remove. A manager that
// does not exist yet at this moment is not listened to until the next enable.
void UI_Inventory::OnEnable() {
  if (UI_CoinManager* coins = UI_CoinManager::Instance())
    coinsListener_ = coins->onUpdateCoins.AddListener([this] { UpdateRerollButton(); });
  if (GridController* grid = GridController::Instance())
    gridListener_ = grid->onGridChanged.AddListener([this] { UpdateStartButton(); });
}

void UI_Inventory::OnDisable() {
  if (UI_CoinManager* coins = UI_CoinManager::Instance())
    coins->onUpdateCoins.RemoveListener(coinsListener_);
  if (GridController* grid = GridController::Instance())
    grid->onGridChanged.RemoveListener(gridListener_);
}
