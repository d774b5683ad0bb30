/*
 * Animates the tutorial's hands on the canvas from the positions of objects in the world.
 * TutorialFinger::Point stores transforms, and Update converts them again each frame, so the hand
 * follows items and cells that move or disappear. Ends finds the path of the hand, while Marks and
 * MarkFor place one glowing image over each cell to be taken. TutorialTapFinger only bobs around
 * the place its hand had at Start.
 */
#include "game/tutorial/TutorialFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// Without a main camera it returns false and leaves `out` as it was.
bool ToCanvas(af::Vec3 world, af::Vec2& out) {
  const af::Camera* cam = af::Camera::main();
  if (!cam) return false;
  const af::Vec3 s = cam->WorldToScreenPoint(world);
  out = af::Screen::ScreenToCanvas({s.x, s.y});
  return true;
}

bool Shown(const af::Transform* t) {
  return t && t->gameObject().activeInHierarchy();
}

// Eases in and out: 0, 0.5 and 1 map to themselves, while 0.25 gives 0.0625 * 2.5, about 0.16. The
// input must lie within 0 to 1.
float Smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void TutorialFinger::Point(af::Transform* fromTransform, af::Transform* toTransform) {
  Point(fromTransform, nullptr, toTransform, 0.0f, 1.0f);
}

void TutorialFinger::Point(af::Transform* item, af::Transform* itemGrip, af::Transform* cell,
                           float floatAbove, float scaleHeld, std::vector<af::Transform*> cells) {
  from = item;
  grip = itemGrip;
  to = cell;
  lift = floatAbove;
  heldScale = scaleHeld;
  taken = std::move(cells);
  if (taken.empty() && cell) taken.push_back(cell);
}

bool TutorialFinger::Ends(af::Vec2& start, af::Vec2& end) const {
  if (!Shown(from) || !Shown(to)) return false;
  // A held item sits `lift` above the finger at `heldScale`; its grip must end on the cell.
  af::Vec3 offset(0.0f, lift, 0.0f);
  // The grip's distance is measured at the item's present scale, then converted to the held scale.
  // With lift 1, the grip 0.5 to the left at scale 1 and a held scale of 2, the offset is (-1, 1);
  // for a cell at (3, 4) the finger ends at (4, 3).
  if (grip) {
    const float scale = std::max(std::abs(from->lossyScale().x), 1e-4f);
    offset += (grip->position() - from->position()) * (heldScale / scale);
  }
  const af::Vec3 cell = to->position();
  return ToCanvas(from->position(), start) &&
         ToCanvas({cell.x - offset.x, cell.y - offset.y, cell.z}, end);
}

bool TutorialFinger::Target(af::Vec2& at) const {
  return Shown(from) && Shown(to) && ToCanvas(to->position(), at);
}

std::vector<af::Vec2> TutorialFinger::Marks() const {
  std::vector<af::Vec2> out;
  if (!Shown(from) || !Shown(to)) return out;
  for (const af::Transform* t : taken) {
    af::Vec2 at;
    if (t && ToCanvas(t->position(), at)) out.push_back(at);
  }
  return out;
}

// Grows the list on demand and keeps it, so copies are reused in later lessons. Index 0 is the
// original mark. Returns null when there is no original to copy.
af::Image* TutorialFinger::MarkFor(size_t i) {
  if (!target) return nullptr;
  if (marks_.empty()) marks_.push_back(target);
  while (marks_.size() <= i) {
    af::GameObject& first = target->gameObject();
    af::GameObject* go = gameObject().scene().CreateGameObject(
        first.name,
        first.transform().parent() ? &first.transform().parent()->gameObject() : nullptr);
    auto& r = af::RectTransform::Of(*go);
    const auto& fr = af::RectTransform::Of(first);
    r.anchorMin = fr.anchorMin;
    r.anchorMax = fr.anchorMax;
    r.sizeDelta = fr.sizeDelta;
    auto* image = go->AddComponent<af::Image>();
    image->sprite = target->sprite;
    image->raycastTarget = false;
    // Under the hand, beside the first mark.
    go->SetSiblingIndex(first.GetSiblingIndex() + 1);
    marks_.push_back(image);
  }
  return marks_[i];
}

void TutorialFinger::Update() {
  af::Vec2 a, b, cell;
  const bool ok = Ends(a, b) && Target(cell);
  // A slide, a short rest on the cell, then again from the item.
  const float u = static_cast<float>(std::fmod(af::Time::unscaledTime(), double(period))) / period;
  // The slide takes the first 70% of the period, 1.12 of 1.6 seconds; the hand rests for the
  // remainder.
  const float slide = std::clamp(u / 0.7f, 0.0f, 1.0f);
  if (hand) hand->anchoredPosition = a + (b - a) * Smooth(slide);
  // The hand fades over the last sixth of the period, which hides its jump back to the start: at u
  // = 0.95 its alpha is 0.3.
  if (image) image->color.a = ok ? std::clamp((1.0f - u) * 6.0f, 0.0f, 1.0f) : 0.0f;
  const std::vector<af::Vec2> cells = ok ? Marks() : std::vector<af::Vec2>{};
  const float glow = 0.55f + 0.45f * std::sin(6.2832f * u);
  // Runs over the longer of the two lists, so marks left from a larger item are made transparent.
  for (size_t i = 0; i < std::max(cells.size(), marks_.size()); ++i) {
    af::Image* mark = MarkFor(i);
    if (!mark) break;
    if (i < cells.size()) af::RectTransform::Of(mark->gameObject()).anchoredPosition = cells[i];
    mark->color.a = i < cells.size() ? glow : 0.0f;
  }
  // Before MarkFor first runs, the original mark is not in the list and the loop cannot hide it.
  if (cells.empty() && target) target->color.a = 0.0f;
}

void TutorialTapFinger::Start() {
  // Update rewrites the position from this base, so a hand moved after Start returns here on the
  // next frame.
  if (hand) base = hand->anchoredPosition;
}

void TutorialTapFinger::Update() {
  const float t = static_cast<float>(af::Time::unscaledTime());
  if (hand) hand->anchoredPosition = base + af::Vec2(0.0f, 30.0f * std::abs(std::sin(t * 4.0f)));
}
