/*
 * Runs one ultimate's button: its charges, the countdown of a used effect and the recharge after
 * it. UpdateInfo picks the look and countdown that fit the saved state, and Click spends a charge
 * and starts EffectCountdown. From there each routine hands over to the next, so one countdown
 * runs at a time. Charges and recharge time live in the player record, the effect's remaining time
 * on the button. SetInfo must run before Click, as it sets the effect's length.
 */
#include "game/ultimates/UI_Ultimate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/ultimates/UI_UltimateManager.h"

using DataManagement::DataManager;
using DataManagement::PDM;
using DataManagement::UltimateData;

namespace {

void Show(af::Image* image, bool on) {
  if (image) image->SetEnabled(on);
}

void Fill(af::Image* image, float amount) {
  if (image) image->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace

// Points into the player record, so writes through it change the saved data; null when the item
// has no entry there.
UltimateData* UI_Ultimate::ultimateData() const {
  for (UltimateData& u : DataManager<PDM>::Data().ultimateDatas)
    if (u.itemID == itemID) return &u;
  return nullptr;
}

// An item without a case gets the buff length, so a new ultimate with another length needs its own
// case.
float UI_Ultimate::EffectSeconds(ItemID id) {
  switch (id) {
    case ItemID::granade:
    case ItemID::pig:
    case ItemID::dagger:
    case ItemID::dynamite:
      return 2.0f;
    case ItemID::shield:
      return UI_UltimateManager::kShieldSeconds;
    default:
      return UI_UltimateManager::kBuffSeconds;
  }
}

// Time moves only once shooting has started and until the level ends; a missing GameManager does
// not stop it, a missing UI_Weapons does.
bool UI_Ultimate::CountdownsRun() {
  const UI_Weapons* weapons = UI_Weapons::Instance();
  const GameManager* gm = GameManager::Instance();
  return weapons && weapons->shootingStarted && !(gm && gm->levelEnded);
}

void UI_Ultimate::SetInfo() {
  const PM* pm = PM::Instance();
  const ItemData* item = pm && pm->Data ? pm->Data->GetItemData(itemID) : nullptr;
  if (_IconImage && item) _IconImage->sprite = ContentSprite({item->ultimateSprite}, 0);
  SetCountText();
  activeMaxCooldown = EffectSeconds(itemID);
  UpdateInfo();
}

void UI_Ultimate::SetCountText() {
  const UltimateData* d = ultimateData();
  if (_CountText && d) _CountText->text = std::to_string(d->readyButtonsCount);
  // The number is hidden for an item with room for fewer than two charges, where the button's look
  // already tells ready from empty.
  if (_TextCG) _TextCG->alpha = d && d->count >= 2 ? 1.0f : 0.0f;
}

// Leaves look_ and the second overlay to the caller, since a full button and one still charging
// its second share this look.
void UI_Ultimate::ShowReady(bool shining) {
  if (_BackgroundImage) {
    _BackgroundImage->material = shining ? _BackgroundMaterial : nullptr;
    _BackgroundImage->color = af::Color{};
  }
  if (_IconImage) _IconImage->color = af::Color{};
  Show(_BackgroundActiveCooldownImage, false);
  Show(_BackgroundNotActiveCooldownImage, false);
}

void UI_Ultimate::ShowEmpty() {
  if (_BackgroundImage) {
    _BackgroundImage->material = nullptr;
    _BackgroundImage->color = kGrey;
  }
  if (_IconImage) _IconImage->color = kGrey;
  Show(_BackgroundActiveCooldownImage, false);
  Show(_BackgroundNotActiveCooldownImage, true);
  Show(_BackgroundNotActiveCooldown2Image, false);
  const UltimateData* d = ultimateData();
  Fill(_BackgroundNotActiveCooldownImage,
       d ? d->cooldown / UI_UltimateManager::kRechargeSeconds : 1.0f);
  look_ = Look::empty;
}

void UI_Ultimate::ShowEffect() {
  if (_BackgroundImage) {
    _BackgroundImage->material = nullptr;
    _BackgroundImage->color = kGrey;
  }
  if (_IconImage) _IconImage->color = kGrey;
  Show(_BackgroundActiveCooldownImage, true);
  Fill(_BackgroundActiveCooldownImage,
       activeMaxCooldown > 0.0f ? activeCooldown / activeMaxCooldown : 0.0f);
  Show(_BackgroundNotActiveCooldownImage, true);
  Fill(_BackgroundNotActiveCooldownImage, 1.0f);
  Show(_BackgroundNotActiveCooldown2Image, false);
  look_ = Look::effect;
}

void UI_Ultimate::UpdateInfo() {
  // Stopped first, as two countdowns over the same cooldown would drain it twice as fast.
  StopAllRoutines();
  const UltimateData* d = ultimateData();
  if (!d) return;
  const bool live = gameObject().activeInHierarchy();
  if (activeCooldown > 0.0f) {
    ShowEffect();
    if (live) StartRoutine(EffectCountdown());
  } else if (d->readyButtonsCount > 0 && d->cooldown <= 0.0f) {
    ShowReady(true);
    Show(_BackgroundNotActiveCooldown2Image, false);
    look_ = Look::ready;
  } else if (d->readyButtonsCount > 0) {
    ShowReady(true);
    Show(_BackgroundNotActiveCooldown2Image, true);
    Fill(_BackgroundNotActiveCooldown2Image, d->cooldown / UI_UltimateManager::kRechargeSeconds);
    look_ = Look::readySecondCharging;
    if (live) StartRoutine(SecondChargeCountdown());
  } else {
    ShowEmpty();
    if (live) StartRoutine(RechargeCountdown());
  }
}

void UI_Ultimate::Click() {
  UltimateData* d = ultimateData();
  UI_UltimateManager* manager = UI_UltimateManager::Instance();
  if (!d || d->readyButtonsCount <= 0 || !manager || !manager->UseUltimate(this)) {
    AudioManager::PlayClip(AudioType::time_not_ready);
    return;
  }
  // Looked up again in case using the ultimate changed the list the first pointer came from.
  d = ultimateData();
  if (!d) return;
  d->readyButtonsCount -= 1;
  SetCountText();
  // Spending the last charge sets a full recharge, replacing whatever time a second charge had
  // left. It does not drain until the effect ends, since EffectCountdown runs alone.
  if (d->readyButtonsCount == 0) d->cooldown = UI_UltimateManager::kRechargeSeconds;
  activeCooldown = activeMaxCooldown;
  StopAllRoutines();
  ShowEffect();
  if (gameObject().activeInHierarchy()) StartRoutine(EffectCountdown());
}

af::Routine UI_Ultimate::EffectCountdown() {
  // Each countdown counts the frames after it started, not the one it started in.
  while (activeCooldown > 0.0f) {
    co_await af::NextFrame();
    if (CountdownsRun()) {
      activeCooldown = std::max(0.0f, activeCooldown - af::Time::deltaTime());
      Fill(_BackgroundActiveCooldownImage, activeCooldown / activeMaxCooldown);
    }
  }
  Show(_BackgroundActiveCooldownImage, false);
  const UltimateData* d = ultimateData();
  if (!d) co_return;
  if (d->readyButtonsCount <= 0) {
    ShowEmpty();
    StartRoutine(RechargeCountdown());
    co_return;
  }
  ShowReady(true);
  if (d->readyButtonsCount < d->count) {
    Show(_BackgroundNotActiveCooldown2Image, true);
    Fill(_BackgroundNotActiveCooldown2Image, d->cooldown / UI_UltimateManager::kRechargeSeconds);
    look_ = Look::readySecondCharging;
    StartRoutine(SecondChargeCountdown());
  } else {
    look_ = Look::ready;
  }
}

af::Routine UI_Ultimate::DrainCooldown(af::Image* fill) {
  for (;;) {
    UltimateData* d = ultimateData();
    // A cooldown already at 0 ends this at once, and so does a missing record, which is why
    // callers look the record up themselves before adding a charge.
    if (!d || d->cooldown <= 0.0f) co_return;
    co_await af::NextFrame();
    // Fetched again after the wait, since the record may have changed during the frame.
    d = ultimateData();
    if (!d) co_return;
    if (CountdownsRun()) {
      d->cooldown -= af::Time::deltaTime();
      Fill(fill, d->cooldown / UI_UltimateManager::kRechargeSeconds);
    }
  }
}

af::Routine UI_Ultimate::RechargeCountdown() {
  co_await DrainCooldown(_BackgroundNotActiveCooldownImage);
  UltimateData* d = ultimateData();
  if (!d) co_return;
  d->readyButtonsCount += 1;
  SetCountText();
  ShowReady(true);
  Show(_BackgroundNotActiveCooldown2Image, false);
  look_ = Look::ready;
  // With a count of 2, the first charge returns as 1, the cooldown starts over at its full length
  // and the second routine brings it to 2.
  if (d->readyButtonsCount < d->count) {
    d->cooldown = UI_UltimateManager::kRechargeSeconds;
    Show(_BackgroundNotActiveCooldown2Image, true);
    Fill(_BackgroundNotActiveCooldown2Image, 1.0f);
    look_ = Look::readySecondCharging;
    StartRoutine(SecondChargeCountdown());
  }
}

af::Routine UI_Ultimate::SecondChargeCountdown() {
  co_await DrainCooldown(_BackgroundNotActiveCooldown2Image);
  UltimateData* d = ultimateData();
  if (!d) co_return;
  d->readyButtonsCount += 1;
  SetCountText();
  // A charge was ready all along, so only the second overlay has to go.
  Show(_BackgroundNotActiveCooldown2Image, false);
  look_ = Look::ready;
}

void UI_Ultimate::Update() {
  // The shine sweeps across a ready button; the shared material carries its place.
  if (!_ShineImage) return;
  // ShowReady sets the material and the grey looks clear it, so its presence marks a ready button.
  const bool shining = _BackgroundImage && _BackgroundImage->material;
  _ShineImage->SetEnabled(shining);
  if (!shining) return;
  const float s = _BackgroundImage->material->GetFloat("_ShineLocation");
  // The alpha follows half a sine wave: 0 at either end of the sweep and 0.55 at s = 0.5.
  _ShineImage->color.a = 0.55f * std::sin(3.14159265f * std::clamp(s, 0.0f, 1.0f));
}
