/*
 * Builds the player's level display: an experience bar on the caller's canvas, and a card menu
 * with three cards on a canvas of its own. BuildProgression reads one JSON file and gives each
 * builder its section; the builders create the objects and store pointers to the parts in the
 * components that drive them. The small helpers set shared defaults, such as ignoring touches,
 * which callers override afterwards where needed. The card menu, its level-up caption and the
 * particle burst are built together but hang on different parents, so each can show by itself.
 */
#include "game/scenes/Progression.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SceneValues.h"
#include "game/progression/ExpManager.h"
#include "game/progression/FX_LevelUp.h"
#include "game/progression/LevelUpText.h"
#include "game/progression/UI_Card.h"
#include "game/progression/UI_CardMenu.h"
#include "game/progression/UI_Glow_FX.h"
#include "game/templates/ProgressionTemplates.h"

namespace {

// Derives from RectValues, so the bar's placement keys sit in the same JSON object as its own keys
// instead of in a nested one.
struct ExpBarValues : RectValues {
  af::Vec2 starSize{};
  float levelFontSize{};
  af::Color levelColor{};
  template <class V>
  void Fields(V& v) {
    // Without this call the inherited placement would never be visited.
    RectValues::Fields(v);
    v("starSize", starSize);
    v("levelFontSize", levelFontSize);
    v("levelColor", levelColor);
  }
};

// One set of values shared by the three cards; only the horizontal position differs, and BuildCard
// works it out from the index.
struct CardValues {
  af::Vec2 size{};
  float spacing{};
  float y{};
  float titleFontSize{};
  float descriptionFontSize{};
  int descriptionWidth{};
  float rarityFontSize{};
  template <class V>
  void Fields(V& v) {
    v("size", size);
    v("spacing", spacing);
    v("y", y);
    v("titleFontSize", titleFontSize);
    v("descriptionFontSize", descriptionFontSize);
    v("descriptionWidth", descriptionWidth);
    v("rarityFontSize", rarityFontSize);
  }
};

struct CardMenuValues {
  int canvasSortingOrder{};
  af::Color dim{};
  std::string title{};
  float titleY{};
  float titleFontSize{};
  std::string caption{};
  float captionY{};
  float captionFontSize{};
  float captionMaxWidth{};  // the shaft between its walls
  af::Color captionColor{};
  CardValues card;
  af::Vec3 burstPosition{};  // relative to the camera
  template <class V>
  void Fields(V& v) {
    v("canvasSortingOrder", canvasSortingOrder);
    v("dim", dim);
    v("title", title);
    v("titleY", titleY);
    v("titleFontSize", titleFontSize);
    v("caption", caption);
    v("captionY", captionY);
    v("captionFontSize", captionFontSize);
    v("captionMaxWidth", captionMaxWidth);
    v("captionColor", captionColor);
    v("card", card);
    v("burstPosition", burstPosition);
  }
};

// The top level of the file: one section for each of the two builders.
struct ProgressionValues {
  ExpBarValues expBar;
  CardMenuValues cardMenu;
  template <class V>
  void Fields(V& v) {
    v("expBar", expBar);
    v("cardMenu", cardMenu);
  }
};

const SceneFile<ProgressionValues> kProgressionValuesFile("progression.json");

// Leaves the anchors as they are, so pos is an offset from the parent's anchor point. The size is
// the real size only while both anchors coincide.
af::GameObject* Rect(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
                     af::Vec2 size) {
  af::GameObject* go = scene.CreateGameObject(name, &parent);
  auto& r = af::RectTransform::Of(*go);
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return go;
}

// Leaves the text itself unset; the caller or the owning component fills it in. Touches are
// ignored so that a label never covers the card's touch area.
af::Text* Label(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
                af::Vec2 size, float fontSize, af::Color color) {
  auto* t = Rect(scene, parent, name, pos, size)->AddComponent<af::Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->bold = true;
  t->raycastTarget = false;
  return t;
}

// The art may be null, which leaves the sprite unset for pictures chosen later. Callers that want
// the art to fill the whole size switch preserveAspect off again.
af::Image* Picture(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
                   af::Vec2 size, const char* art) {
  auto* image = Rect(scene, parent, name, pos, size)->AddComponent<af::Image>();
  if (art) image->sprite = af::Art::LoadSprite(art);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// One card view, named "card/<i>" so the screen map lists it by that name.
UI_Card* BuildCard(af::Scene& scene, af::GameObject& panel, int i, const CardValues& v) {
  const std::string name = "card/" + std::to_string(i);
  // Index 1 is the centre. With cards 300 wide and a spacing of 40 the three land at -340, 0 and
  // 340, so the row is centred only for a count of three.
  const float x = (static_cast<float>(i) - 1.0f) * (v.size.x + v.spacing);
  af::GameObject* root = Rect(scene, panel, name.c_str(), {x, v.y}, v.size);
  auto* card = root->AddComponent<UI_Card>();
  card->descriptionWidth = static_cast<size_t>(v.descriptionWidth);
  // All the visible parts hang under this axis, so it can be turned or scaled while the root, with
  // the card component and the button, stays in place.
  af::GameObject* axis = scene.CreateGameObject("axis", root);
  af::RectTransform::Of(*axis).Stretch();
  card->axis = &axis->transform();

  const af::Vec2 s = v.size;
  // Glow, background and content are created in drawing order, from back to front.
  card->GlowImage = Picture(scene, *axis, "glow", {0, 0}, s, "ui/card_glow.svg");
  card->GlowImage->preserveAspect = false;
  card->GlowImage->gameObject().AddComponent<UI_Glow_FX>();
  card->BackgroundImage = Picture(scene, *axis, "background", {0, 0}, s, "ui/card.svg");
  card->BackgroundImage->preserveAspect = false;
  card->BackgroundImage->raycastTarget = true;  // the card's touch area

  // Groups the title, icons and texts so they can fade together while the glow and background stay
  // as they are.
  af::GameObject* content = scene.CreateGameObject("content", axis);
  af::RectTransform::Of(*content).Stretch();
  card->ContentCanvasGroup = content->AddComponent<af::CanvasGroup>();
  const af::Color white{1, 1, 1, 1}, ink{0.16f, 0.11f, 0.2f, 1};
  // The vertical offsets are measured from the card's top or bottom edge. On a card 600 high the
  // title sits at 238, the icon at 78, the plate at -152 and the rarity at -262; a taller card
  // only widens the gap in the middle.
  card->TitleText = Label(scene, *content, "title", {0, s.y * 0.5f - 62}, {s.x - 20, 100},
                          v.titleFontSize, white);
  card->IconImage = Picture(scene, *content, "icon", {0, s.y * 0.5f - 222}, {170, 170}, nullptr);
  // Keeps a margin of 10 to the card's right edge: on a card 300 wide the centre is at 98 and the
  // box ends at 140, with the edge at 150.
  af::GameObject* mini =
      Rect(scene, *content, "mini", {s.x * 0.5f - 52, s.y * 0.5f - 150}, {84, 84});
  card->MiniIconCanvasGroup = mini->AddComponent<af::CanvasGroup>();
  card->MiniIconImage = Picture(scene, *mini, "image", {0, 0}, {84, 84}, nullptr);
  // The description is a child of the plate and 16 narrower, which leaves 8 free on each side.
  af::Image* plate = Picture(scene, *content, "plate", {0, -s.y * 0.5f + 148}, {s.x - 34, 170},
                             "ui/card_text.svg");
  plate->preserveAspect = false;
  card->DescriptionText = Label(scene, plate->gameObject(), "description", {0, 0}, {s.x - 50, 160},
                                v.descriptionFontSize, ink);
  card->RarityText = Label(scene, *content, "rarity", {0, -s.y * 0.5f + 38}, {s.x - 20, 50},
                           v.rarityFontSize, white);

  // The button is on the root, but its touches come through the background, the one graphic in the
  // card that accepts them.
  card->Button = root->AddComponent<af::Button>();
  card->Button->targetGraphic = card->BackgroundImage;
  card->Button->colors.disabledColor = {1, 1, 1, 1};  // the opening cards must not blink
  card->Button->onClick.AddListener([card] { card->Buy(); });
  return card;
}

UI_CardMenu* BuildCardMenu(af::Scene& scene, af::Transform& view, const CardMenuValues& v) {
  af::GameObject* canvasObject = scene.CreateGameObject("CardCanvas");
  af::RectTransform::Of(*canvasObject);
  canvasObject->AddComponent<af::Canvas>()->sortingOrder = v.canvasSortingOrder;

  af::GameObject* panel = scene.CreateGameObject("CardMenu", canvasObject);
  af::RectTransform::Of(*panel).Stretch();
  // The panel starts hidden. The dimming image below is under this group too, so it holds touches
  // back only once the group blocks them.
  auto* group = panel->AddComponent<af::CanvasGroup>();
  group->alpha = 0.0f;
  group->interactable = false;
  group->blocksRaycasts = false;
  // Holds back the touches meant for the paused game.
  af::GameObject* dim = scene.CreateGameObject("dim", panel);
  af::RectTransform::Of(*dim).Stretch();
  dim->AddComponent<af::Image>()->color = v.dim;

  auto* menu = panel->AddComponent<UI_CardMenu>();
  menu->_canvasGroup = group;
  menu->TitleText =
      Label(scene, *panel, "title", {0, v.titleY}, {1000, 140}, v.titleFontSize, {1, 1, 1, 1});
  menu->TitleText->text = v.title;
  // The count is tied to BuildCard, which centres the row around index 1. The cards are stored
  // from left to right.
  for (int i = 0; i < 3; ++i) menu->UI_Cards.push_back(BuildCard(scene, *panel, i, v.card));

  // The caption lies outside the panel: it shows before the panel fades in.
  af::GameObject* caption = Rect(scene, *canvasObject, "LevelUpText", {0, v.captionY}, {1000, 200});
  auto* levelUp = caption->AddComponent<LevelUpText>();
  levelUp->rt = &af::RectTransform::Of(*caption);
  levelUp->maxWidth = v.captionMaxWidth;
  levelUp->text = caption->AddComponent<af::Text>();
  levelUp->text->text = v.caption;
  levelUp->text->fontSize = v.captionFontSize;
  levelUp->text->bold = true;
  levelUp->text->color = v.captionColor;
  // Has to follow the colour assignment, which would otherwise bring back the file's alpha. The
  // caption therefore starts invisible whatever alpha the file gives.
  levelUp->text->color.a = 0.0f;
  levelUp->text->raycastTarget = false;

  // A child of the view, so the burst position is local to it and the effect moves along with the
  // camera.
  af::GameObject* burst = scene.CreateGameObject("FX_LevelUp", &view.gameObject());
  burst->transform().localPosition = v.burstPosition;
  auto* ps = burst->AddComponent<af::ParticleSystem>();
  ps->main.loop = false;
  // With no looping, no automatic start and a rate of zero, nothing appears until the system is
  // played. It then throws a single burst of 40 stars that live 0.5 to 0.9 seconds each.
  ps->main.playOnAwake = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = {0.5f, 0.9f};
  ps->main.startSpeed = {3.0f, 7.0f};
  ps->main.startSize = {0.12f, 0.3f};
  ps->main.startColor = {1, 1, 1, 1};  // the stars keep their own colours
  ps->main.gravityModifier = 0.4f;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.burstCount = 40;
  ps->shape.radius = 0.3f;
  ps->sprite = af::Art::LoadSprite("ui/star.svg");
  // Fixed in code, whereas the card canvas takes its order from the file.
  ps->sortingOrder = 4900;
  burst->AddComponent<FX_LevelUp>()->_particleSystem = ps;
  return menu;
}

// Stretches over the whole bar, so the back and the fill cover the same rectangle and stay aligned
// at whatever size the file sets.
af::Image* BarImage(af::Scene& scene, af::GameObject& parent, const char* name, const char* art) {
  af::GameObject* go = scene.CreateGameObject(name, &parent);
  af::RectTransform::Of(*go).Stretch();
  auto* image = go->AddComponent<af::Image>();
  image->sprite = af::Art::LoadSprite(art);
  image->raycastTarget = false;
  return image;
}

ExpManager* BuildExpBar(af::Scene& scene, af::GameObject& canvas, const ExpBarValues& v) {
  af::GameObject* bar = scene.CreateGameObject("ExpBar", &canvas);
  v.ApplyTo(af::RectTransform::Of(*bar));
  // The bar is display only; the group keeps all its parts from taking touches.
  auto* group = bar->AddComponent<af::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  BarImage(scene, *bar, "back", "ui/exp_bar_back.svg");
  af::Image* fill = BarImage(scene, *bar, "fill", "ui/exp_bar_fill.svg");
  // Progress is shown by cutting the image off, not by resizing it: a fillAmount of 0.25 shows a
  // quarter of its width. It starts empty.
  fill->type = af::Image::Type::Filled;
  fill->fillMethod = af::Image::FillMethod::Horizontal;
  fill->fillAmount = 0.0f;

  // The star sits on the bar's left end; the stars fly into it.
  af::GameObject* star = scene.CreateGameObject("star", bar);
  auto& srt = af::RectTransform::Of(*star);
  // Both anchors meet at the middle of the left edge, so the star follows that end when the bar
  // changes width, and sizeDelta is its actual size.
  srt.anchorMin = srt.anchorMax = {0.0f, 0.5f};
  srt.sizeDelta = v.starSize;
  auto* starImage = star->AddComponent<af::Image>();
  starImage->sprite = af::Art::LoadSprite("ui/star.svg");
  starImage->preserveAspect = true;
  starImage->raycastTarget = false;
  // A child of the star, so the number moves and scales with it.
  af::GameObject* level = scene.CreateGameObject("level", star);
  af::RectTransform::Of(*level).Stretch();
  auto* levelText = level->AddComponent<af::Text>();
  levelText->fontSize = v.levelFontSize;
  levelText->bold = true;
  levelText->color = v.levelColor;
  levelText->raycastTarget = false;
  // A point without size inside the star; only its transform is used, and it follows the star as
  // well.
  af::GameObject* point = scene.CreateGameObject("Point", star);
  af::RectTransform::Of(*point).sizeDelta = {0.0f, 0.0f};

  auto* exp = bar->AddComponent<ExpManager>();
  exp->Point = &point->transform();
  exp->ExpImage = fill;
  exp->LevelText = levelText;
  exp->StarIcon = &star->transform();
  return exp;
}

}  // namespace

// The canvas receives only the experience bar, and the view carries only the burst. The result
// holds pointers to the two components, whose objects were created in the scene.
Progression BuildProgression(af::Scene& scene, af::GameObject& canvas, af::Transform& view) {
  ProgressionValues values;
  kProgressionValuesFile.Read(values);
  RegisterProgressionTemplates();
  Progression p;
  p.exp = BuildExpBar(scene, canvas, values.expBar);
  p.cardMenu = BuildCardMenu(scene, view, values.cardMenu);
  return p;
}
