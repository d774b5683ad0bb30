/*
 * Runs the defeat screen as a timed sequence and settles its two ways out. Show dresses the screen
 * by the record's reviveUsed flag and starts Defeat, which waits, reveals the screen and, while
 * the revive is unspent, brings the give-up button in late. Continue and Revive change the record
 * before handing over to GameManager, and share left_ so that only the first exit counts. A
 * refused revive press leads to a sound, the refusal line and a shake.
 */
#include "game/menus/UI_EndLevel_Defeated.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Aim_Controller.h"
#include "game/currencies/UI_RedGemManager.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/UI_ButtonPulse.h"
#include "game/menus/UI_Tween.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
PDM& Record() {
  return DataManager<PDM>::Data();
}
}  // namespace

void UI_EndLevel_Defeated::Show() {
  const bool spent = Record().reviveUsed;
  if (OfferText) OfferText->text = spent ? offerSpent : offer;
  if (OfferImage) OfferImage->color = spent ? InActiveColor : af::Color{};
  if (spent) {
    ui_tween::SetShown(ReviveButtonCG, false);
    if (ContinueButton) ContinueButton->localScale = af::Vec3(1.0f);
    ui_tween::SetShown(ContinueButtonCG, true);
  } else if (ContinueButton) {
    // Hidden and not interactable until Defeat has grown it in, so the revive stands alone at
    // first.
    ContinueButton->localScale = af::Vec3(0.0f);
    if (ContinueButtonCG) ContinueButtonCG->interactable = false;
  }
  StartRoutine(Defeat());
}

af::Routine UI_EndLevel_Defeated::Defeat() {
  co_await af::WaitRealtime(2.0f);
  AudioManager::PlayClip(AudioType::defeated);
  if (auto* aim = Aim_Controller::Instance()) aim->canClick = false;
  ui_tween::SetShown(canvasGroup, true);
  shown = true;
  // With the revive spent, Show has already put the give-up button up, so nothing is left to time.
  if (Record().reviveUsed) co_return;

  if (auto* gems = UI_RedGemManager::Instance()) {
    gems->UpdateGems();
    gems->Show();
  }
  // The same test as in Revive: 10 gems are enough, 9 are not.
  reviveAffordable = Record().redGems > kRevivePrice - 1;
  if (reviveAffordable) {
    co_await af::WaitRealtime(1.0f);
  } else if (ReviveButtonImage) {
    ReviveButtonImage->sprite = InActiveSprite;
    ReviveButtonImage->color = InActiveColor;
  }

  if (ContinueButtonCG) ContinueButtonCG->alpha = 1.0f;
  co_await ui_tween::Scale(ContinueButton, 0.0f, 1.0f, 0.3f, true);
  ui_tween::SetShown(ContinueButtonCG, true);
  if (ContinueButtonAnimator) ContinueButtonAnimator->SetEnabled(true);
}

void UI_EndLevel_Defeated::Continue() {
  if (left_) return;
  left_ = true;
  Record().redGems += kGiveUpReward;
  GameManager::Required().DefeatAndGoMainMenu();
}

bool UI_EndLevel_Defeated::Revive() {
  PDM& d = Record();
  if (left_ || d.redGems <= kRevivePrice - 1 || d.reviveUsed) return false;
  left_ = true;
  d.reviveUsed = true;
  d.characterHP = 1.0f;
  d.redGems -= kRevivePrice;
  if (auto* gems = UI_RedGemManager::Instance()) gems->UpdateGems();
  GameManager::Required().LoseLifeAndContinue();
  return true;
}

void UI_EndLevel_Defeated::ReviveButtonClick() {
  // A press after either exit also gets false from Revive, but left_ keeps it from counting as a
  // refusal.
  if (Revive() || left_) return;
  ++refusals;
  AudioManager::PlayClip(AudioType::time_not_ready);
  if (RefusalCG) {
    StopRoutine(refusal_);
    refusal_ = StartRoutine(ShowRefusal());
  }
  if (!ReviveButtonImage) return;
  af::RectTransform& rt = ReviveButtonImage->rectTransform();
  // The rest position is read only when no shake is running; read in mid-shake, it would be an
  // offset one and the button would drift with repeated presses.
  if (!shake_) shakeHome_ = rt.anchoredPosition;
  StopRoutine(shake_);
  shake_ = StartRoutine(Shake(&rt));
}

af::Routine UI_EndLevel_Defeated::Shake(af::RectTransform* target) {
  // A short side-to-side "no", in real time.
  for (float t = 0.0f; t < 0.35f; t += af::Time::unscaledDeltaTime()) {
    // The swing fades in a straight line: at 0.175 s k is 0.5, so it reaches at most 14 units.
    const float k = 1.0f - t / 0.35f;
    target->anchoredPosition = shakeHome_ + af::Vec2(28.0f * k * std::sin(t * 60.0f), 0.0f);
    co_await af::NextFrame();
  }
  target->anchoredPosition = shakeHome_;
  // An empty handle tells the next press that the button is at rest.
  shake_ = {};
}

af::Routine UI_EndLevel_Defeated::ShowRefusal() {
  RefusalCG->alpha = 1.0f;
  co_await ui_tween::Scale(&RefusalCG->transform(), 0.6f, 1.0f, 0.12f, true);
  co_await af::WaitRealtime(1.2f);
  co_await ui_tween::Fade(RefusalCG, 1.0f, 0.0f, 0.3f, true);
}
