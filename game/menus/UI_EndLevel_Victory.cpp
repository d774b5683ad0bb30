/*
 * Plays the victory screen as one long routine, Victory, in which every step waits for the one
 * before. Confetti comes first, then the screen and its title, then the unlock panel if
 * NewWeaponUnlockManager has an item to show, and last the continue button. The panel takes its
 * item, its percentages before and after the level and the unlock flag from that manager. Continue
 * sets the next scene in the player record and leaves through GameManager, once.
 */
#include "game/menus/UI_EndLevel_Victory.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Aim_Controller.h"
#include "game/common/Tools.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/flow/GameManager.h"
#include "game/menus/NewWeaponUnlockManager.h"
#include "game/menus/UI_Tween.h"
#include "game/menus/UI_WeaponReveal.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
af::Transform* Of(af::RectTransform* r) {
  return r ? &r->transform() : nullptr;
}
void SetScale(af::RectTransform* r, float scale) {
  if (r) r->transform().localScale = af::Vec3(scale);
}
std::string Percent(float fraction) {
  return std::to_string(Tools::RoundToInt(fraction * 100.0f)) + "%";
}
}  // namespace

float UI_EndLevel_Victory::TitleScale(float c) {
  // Grows past full size and settles back: c 0.325 gives 0.55, c from 0.65 up to 0.8 holds 1.1, c
  // 0.9 gives about 1.03 and c 1 gives 1.
  if (c < 0.8f) return std::clamp(c / 0.65f, 0.0f, 1.0f) * 1.1f;
  return 1.1f - 0.1f * std::clamp((c - 0.65f) / 0.35f, 0.0f, 1.0f);
}

void UI_EndLevel_Victory::Show() {
  StartRoutine(Victory());
}

af::Routine UI_EndLevel_Victory::Victory() {
  // Shrunk and disabled up front, so the level cannot be left before the sequence has ended.
  SetScale(ContinueButtonRT, 0.0f);
  if (ContinueButton) ContinueButton->interactable = false;
  if (_confetti1) _confetti1->Play();
  co_await af::WaitSeconds(0.1f);
  if (_confetti2) _confetti2->Play();
  co_await af::WaitRealtime(2.5f);

  if (auto* aim = Aim_Controller::Instance()) aim->canClick = false;
  ui_tween::SetShown(canvasGroup, true);
  shown = true;

  // Title pop.
  for (float t = 0.0f;;) {
    const float c = Tools::HalfSmoothTo(0.0f, 1.0f, t);
    SetScale(VictoryImage, TitleScale(c));
    if (t >= 1.0f) break;
    co_await af::NextFrame();
    // Dividing by 0.4 makes the pop last 0.4 seconds.
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.4f);
  }

  const NewWeaponUnlockManager* unlocks = NewWeaponUnlockManager::Instance();
  // Without a manager or a next item the target is null, and a short pause takes the place of the
  // whole panel.
  const ItemData* target = unlocks && unlocks->newWeaponUnlockInfo
                               ? unlocks->newWeaponUnlockInfo->itemData.get()
                               : nullptr;
  if (!target) {
    co_await af::WaitSeconds(0.3f);
  } else {
    const af::SpritePtr icon = ContentSprite(target->iconSmallSprites, 0);
    if (NewWeaponImage) NewWeaponImage->sprite = icon;
    if (NewWeaponImage2) NewWeaponImage2->sprite = icon;
    if (NewWeaponTitle) NewWeaponTitle->text = target->text_title;
    const Wording& words = target->isWeapon ? weaponWording : upgradeWording;
    if (NewWeaponHeaderText) NewWeaponHeaderText->text = words.header;
    if (NewWeaponUnlockedWord) NewWeaponUnlockedWord->text = words.unlocked;
    co_await af::WaitSeconds(0.25f);

    const float from = unlocks->currentPercent, to = unlocks->nextPercent;
    // The bar and the text start at the old progress before the panel becomes visible, so it never
    // grows in with stale values.
    if (NewImageProgress) NewImageProgress->fillAmount = std::clamp(from, 0.0f, 1.0f);
    if (NewWeaponPercentText) NewWeaponPercentText->text = Percent(from);

    // The title makes room; the unlock panel grows in.
    for (float t = 0.0f;;) {
      const float c = Tools::HalfSmoothTo(0.0f, 1.0f, t);
      if (VictoryImage) VictoryImage->anchoredPosition = {0.0f, kTitleY + kTitleRise * c};
      SetScale(NewWeaponRT, t);
      if (NewWeaponCG) NewWeaponCG->alpha = t;
      if (t >= 1.0f) break;
      co_await af::NextFrame();
      // Twice the frame time: the panel takes half a second.
      t = std::min(1.0f, t + af::Time::deltaTime() * 2.0f);
    }
    // The fill runs from before this level to after it.
    for (float t = 0.0f;;) {
      // From 0.2 to 0.6, for example, the halfway point is 0.4 and reads 40%.
      const float v = from + (to - from) * t;
      if (NewImageProgress) NewImageProgress->fillAmount = std::clamp(v, 0.0f, 1.0f);
      if (NewWeaponPercentText) NewWeaponPercentText->text = Percent(v);
      if (t >= 1.0f) break;
      co_await af::NextFrame();
      t = std::min(1.0f, t + af::Time::deltaTime());
    }

    // The percentage gives way to the banner, whose lines appear one after the other because each
    // tween is awaited.
    if (unlocks->openIfWin) {
      if (NewWeaponPercentText) NewWeaponPercentText->gameObject().SetActive(false);
      if (NewWeaponAnimator) NewWeaponAnimator->SetTrigger("Play");
      co_await ui_tween::Fade(NewWeaponUnlockedCG, 0.0f, 1.0f, 0.2f, false);
      co_await af::WaitSeconds(0.1f);
      co_await ui_tween::Scale(Of(NewWeaponUnlockedText1), 0.0f, 1.0f, 0.2f, false);
      co_await af::WaitSeconds(0.1f);
      co_await ui_tween::Scale(Of(NewWeaponUnlockedText2), 0.0f, 1.0f, 0.2f, false);
    }
    co_await af::WaitSeconds(0.3f);
  }

  co_await ui_tween::Scale(Of(ContinueButtonRT), 0.0f, 1.0f, 0.15f, false);
  // Enabled only after the growth has finished; continueReady then reports that presses count.
  if (ContinueButton) ContinueButton->interactable = true;
  continueReady = true;
}

void UI_EndLevel_Victory::Continue() {
  // A second press must not finish the level twice.
  if (left_) return;
  left_ = true;
  DataManager<PDM>::Data().nextScene = 1;
  GameManager::Required().VictoryAndQuit();
}
