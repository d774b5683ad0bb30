/*
 * Flies one copy from its starting place to a target in three stages, burst, drift and homing, and
 * books it only at the end. Init sets the item and target before starting the coroutine that does
 * all of this. The record's count goes up on arrival, so until then the copy exists only as this
 * object.
 */
#include "game/menus/UI_Arsenal_Item.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/feedback/AudioManager.h"
#include "game/menus/CanvasPoint.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

namespace {
// Uniform inside the unit circle.
af::Vec2 InsideUnitCircle() {
  // Draws points in the square until one falls inside the circle, which keeps the spread even;
  // about 79 percent of draws are accepted.
  for (;;) {
    const af::Vec2 p(af::Random::Range(-1.0f, 1.0f), af::Random::Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}
}  // namespace

void UI_Arsenal_Item::Init(const ItemData* data, af::Transform* to) {
  itemData = data;
  target = to;
  if (_image && data) _image->sprite = ContentSprite(data->iconSmallSprites, 0);
  StartRoutine(Fly());
}

af::Routine UI_Arsenal_Item::Fly() {
  af::RectTransform* rt = _rt;
  if (!rt) co_return;
  const af::Vec2 start = rt->anchoredPosition;
  const af::Vec2 burst = start + InsideUnitCircle() * 300.0f;
  co_await af::Animate(af::Random::Range(0.2f, 0.5f), [rt, start, burst](float t) {
    rt->anchoredPosition = start + (burst - start) * t;
  });
  af::Vec2 dir = InsideUnitCircle();
  const float sign = af::Random::value() < 0.5f ? 1.0f : -1.0f;
  const float drift = af::Random::Range(0.3f, 0.5f);
  for (float waited = 0.0f; waited < drift;) {
    const float dt = af::Time::deltaTime();
    waited += dt;
    rt->anchoredPosition += dir * 100.0f * dt;
    // Turns the heading by one degree per second, clockwise when sign is 1, while the copy moves
    // at 100 units per second.
    const float a = -sign * dt * 3.14159265f / 180.0f;
    dir = af::Vec2(dir.x * std::cos(a) - dir.y * std::sin(a),
                   dir.x * std::sin(a) + dir.y * std::cos(a));
    co_await af::NextFrame();
  }
  const af::Vec2 from = rt->anchoredPosition;
  // The target's centre is read only now, after the drift, and stays fixed for the 0.3 second
  // flight. With no target the copy waits where it is and is still counted.
  const af::Vec2 to = target ? CanvasCentre(target->gameObject()) : from;
  co_await af::Animate(0.3f,
                       [rt, from, to](float t) { rt->anchoredPosition = from + (to - from) * t; });
  if (itemData)
    if (auto* s = DataManagement::DataManager<DataManagement::PDM>::Data().GetItemSaveData(
            itemData->itemID))
      s->itemCount += 1;
  // Runs after the count is raised, so whatever the refresh reads from the record already includes
  // this copy.
  if (auto* weapons = UI_Menu_Weapons::Instance()) {
    weapons->CopyArrived();
    weapons->UpdateItem(itemData);
  }
  AudioManager::PlayClip(AudioType::pop);
  af::Destroy(&gameObject());
}
