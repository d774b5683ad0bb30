/*
 * Builds a full-screen panel, hidden at first, that announces one unlocked item, and wires up the
 * component that runs it. The single build function reads the layout values from JSON, creates the
 * object tree from the canvas down, and stores each finished part in the UI_NewFeature component
 * on the root. Control then runs through callbacks: the close button calls Close(), and the panel
 * animator calls back for the sound and for the end of closing. The one CanvasGroup on the root is
 * shared with that animator.
 */
#include "game/scenes/NewFeaturePanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/render/Art.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/UI_BackgroundScrollingImage.h"
#include "game/menus/UI_NewFeature.h"
#include "game/menus/UI_PanelAnimator.h"
#include "game/scenes/UiBuild.h"

namespace {

using namespace ui_build;

struct NewFeatureValues {
  int canvasSortingOrder{};
  RectValues panel;
  float titleY{};
  float titleFontSize{};
  af::Vec2 iconSize{};
  float iconY{};
  float nameY{};
  float nameFontSize{};
  float nameHeight{};  // room for the lines of a long ability
  int nameLineChars{};
  ButtonValues close;
  float patternScale{};
  // One list of keys serves whatever visitor is passed in. A new member without an entry here
  // keeps its initial value, and each key has to match the JSON name exactly. The panel and the
  // button are handed over as nested values.
  template <class V>
  void Fields(V& v) {
    v("canvasSortingOrder", canvasSortingOrder);
    v("panel", panel);
    v("titleY", titleY);
    v("titleFontSize", titleFontSize);
    v("iconSize", iconSize);
    v("iconY", iconY);
    v("nameY", nameY);
    v("nameFontSize", nameFontSize);
    v("nameHeight", nameHeight);
    v("nameLineChars", nameLineChars);
    v("close", close);
    v("patternScale", patternScale);
  }
};

const SceneFile<NewFeatureValues> kNewFeatureValuesFile("new_feature.json");

}  // namespace

UI_NewFeature* BuildNewFeaturePanel(af::Scene& scene) {
  NewFeatureValues v;
  kNewFeatureValuesFile.Read(v);
  // Runs before the material below asks for its shader by name.
  UI_BackgroundScrollingImage::RegisterShader();
  const af::Color ink{0.16f, 0.11f, 0.2f, 1.0f};

  af::GameObject* canvasObject = scene.CreateGameObject("NewFeatureCanvas");
  af::RectTransform::Of(*canvasObject);
  canvasObject->AddComponent<af::Canvas>()->sortingOrder = v.canvasSortingOrder;
  af::GameObject* root = scene.CreateGameObject("UI_NewFeature", canvasObject);
  af::RectTransform::Of(*root).Stretch();
  // The group sits on the root, so pattern, panel and close button all start invisible and let
  // touches through until it is switched on.
  auto* group = root->AddComponent<af::CanvasGroup>();
  group->alpha = 0.0f;
  group->interactable = false;
  group->blocksRaycasts = false;
  auto* feature = root->AddComponent<UI_NewFeature>();

  // The drifting pattern behind everything; it takes the touches meant for the menu below.
  af::GameObject* back = scene.CreateGameObject("pattern", root);
  af::RectTransform::Of(*back).Stretch();
  auto* pattern = back->AddComponent<af::Image>();
  pattern->material = std::make_shared<af::Material>("UI/ScrollingImage");
  // If the art can't be loaded the material goes without the texture, and the rest of the panel is
  // still built. The wrap mode is set first because the pointer is moved away on the next step.
  if (af::TexturePtr texture = af::Art::LoadSvg(af::Paths::AssetsPath() + "/art/ui/pattern.svg")) {
    texture->wrapMode = af::WrapMode::Repeat;
    pattern->material->SetTexture("_MainTex", std::move(texture));
  }
  auto* scrolling = back->AddComponent<UI_BackgroundScrollingImage>();
  scrolling->rawImage = pattern;
  scrolling->rect = af::Vec4(0.0f, 0.0f, 1.0f, v.patternScale);
  feature->scrollingImage = scrolling;

  af::GameObject* panel = nullptr;
  // The position and size passed to Place are only provisional; ApplyTo replaces them with the
  // file's values. Place also fills in the panel pointer, which everything below needs as its
  // parent.
  v.panel.ApplyTo(Place(scene, *root, "panel", {0, 0}, {100, 100}, &panel));
  const af::Vec2 s = v.panel.size;
  Art(scene, *panel, "back", {0, 0}, s, "ui/panel.svg", false);
  feature->_titleText =
      Words(scene, *panel, "title", {0, v.titleY}, {s.x * 0.78f, 110}, v.titleFontSize, ink, "");
  af::GameObject* frame = nullptr;
  Place(scene, *panel, "frame", {0, v.iconY}, v.iconSize + af::Vec2(60.0f), &frame);
  // This group covers only the card art. The icon hangs on the panel itself, so the card can fade
  // without it.
  feature->_cardCG = frame->AddComponent<af::CanvasGroup>();
  feature->_cardCG->blocksRaycasts = false;
  Art(scene, *frame, "card", {0, 0}, v.iconSize + af::Vec2(60.0f), "ui/card.svg", false);
  feature->_iconImage = Art(scene, *panel, "icon", {0, v.iconY}, v.iconSize, nullptr);
  af::GameObject* mini = nullptr;
  // The upper right corner of the icon: with an icon of 300 by 300 at iconY 50 this gives (150,
  // 200).
  const af::Vec2 miniAt = af::Vec2(v.iconSize.x * 0.5f, v.iconY + v.iconSize.y * 0.5f);
  Place(scene, *panel, "mini", miniAt, {120, 120}, &mini);
  feature->_cardMiniIconCG = mini->AddComponent<af::CanvasGroup>();
  feature->_cardMiniIconCG->blocksRaycasts = false;
  feature->_miniIconImage = Art(scene, *mini, "image", {0, 0}, {120, 120}, nullptr);
  af::GameObject* axis = nullptr;
  Place(scene, *panel, "ItemAxis", {0, v.iconY}, {0, 0}, &axis);
  feature->_itemAxis = &axis->transform();
  feature->_nameText = Words(scene, *panel, "name", {0, v.nameY}, {s.x * 0.78f, v.nameHeight},
                             v.nameFontSize, ink, "");
  // Raised to at least 1 before the cast, since a negative int would turn into a huge size_t.
  feature->nameLineChars = static_cast<size_t>(std::max(1, v.nameLineChars));

  // Placed on the root and not on the panel, so its position doesn't follow the panel's.
  feature->_closeButton = MakeButton(scene, *root, "newFeature/close", v.close, "ui/button.svg");
  feature->_closeButton->onClick.AddListener([feature] { feature->Close(); });

  auto* animator = root->AddComponent<UI_PanelAnimator>();
  animator->panel = group;
  animator->onOpenSound = [feature] { feature->PlaySound(); };
  animator->onClosed = [feature] { feature->Closed(); };
  feature->_animator = animator;
  return feature;
}
