/*
 * Darkens the screen around one rectangle and records which spotlights are over. Show checks the
 * record and the type's own conditions, then Locate finds the spot, Place lays the dark panels
 * round it and Shrink closes the coloured spot in. A control that cannot be located leaves its
 * type in pending_, and Update calls Show again each frame until it succeeds or time runs out.
 * Hide, also reached through DarknessTouched, marks a spotlight as shown; Show itself does not.
 */
#include "game/tutorial/UI_TutorialMask.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Tools.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

constexpr af::Vec2 kCanvas{1080.0f, 1920.0f};

const TutorialMaskInfo* InfoOf(const std::vector<TutorialMaskInfo>& infos, TutorialMaskType t) {
  for (const TutorialMaskInfo& i : infos)
    if (i.tutorialMaskType == t) return &i;
  return nullptr;
}

}  // namespace

void UI_TutorialMask::Show(TutorialMaskType type) {
  PDM& d = DataManager<PDM>::Data();
  const auto* save = d.GetTutorialMaskSaveData(type);
  const TutorialMaskInfo* info = InfoOf(_tutorialInfos, type);
  if ((save && save->shown) || !info) return;
  // Needs a level above 0 and a first entry still unpicked; the empty test precedes front(), which
  // is undefined on an empty list.
  if (type == TutorialMaskType::chest &&
      !(d.level > 0 && !d.levelChestsPicked.empty() && !d.levelChestsPicked.front()))
    return;
  if (type == TutorialMaskType::weapons_Tab && d.level <= 0) return;

  af::Vec2 centre, size;
  if (!Locate(*info, centre, size)) {
    // Its control is not on the screen yet: it is lit once it shows.
    if (pending_ != static_cast<int>(type)) pendingFor_ = 0.0f;
    pending_ = static_cast<int>(type);
    return;
  }
  current_ = static_cast<int>(type);
  pending_ = -1;
  darkTouches_ = 0;
  Place(centre, size);
  // Scaled up before the mask turns visible, so the spot does not flash at its final size before
  // Shrink takes over.
  if (_spotRectTransform_colored)
    _spotRectTransform_colored->transform().localScale = af::Vec3(20.0f, 20.0f, 1.0f);
  Visible(true);
  StopRoutine(routine_);
  if (gameObject().activeInHierarchy()) routine_ = StartRoutine(Shrink());
}

void UI_TutorialMask::Hide(TutorialMaskType type) {
  auto* save = DataManager<PDM>::Data().GetTutorialMaskSaveData(type);
  if (!save || save->shown) return;
  save->shown = true;
  if (pending_ == static_cast<int>(type)) pending_ = -1;
  // Hiding one that is not up only marks it: it will never come.
  if (current_ != static_cast<int>(type)) return;
  StopRoutine(routine_);
  current_ = -1;
  Visible(false);
}

bool UI_TutorialMask::Locate(const TutorialMaskInfo& info, af::Vec2& centre, af::Vec2& size) const {
  // Canvas units from the bottom-left.
  centre = kCanvas * 0.5f + info.spotPosition;
  size = info.spotSize;
  if (info.target.empty()) return true;
  af::Vec4 e;
  // A box under 4 pixels in either direction counts as not shown.
  if (!findControl || !findControl(info.target, e) || e.z < 4.0f || e.w < 4.0f) return false;
  const af::Vec2 a = af::PortraitToCanvas({e.x, e.y});
  const af::Vec2 b = af::PortraitToCanvas({e.x + e.z, e.y + e.w});
  centre = (a + b) * 0.5f;
  // The abs keeps the size positive even if the conversion flips an axis; 24 adds 12 units on each
  // side, so a 100 by 60 control gets a 124 by 84 spot.
  size = glm::abs(b - a) + af::Vec2(24.0f);
  return true;
}

