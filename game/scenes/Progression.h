#pragma once
// The level's experience and level-up cards on the interface: the experience bar on the level's
// canvas with the point the stars fly to, and the card menu on a canvas of its own over
// everything, with the level-up caption and burst. Placed from assets/scenes/progression.json;
// calls no Init(): the level flow initialises them in its own order.
namespace af {
class GameObject;
class Scene;
class Transform;
}  // namespace af

class ExpManager;
class UI_CardMenu;

struct Progression {
  ExpManager* exp = nullptr;
  UI_CardMenu* cardMenu = nullptr;
};

// Also registers the experience star's template.
Progression BuildProgression(af::Scene& scene, af::GameObject& canvas, af::Transform& view);
