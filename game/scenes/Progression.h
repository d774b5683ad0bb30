#pragma once
// The level's experience and level-up cards on the interface: the experience bar on the level's
// canvas with the point the stars fly to. Placed from assets/scenes/progression.json; calls no
// Init(): the level flow initialises them in its own order.
namespace af {
class GameObject;
class Scene;
}  // namespace af

class ExpManager;

struct Progression {
  ExpManager* exp = nullptr;
};

// Also registers the experience star's template.
Progression BuildProgression(af::Scene& scene, af::GameObject& canvas);