void UI_TutorialMask::Update() {
  if (current_ >= 0) {
    // The lit control may still be sliding in: the spot stays on it.
    af::Vec2 centre, size;
    if (const TutorialMaskInfo* info = InfoOf(_tutorialInfos, currentType());
        info && !info->target.empty() && Locate(*info, centre, size))
      Place(centre, size);
    return;
  }
  // Reached only with no spot lit: a type left pending while another is up keeps waiting, its time
  // not counted, until that one is hidden.
  if (pending_ < 0) return;
  pendingFor_ += af::Time::unscaledDeltaTime();
  // A control that does not come (another screen was chosen) is not waited for long.
  if (pendingFor_ > 3.0f) {
    pending_ = -1;
    return;
  }
  Show(static_cast<TutorialMaskType>(pending_));
}

void UI_TutorialMask::DarknessTouched() {
  if (current_ < 0 || ++darkTouches_ < 3) return;
  Hide(currentType());
}

void UI_TutorialMask::ShowAfterAnnouncements() {
  // self is a parameter, not a capture: parameters are copied into the coroutine frame, while the
  // temporary lambda's captures would be gone after this statement.
  StartRoutine([](UI_TutorialMask* self) -> af::Routine {
    co_await af::WaitWhile([self] { return self->announcing && self->announcing(); });
    self->Show(TutorialMaskType::chest);
  }(this));
}

bool UI_TutorialMask::SpotRect(af::Vec2& min, af::Vec2& max) const {
  if (current_ < 0 || !_spotRectTransform_raycastTargeted) return false;
  const af::Rect r = _spotRectTransform_raycastTargeted->canvasRect();
  min = r.min();
  max = r.max();
  return true;
}

void UI_TutorialMask::Place(af::Vec2 centre, af::Vec2 size) {
  auto put = [](af::RectTransform* r, af::Vec2 pivot, af::Vec2 at, af::Vec2 s) {
    if (!r) return;
    r->anchorMin = r->anchorMax = {0.0f, 0.0f};
    r->pivot = pivot;
    r->anchoredPosition = at;
    r->sizeDelta = s;
  };
  // Each pivot sits on the edge that touches the spot, so the panels reach outward from it: with
  // centre x 540 and width 200 the left bar ends at 440 and the right one starts at 640.
  const af::Vec2 half = size * 0.5f;
  for (af::RectTransform* spot : {_spotRectTransform_colored, _spotRectTransform_raycastTargeted})
    put(spot, {0.5f, 0.5f}, centre, size);
  const af::Vec2 bar(4000.0f, size.y);
  for (af::RectTransform* left :
       {_leftBlackRectTransform_colored, _leftBlackRectTransform_raycastTargeted})
    put(left, {1.0f, 0.5f}, {centre.x - half.x, centre.y}, bar);
  for (af::RectTransform* right :
       {_rightBlackRectTransform_colored, _rightBlackRectTransform_raycastTargeted})
    put(right, {0.0f, 0.5f}, {centre.x + half.x, centre.y}, bar);
  put(_topBlack, {0.5f, 0.0f}, {centre.x, centre.y + half.y}, {4000.0f, 4000.0f});
  put(_bottomBlack, {0.5f, 1.0f}, {centre.x, centre.y - half.y}, {4000.0f, 4000.0f});
}

void UI_TutorialMask::Visible(bool on) {
  if (!_canvasGroup) return;
  _canvasGroup->alpha = on ? 1.0f : 0.0f;
  _canvasGroup->interactable = on;
  _canvasGroup->blocksRaycasts = on;
}

af::Routine UI_TutorialMask::Shrink() {
  float t = 0.0f;
  while (t < 1.0f) {
    // Unscaled time closes the spot in one second even when the game is paused; the clamp makes
    // the last pass use exactly t = 1.
    t = std::min(1.0f, t + static_cast<float>(af::Time::unscaledDeltaTime()));
    const float s = Tools::HalfSmoothTo(20.0f, 1.0f, t);
    if (_spotRectTransform_colored)
      _spotRectTransform_colored->transform().localScale = af::Vec3(s, s, 1.0f);
    co_await af::NextFrame();
  }
}
