/*
 * Fills a card view from a CardInfo, plays its pop-in and pop-out, and turns a tap into a
 * purchase. The menu calls HideNow, SetContent, OpenAnim and later CloseAnim; Buy sits between the
 * last two, adds the card to the level data and reports back through CardChosen. The animations
 * share the axis scale and the button state, so starting one cancels the other.
 */
#include "game/progression/UI_Card.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/services/Haptics.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/common/Tools.h"
#include "game/content/CardInfo.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/progression/CardTexts.h"
#include "game/progression/UI_CardMenu.h"
#include "game/world/LevelDataManager.h"

namespace {

af::SpritePtr Sprite(const af::content::AssetPath& path) {
  // Content paths are relative to the assets folder, art paths to assets/art.
  const std::string& p = path.path;
  if (p.empty()) return nullptr;
  // Only a leading "art/" is cut off: "art/ui/a.png" becomes "ui/a.png", while a path with "art/"
  // further in stays whole.
  return af::Art::LoadSprite(p.rfind("art/", 0) == 0 ? p.substr(4) : p);
}

}  // namespace

void UI_Card::SetContent(const CardInfo* card) {
  cardInfo = card;
  // Undoes the dimming that Buy left on this view, which is used again for the next offer.
  if (ContentCanvasGroup) ContentCanvasGroup->alpha = 1.0f;
  if (!card) return;
  if (IconImage) IconImage->sprite = Sprite(card->icon());
  const af::SpritePtr mini = Sprite(card->miniIcon());
  if (MiniIconCanvasGroup) MiniIconCanvasGroup->alpha = mini ? 1.0f : 0.0f;
  if (MiniIconImage && mini) MiniIconImage->sprite = mini;
  if (GlowImage) GlowImage->gameObject().SetActive(card->rarity() == CardRarity::epic);
  if (BackgroundImage) {
    const PM* pm = PM::Instance();
    const auto* colors = pm && pm->Data ? &pm->Data->rarityColors() : nullptr;
    const size_t r = static_cast<size_t>(card->rarity());
    // The rarity's number is the index into the colour list; a rarity beyond its end leaves the
    // background as it was.
    if (colors && r < colors->size()) BackgroundImage->color = (*colors)[r];
  }
  if (RarityText) RarityText->text = af::content::EnumName(card->rarity());
  if (DescriptionText)
    DescriptionText->text = Tools::WrapWords(CardDescription(*card), descriptionWidth);
  if (TitleText) TitleText->text = Tools::WrapWords(card->title(), descriptionWidth);
}

void UI_Card::Buy() {
  // Switched off first, so a second tap cannot buy again while the card closes.
  if (Button) Button->interactable = false;
  if (ContentCanvasGroup) ContentCanvasGroup->alpha = 0.17f;
  if (!cardInfo) {
    af::log::Info("There is no cardInfoInfo");
    return;
  }
  // Kept aside because cardInfo is cleared before the menu is told; the menu still needs to know
  // which card was taken.
  const CardInfo* taken = cardInfo;
  af::Haptics::Light();
  if (LevelDataManager* ldm = LevelDataManager::Instance()) ldm->AddCard(*taken);
  cardInfo = nullptr;
  if (UI_CardMenu* menu = UI_CardMenu::Instance()) menu->CardChosen(taken);
}

void UI_Card::OpenAnim(float delay) {
  StopAllRoutines();
  StartRoutine(Open(delay));
}

void UI_Card::HideNow() {
  // Also stops an Open that is still waiting, which would otherwise scale the card up and enable
  // its button later.
  StopAllRoutines();
  if (Button) Button->interactable = false;
  if (axis) axis->localScale = af::Vec3(0.0f, 0.0f, 1.0f);
}

void UI_Card::CloseAnim() {
  StopAllRoutines();
  StartRoutine(Close());
}

af::Routine UI_Card::Open(float delay) {
  if (Button) Button->interactable = false;
  if (axis) axis->localScale = af::Vec3(0.0f, 0.0f, 1.0f);
  // Real time, as the card menu pauses the game while cards open.
  co_await af::WaitRealtime(delay);
  af::Progress p{0.1f};
  for (;;) {
    p.Step(af::Time::unscaledDeltaTime());
    const float s = 0.3f + 0.7f * p.t;
    if (axis) axis->localScale = af::Vec3(s, s, 1.0f);
    if (p.done()) break;
    co_await af::NextFrame();
  }
  // The button wakes 0.2 seconds after the card has landed, so a tap meant for something else is
  // less likely to buy. With a delay of 0.2 the card can be tapped after about 0.5 seconds.
  co_await af::WaitRealtime(0.2f);
  if (Button) Button->interactable = true;
}

af::Routine UI_Card::Close() {
  if (Button) Button->interactable = false;
  af::Progress p{0.1f};
  for (;;) {
    p.Step(af::Time::unscaledDeltaTime());
    const float s = 1.0f - p.t;
    if (axis) axis->localScale = af::Vec3(s, s, 1.0f);
    if (p.done()) break;
    co_await af::NextFrame();
  }
}
