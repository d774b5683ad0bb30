#include "game/feedback/DamageText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/common/Tools.h"

void DamageText::SetInfo(af::Vec2 pos, float damage, DamageType damageType) {
  transform().SetPosition(af::Vec3(pos.x, pos.y, 0.0f));
  if (!damageText) return;
  std::string number = "-";  // appended, not "-" + s: gcc 12 warns falsely on that
  number += Tools::FormatF0(damage);
  switch (damageType) {
    case DamageType::usual:
      damageText->text = number;
      damageText->color = kUsualColor;
      break;
    case DamageType::critical:
      damageText->text = number + "!";
      damageText->characterSize *= kCriticalSizeFactor;
      damageText->color = kRedColor;
      break;
    case DamageType::fromEnemy:
      damageText->text = number;
      damageText->color = kRedColor;
      break;
    case DamageType::blocked:
      damageText->text = "blocked";
      damageText->color = kBlockedColor;
      break;
    case DamageType::subDamage:
      damageText->text = number;
      damageText->color = kWhite;
      break;
    case DamageType::miss:
      damageText->text = "MISS";
      damageText->color = kWhite;
      break;
  }
}

void DamageText::Start() {
  StartRoutine(Play());
}

af::Routine DamageText::Play() {
  af::TextMesh* label = damageText;
  const float baseAlpha = label ? label->color.a : 1.0f;
  af::Transform* self = &transform();
  const af::Vec3 start = self->localPosition;
  co_await animation.Play([=](float rise, float a) {
    self->localPosition = start + af::Vec3(0.0f, rise, 0.0f);
    if (label) label->color.a = baseAlpha * a;
  });
  Destroy();
}

void DamageText::Destroy() {
  af::Destroy(&gameObject());
}
