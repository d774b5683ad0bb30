#pragma once
// The rock-resource counter of the level scene: every broken rock adds its hit points.
#include "engine/core/Singleton.h"

namespace af {
class Text;
class Transform;
}  // namespace af

class UI_ResourceManager : public af::Singleton<UI_ResourceManager> {
 public:
  af::Transform* Point = nullptr;  // where flying rock resources go
  af::Text* countText = nullptr;
  int earnedResourcesAtLevel = 0;

  void Init();
  void UpdateCount();
  void EarnResources(int amount);
  void AddResources(int amount);
  // False, and nothing changes, when the balance is too small.
  bool SpendResources(int amount);
};
