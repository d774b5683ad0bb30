/*
 * Builds two separate pieces of tutorial interface out of game objects and hands their parts to
 * the components that run them. The level builder makes a canvas for the fingers and a driver that
 * is told where the fingers hang and which canvas group sits on the settings button. The menu
 * builder reads its colour, sorting order and mask list from a scene file, then wires a mask with
 * four dark panels, a spot and a frame. The mask finds a named control through a callback into the
 * screen map.
 */
#include "game/scenes/Tutorial.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Art.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SceneValues.h"
#include "game/menus/UI_NewFeature.h"
#include "game/scenes/UiMap.h"
#include "game/templates/TutorialTemplates.h"
#include "game/tutorial/Tutorial_Game.h"
#include "game/tutorial/UI_TutorialMask.h"

void BuildLevelTutorial(af::Scene& scene, af::Button* settingsButton) {
  RegisterTutorialTemplates();
  af::GameObject* canvasGo = scene.CreateGameObject("TutorialCanvas");
  af::RectTransform::Of(*canvasGo);
  canvasGo->AddComponent<af::Canvas>()->sortingOrder = 25;
  af::GameObject* fingers = scene.CreateGameObject("UI_Tutorial_Finger_Parent", canvasGo);
  af::RectTransform::Of(*fingers).Stretch();
  auto* group = fingers->AddComponent<af::CanvasGroup>();
  // The fingers are drawn over the things they point at, so the group must let touches through to
  // what lies under it.
  group->blocksRaycasts = false;
  group->interactable = false;

  auto* tutorial = scene.CreateGameObject("Tutorial_Game")->AddComponent<Tutorial_Game>();
  tutorial->UI_Tutorial_Finger_Parent = &fingers->transform();
  if (settingsButton) {
    af::GameObject& go = settingsButton->gameObject();
    tutorial->SettingButtonCG = go.GetComponent<af::CanvasGroup>();
    // A group already on the button is reused, so the driver and other code holding that group
    // change the same one.
    if (!tutorial->SettingButtonCG) tutorial->SettingButtonCG = go.AddComponent<af::CanvasGroup>();
  }
}

namespace {

struct MaskValues {
  af::Color dim{};
  int sortingOrder{};  // over the settings button too: the darkness takes every other touch
  std::vector<TutorialMaskInfo> masks;
  template <class V>
  void Fields(V& v) {
    v("dim", dim);
    v("sortingOrder", sortingOrder);
    v("masks", masks);
  }
};

const SceneFile<MaskValues> kMaskValuesFile("tutorial_masks.json");

}  // namespace

void BuildMenuTutorialMask(af::Scene& scene) {
  MaskValues v;
  kMaskValuesFile.Read(v);
  af::GameObject* canvasGo = scene.CreateGameObject("TutorialMaskCanvas");
  af::RectTransform::Of(*canvasGo);
  canvasGo->AddComponent<af::Canvas>()->sortingOrder = v.sortingOrder;
  af::GameObject* root = scene.CreateGameObject("UI_TutorialMask", canvasGo);
  af::RectTransform::Of(*root).Stretch();
  auto* mask = root->AddComponent<UI_TutorialMask>();
  mask->_tutorialInfos = v.masks;
  // The list is collected afresh on each call, so a control that has moved is found where it is
  // now. The box is copied out before the list that owns the element is destroyed; for an unknown
  // name it is left untouched.
  mask->findControl = [](const std::string& name, af::Vec4& box) {
    const std::vector<UiElement> ui = CollectUiElements();
    const UiElement* e = FindUiElement(ui, name);
    if (e) box = {e->x, e->y, e->w, e->h};
    return e != nullptr;
  };
  mask->announcing = [] {
    const UI_NewFeature* f = UI_NewFeature::Instance();
    return f && f->orderCoroutineStarted;
  };
  mask->_canvasGroup = root->AddComponent<af::CanvasGroup>();
  // Starts invisible and deaf to touches, so the panels below cannot swallow menu taps before the
  // group is turned on.
  mask->_canvasGroup->alpha = 0.0f;
  mask->_canvasGroup->interactable = mask->_canvasGroup->blocksRaycasts = false;

  // The darkness takes the touches around the spot; the spot itself lets them through.
  auto dark = [&](const char* name) {
    af::GameObject* go = scene.CreateGameObject(name, root);
    auto* image = go->AddComponent<af::Image>();
    image->color = v.dim;
    auto* button = go->AddComponent<af::Button>();
    // The mask pointer is captured by value because the listener outlives this function and its
    // locals.
    button->onClick.AddListener([mask] { mask->DarknessTouched(); });
    return &af::RectTransform::Of(*go);
  };
  // One panel serves as both the coloured and the touch-taking rectangle, so a change through
  // either pointer changes both. The spot differs: its touch area and its drawn frame are separate
  // objects.
  mask->_leftBlackRectTransform_colored = mask->_leftBlackRectTransform_raycastTargeted =
      dark("tutorial/dark");
  mask->_rightBlackRectTransform_colored = mask->_rightBlackRectTransform_raycastTargeted =
      dark("tutorial/dark");
  mask->_topBlack = dark("tutorial/dark");
  mask->_bottomBlack = dark("tutorial/dark");
  af::GameObject* spot = scene.CreateGameObject("spot", root);
  mask->_spotRectTransform_raycastTargeted = &af::RectTransform::Of(*spot);
  af::GameObject* frame = scene.CreateGameObject("frame", root);
  auto* ring = frame->AddComponent<af::Image>();
  ring->sprite = af::Art::LoadSprite("tutorial/spot.svg", 100.0f, 0.5f);
  ring->raycastTarget = false;
  mask->_spotRectTransform_colored = &af::RectTransform::Of(*frame);
}
