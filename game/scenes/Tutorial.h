#pragma once
// The level's tutorial: the lesson driver and the canvas its hints and fingers are drawn on,
// above the backpack's buttons and below the end screens.
namespace af {
class Button;
class Scene;
}  // namespace af

void BuildLevelTutorial(af::Scene& scene, af::Button* settingsButton);

// The menu's spotlight over everything but the announcements and popups, from
// assets/scenes/tutorial_masks.json.
void BuildMenuTutorialMask(af::Scene& scene);
