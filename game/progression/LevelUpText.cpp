#include "game/progression/LevelUpText.h"

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void LevelUpText::Show() {
  StopAllRoutines();
  StartRoutine(ShowAnim());
}

void LevelUpText::Hide() {
  StopAllRoutines();
  if (text) text->color.a = 0.0f;
}

af::Routine LevelUpText::ShowAnim() {
  af::Progress p{0.2f};
  for (;;) {
    p.Step(af::Time::unscaledDeltaTime());
    const float s = 2.0f - p.t;  // lands from double size
    if (rt) rt->transform().localScale = af::Vec3(s, s, 1.0f);
    if (text) text->color.a = p.t;
    if (p.done()) break;
    co_await af::NextFrame();
  }
}
