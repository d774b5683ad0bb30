/*
 * Runs the digging hint through waiting, showing and gone, driven by Update. Waiting ends when the
 * battle runs and the first touch is made; showing fades the group in, keeps the mark and the hand
 * on the rock, then fades out and switches the object off. Once gone, it stays gone.
 */
#include "game/combat/UI_DigHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/UI_TouchManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void UI_DigHint::Start() {
  if (group) {
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
  }
  if (DataManager<PDM>::Data().tutorialDigShown) state_ = State::gone;
}

bool UI_DigHint::Target(af::Vec2& out) const {
  const MainAnchor* anchor = MainAnchor::Instance();
  const af::Camera* cam = af::Camera::main();
  if (!anchor || !anchor->checkerCollder || !cam) return false;
  const af::BoxCollider& box = *anchor->checkerCollder;
  const af::Vec3 s = cam->WorldToScreenPoint(box.transform().position() + box.center);
  out = af::Screen::ScreenToCanvas({s.x, s.y});
  return true;
}

void UI_DigHint::Update() {
  if (state_ == State::gone) return;
  const GameManager* gm = GameManager::Instance();
  const MainAnchor* anchor = MainAnchor::Instance();
  const float anchorY = anchor ? anchor->transform().position().y : 0.0f;
  if (state_ == State::waiting) {
    const UI_TouchManager* touch = UI_TouchManager::Instance();
    if (!gm || !gm->battleStarted || gm->levelEnded || (touch && !touch->firstTouchIsDone)) return;
    state_ = State::showing;
    anchorAtShow_ = anchorY;
    // Recorded as the hint begins, so one that is cut short counts as shown.
    DataManager<PDM>::Data().tutorialDigShown = true;
  }
  const float dt = af::Time::deltaTime();
  shownFor_ += dt;
  // leaving_ is not cleared again, so the fade-out cannot turn back. Depth is measured from the
  // anchor's height when the hint began: from 10 down to 6 is 4 units.
  if (shownFor_ >= seconds || anchorAtShow_ - anchorY >= depth || (gm && gm->levelEnded))
    leaving_ = true;
  // With a fade of 0.3, a frame of 0.03 seconds moves alpha by 0.1; a fade of 0 finishes in one
  // frame.
  const float step = fade > 0.0f ? dt / fade : 1.0f;
  alpha_ = std::clamp(alpha_ + (leaving_ ? -step : step), 0.0f, 1.0f);
  if (group) group->alpha = alpha_;
  if (leaving_ && alpha_ <= 0.0f) {
    state_ = State::gone;
    gameObject().SetActive(false);
    return;
  }
  af::Vec2 at;
  if (!Target(at)) return;
  if (mark) mark->anchoredPosition = at;
  // A tap on the rock: the fingertip dips onto it and lifts again.
  const float t = static_cast<float>(af::Time::time());
  // The hand stays 20 to 60 units below the mark.
  if (hand)
    hand->anchoredPosition = at - af::Vec2(0.0f, 20.0f + 40.0f * std::abs(std::sin(t * 4.0f)));
}
