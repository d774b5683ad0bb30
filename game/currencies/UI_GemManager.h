#pragma once
// The gem counter: the lasting currency that buys weapon packs in the arsenal.
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace af {
class Text;
class Transform;
}  // namespace af

class UI_GemManager : public af::Singleton<UI_GemManager> {
 public:
  af::Transform* Point = nullptr;  // where flying gems go
  af::Event<> onUpdateGem;
  af::Text* gemCountText = nullptr;
  int gemsEarned = 0;  // added in this scene, for the level's statistics

  void Init() { UpdateGems(); }
  void UpdateGems();
  void AddGems(int amount);
  // False, and nothing changes, when the balance is too small.
  bool SpendGems(int amount);
};
