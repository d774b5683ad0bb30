/*
 * Turns an announcement type into a caption, colour and optional icon, then floats it upwards,
 * fades it and destroys the object. SetInfo has to come before the animation starts, because Play
 * reads the colours' alpha, the position and the speed once and works from those values. The icon
 * stays as the template has it unless a type hides or replaces it.
 */
#include "game/feedback/FX_InfoText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/content/PM.h"

namespace {
constexpr std::string_view kArtFolder = "art/";
}

// Types that set no colour, such as key, lucky and wow, keep the one the label already has.
// Without a label only the position is set, and the icon is left alone.
void FX_InfoText::SetInfo(af::Vec2 pos, const std::string& s, FX_InfoTextType infoTextType) {
  transform().SetPosition(af::Vec3(pos.x, pos.y, 0.0f));
  if (!damageText) return;
  switch (infoTextType) {
    case FX_InfoTextType::damage:
      damageText->text = "-" + s;
      damageText->color = kDamageColor;
      speed = kFastSpeed;
      HideIcon();
      break;
    case FX_InfoTextType::coin:
    case FX_InfoTextType::rewardCoins:
      damageText->text = "+" + s;
      damageText->color = kWhite;
      break;
    case FX_InfoTextType::newItem:
      damageText->text = "NEW ITEM!";
      Centre();
      damageText->color = kWhite;
      break;
    case FX_InfoTextType::doubleShot:
      damageText->text = "DOUBLE SHOT!";
      // The label is sized in world units, so the font size is converted: 3.12 * 0.1 = 0.312.
      damageText->characterSize = kDoubleShotFontSize * kWorldUnitsPerFontSize;
      damageText->color = kWhite;
      HideIcon();
      break;
    case FX_InfoTextType::ricochet:
      damageText->text = "RICOCHET!";
      damageText->color = kWhite;
      HideIcon();
      break;
    case FX_InfoTextType::key:
      damageText->text = "KEY!";
      Centre();
      break;
    case FX_InfoTextType::lucky:
      damageText->text = "LUCKY!";
      Centre();
      break;
    case FX_InfoTextType::gem:
      damageText->text = "+" + s;
      damageText->color = kWhite;
      if (const PM* pm = PM::Instance(); pm && pm->Data) SetIcon(pm->Data->gemSprite().path);
      break;
    case FX_InfoTextType::life:
      damageText->text = "+1";
      damageText->color = kWhite;
      if (const PM* pm = PM::Instance(); pm && pm->Data) SetIcon(pm->Data->lifeSprite().path);
      if (coinSprite) coinSprite->transform().localScale = af::Vec3(kLifeIconScale);
      break;
    case FX_InfoTextType::wow:
      damageText->text = "WOW!";
      Centre();
      break;
    case FX_InfoTextType::heal:
      damageText->text = "+" + s;
      damageText->color = kHealColor;
      speed = kFastSpeed;
      HideIcon();
      break;
    case FX_InfoTextType::ultimate:
      damageText->text = s;
      damageText->characterSize = kDoubleShotFontSize * kWorldUnitsPerFontSize;
      damageText->color = kWhite;
      Centre();
      break;
  }
}

// Centres the label on the object's origin and hides the icon, which the caption no longer leaves
// room for. It uses damageText unchecked, relying on SetInfo having returned early when there is
// none.
void FX_InfoText::Centre() {
  damageText->anchor = af::TextAnchor::MiddleCenter;
  damageText->alignment = af::TextAlignment::Center;
  damageText->transform().localPosition = af::Vec3(0.0f);
  HideIcon();
}

void FX_InfoText::HideIcon() {
  if (coinSprite) coinSprite->gameObject().SetActive(false);
}

void FX_InfoText::SetIcon(const std::string& catalogSprite) {
  if (!coinSprite) return;
  // Catalog sprites are paths under the assets folder; the art loader starts at art/.
  std::string_view path = catalogSprite;
  if (path.starts_with(kArtFolder)) path.remove_prefix(kArtFolder.size());
  // The new sprite takes over the old one's pixels per unit, so equal pixel sizes give equal world
  // sizes; 100 applies when there was no sprite. If loading fails, the old sprite stays.
  const float ppu = coinSprite->sprite ? coinSprite->sprite->pixelsPerUnit : 100.0f;
  if (auto sprite = af::Art::LoadSprite(std::string(path), ppu))
    coinSprite->sprite = std::move(sprite);
  else
    af::log::Warning("FX_InfoText: no sprite {}", catalogSprite);
}

void FX_InfoText::Start() {
  StartRoutine(Play());
}

// Offsets and fades are applied to the values captured at the start, not to the previous frame's,
// so nothing accumulates: a label with alpha 0.8 shows 0.4 when the fade is at 0.5. At speed 2 a
// one-second animation ends after half a second.
af::Routine FX_InfoText::Play() {
  af::TextMesh* label = damageText;
  af::SpriteRenderer* icon = coinSprite;
  const float textAlpha = label ? label->color.a : 1.0f;
  const float iconAlpha = icon ? icon->color.a : 1.0f;
  af::Transform* self = &transform();
  const af::Vec3 start = self->localPosition;
  co_await animation.Play(
      [=](float rise, float a) {
        self->localPosition = start + af::Vec3(0.0f, rise, 0.0f);
        if (label) label->color.a = textAlpha * a;
        if (icon) icon->color.a = iconAlpha * a;
      },
      speed);
  Destroy();
}

void FX_InfoText::Destroy() {
  af::Destroy(&gameObject());
}
