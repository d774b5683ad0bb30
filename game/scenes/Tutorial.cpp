#include "game/scenes/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/templates/TutorialTemplates.h"
#include "game/tutorial/Tutorial_Game.h"

void BuildLevelTutorial(af::Scene& scene, af::Button* settingsButton) {
  RegisterTutorialTemplates();
  af::GameObject* canvasGo = scene.CreateGameObject("TutorialCanvas");
  af::RectTransform::Of(*canvasGo);
  canvasGo->AddComponent<af::Canvas>()->sortingOrder = 25;
  af::GameObject* fingers = scene.CreateGameObject("UI_Tutorial_Finger_Parent", canvasGo);
  af::RectTransform::Of(*fingers).Stretch();
  auto* group = fingers->AddComponent<af::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;

  auto* tutorial = scene.CreateGameObject("Tutorial_Game")->AddComponent<Tutorial_Game>();
  tutorial->UI_Tutorial_Finger_Parent = &fingers->transform();
  if (settingsButton) {
    af::GameObject& go = settingsButton->gameObject();
    tutorial->SettingButtonCG = go.GetComponent<af::CanvasGroup>();
    if (!tutorial->SettingButtonCG) tutorial->SettingButtonCG = go.AddComponent<af::CanvasGroup>();
  }
}
