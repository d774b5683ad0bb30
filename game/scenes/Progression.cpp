#include "game/scenes/Progression.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/ExpManager.h"
#include "game/scenes/SceneValues.h"
#include "game/templates/ProgressionTemplates.h"

namespace {

struct ExpBarValues : RectValues {
  af::Vec2 starSize{110.0f, 110.0f};
  float levelFontSize = 44.0f;
  af::Color levelColor{0.16f, 0.11f, 0.2f, 1.0f};
  template <class V>
  void Fields(V& v) {
    RectValues::Fields(v);
    v("starSize", starSize);
    v("levelFontSize", levelFontSize);
    v("levelColor", levelColor);
  }
};

struct ProgressionValues {
  ExpBarValues expBar;
  template <class V>
  void Fields(V& v) {
    v("expBar", expBar);
  }
};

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
  auto* group = bar->AddComponent<af::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  BarImage(scene, *bar, "back", "ui/exp_bar_back.svg");
  af::Image* fill = BarImage(scene, *bar, "fill", "ui/exp_bar_fill.svg");
  fill->type = af::Image::Type::Filled;
  fill->fillMethod = af::Image::FillMethod::Horizontal;
  fill->fillAmount = 0.0f;

  // The star sits on the bar's left end; the stars fly into it.
  af::GameObject* star = scene.CreateGameObject("star", bar);
  auto& srt = af::RectTransform::Of(*star);
  srt.anchorMin = srt.anchorMax = {0.0f, 0.5f};
  srt.sizeDelta = v.starSize;
  auto* starImage = star->AddComponent<af::Image>();
  starImage->sprite = af::Art::LoadSprite("ui/star.svg");
  starImage->preserveAspect = true;
  starImage->raycastTarget = false;
  af::GameObject* level = scene.CreateGameObject("level", star);
  af::RectTransform::Of(*level).Stretch();
  auto* levelText = level->AddComponent<af::Text>();
  levelText->fontSize = v.levelFontSize;
  levelText->bold = true;
  levelText->color = v.levelColor;
  levelText->raycastTarget = false;
  af::GameObject* point = scene.CreateGameObject("Point", star);
  af::RectTransform::Of(*point).sizeDelta = {0.0f, 0.0f};

  auto* exp = bar->AddComponent<ExpManager>();
  exp->Point = &point->transform();
  exp->ExpImage = fill;
  exp->LevelText = levelText;
  return exp;
}

}  // namespace

Progression BuildProgression(af::Scene& scene, af::GameObject& canvas) {
  ProgressionValues values;
  ReadSceneValues("progression.json", values);
  RegisterProgressionTemplates();
  Progression p;
  p.exp = BuildExpBar(scene, canvas, values.expBar);
  return p;
}
