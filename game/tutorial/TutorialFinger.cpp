#include "game/tutorial/TutorialFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

bool ToCanvas(const af::Transform* t, af::Vec2& out) {
  const af::Camera* cam = af::Camera::main();
  if (!t || !cam || !t->gameObject().activeInHierarchy()) return false;
  const af::Vec3 s = cam->WorldToScreenPoint(t->position());
  out = af::Screen::ScreenToCanvas({s.x, s.y});
  return true;
}

float Smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void TutorialFinger::Point(af::Transform* fromTransform, af::Transform* toTransform) {
  from = fromTransform;
  to = toTransform;
}

bool TutorialFinger::Ends(af::Vec2& start, af::Vec2& end) const {
  return ToCanvas(from, start) && ToCanvas(to, end);
}

void TutorialFinger::Update() {
  af::Vec2 a, b;
  const bool ok = Ends(a, b);
  // A slide, a short rest on the cell, then again from the item.
  const float u = static_cast<float>(std::fmod(af::Time::unscaledTime(), double(period))) / period;
  const float slide = std::clamp(u / 0.7f, 0.0f, 1.0f);
  if (hand) hand->anchoredPosition = a + (b - a) * Smooth(slide);
  if (image) image->color.a = ok ? std::clamp((1.0f - u) * 6.0f, 0.0f, 1.0f) : 0.0f;
  if (target) {
    af::RectTransform::Of(target->gameObject()).anchoredPosition = b;
    target->color.a = ok ? 0.55f + 0.45f * std::sin(6.2832f * u) : 0.0f;
  }
}

void TutorialTapFinger::Start() {
  if (hand) base = hand->anchoredPosition;
}

void TutorialTapFinger::Update() {
  const float t = static_cast<float>(af::Time::unscaledTime());
  if (hand) hand->anchoredPosition = base + af::Vec2(0.0f, 30.0f * std::abs(std::sin(t * 4.0f)));
}
