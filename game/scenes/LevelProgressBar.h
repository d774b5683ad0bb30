#pragma once
// The battle's level progress bar at the right edge of the screen (the character's depth, a
// mark per standing plank, the boss at the bottom) and the dark face behind the backpack that
// fades away when the battle starts. Placed from assets/scenes/level_progress.json; calls no
// Init(): the level flow initialises the bar when the battle starts.
namespace af {
class GameObject;
class Scene;
class Transform;
}  // namespace af

class LevelBackground;
class UI_LevelProgress;

struct LevelProgressBar {
  UI_LevelProgress* progress = nullptr;
  LevelBackground* background = nullptr;
};

// `tracked` is the object whose depth the bar shows (the character); the background hangs
// from `view`. Also registers the plank mark's template.
LevelProgressBar BuildLevelProgressBar(af::Scene& scene, af::GameObject& canvas,
                                       af::Transform& tracked, af::Transform& view);
