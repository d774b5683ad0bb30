#pragma once
// A plank across the shaft at a section seam. Its hit points are saved as a fraction in the
// player record's planksHP, so an interrupted level brings it back as it was.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/world/Unit.h"

class HP_Bar;
class Pickable;
class RockMeshController;
namespace af {
class BoxCollider;
class GameObject;
class Rigidbody;
}  // namespace af

class Plank : public Unit {
 public:
  HP_Bar* _HP_Bar = nullptr;
  af::BoxCollider* _boxCollider = nullptr;
  RockMeshController* _rockMeshController = nullptr;
  af::GameObject* Particles = nullptr;  // the debris pieces, hidden until the plank breaks
  int saveNum = 0;                      // index in planksHP, 0 for the first plank from the top
  // Every enemy the plank lets in dies with it.
  af::Event<> onDestroy;
  // The reward chest chained to the plank (a plank may have none): it opens when the plank
  // breaks, and its chains fly off.
  af::GameObject* rewardVisual = nullptr;
  Pickable* RewardPickable = nullptr;
  std::vector<af::Rigidbody*> rewardChains;
  // The chest's side, set by the chest's builder (chests live above the world): readyReward
  // starts the chest empty, openReward draws the plank's reward into it and opens it.
  std::function<void()> readyReward;
  std::function<void()> openReward;
  int snailsReleased = 0;
  bool boarReleased = false;
  // The enemy release, started by Init. Enemies live above the world, so the plank's builder
  // sets it.
  std::function<af::Routine(Plank&)> releaseEnemies;

  // maxHP from generation; _savedHP is the saved fraction of it.
  void Init(float maxHP, float _savedHP, int saveNum);
  using Unit::Init;
  // Saves the fraction, flashes and updates the bar (not after victory).
  void OnGetDamage() override;
  // Breaks the mesh, frees the seam, records the plank as destroyed and removes it 1 s later.
  void Death() override;

 private:
  // Lets the chest fall open and the chains fly off.
  void OpenRewardChest();
};
