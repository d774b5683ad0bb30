/*
 * Each frame tests whether a living enemy's position, projected to the canvas, lies within a
 * padded slot, then moves the group's alpha a step towards faded or full. Without a strip or a
 * camera it fades back to full.
 */
#include "game/combat/UI_WeaponsFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/world/Unit.h"

void UI_WeaponsFade::Update() {
  const UI_Weapons* strip = UI_Weapons::Instance();
  const af::Camera* cam = af::Camera::main();
  covering = false;
  if (strip && cam)
    for (const Unit* enemy : Aim_Controller::LivingEnemies()) {
      const af::Vec3 s = cam->WorldToScreenPoint(enemy->transform().position());
      const af::Vec2 at = af::Screen::ScreenToCanvas({s.x, s.y});
      for (const UI_Weapon* slot : strip->weapons) {
        if (!slot || !slot->rt || !slot->gameObject().activeInHierarchy()) continue;
        const af::Rect r = slot->rt->canvasRect();
        if (at.x > r.min().x - padding && at.x < r.max().x + padding &&
            at.y > r.min().y - padding && at.y < r.max().y + padding)
          covering = true;
      }
      if (covering) break;
    }
  if (!group) return;
  const float target = covering ? fadedAlpha : 1.0f;
  // The full way takes fadeSeconds: 0.65 in 0.15 s is about 0.072 a frame at 60 fps. Unscaled time
  // keeps the fade independent of the game's time scale, and the floor avoids dividing by zero.
  const float step =
      af::Time::unscaledDeltaTime() * (1.0f - fadedAlpha) / std::max(fadeSeconds, 1e-3f);
  group->alpha = group->alpha < target ? std::min(target, group->alpha + step)
                                       : std::max(target, group->alpha - step);
}
