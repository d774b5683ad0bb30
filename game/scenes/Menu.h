#pragma once
// The main menu scene (scene 1): the tabs with the level overview and the arsenal, the
// loadout, reward, continue and settings screens, built from assets/scenes/menu.json.
namespace af {
class Button;
class Scene;
}  // namespace af

void BuildMenuScene(af::Scene& scene);
// The level's settings button and screen (Escape opens it and pauses) and its level number.
// Returns the button that opens the settings (the tutorial hides it).
af::Button* BuildLevelSettings(af::Scene& scene);
