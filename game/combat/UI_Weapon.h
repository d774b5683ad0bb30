#pragma once
// One weapon slot of the strip: fires its weapon in clips of shots with a wait after each,
// shows the clip draining, its clips left and the upgrades packed beside it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/content/ItemLevelInfo.h"

namespace af {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace af
class ItemData;
class Weapon;

class UI_Weapon : public af::Component {
 public:
  // Layout, set by the template.
  af::RectTransform* rt = nullptr;
  af::Transform* weapon_rt = nullptr;  // what the backpack item flies into
  af::Image* _ValueImage = nullptr;
  af::Image* _ValueBGImage = nullptr;
  af::Image* _IconImage = nullptr;
  af::Image* _IconBackgroundImage = nullptr;
  af::Transform* _ClipsTransform = nullptr;
  af::Transform* _UpgradesTransform = nullptr;
  af::Transform* _AxisTransform = nullptr;
  af::CanvasGroup* _WeaponCanvasGroup = nullptr;
  af::CanvasGroup* _ClipsCanvasGroup = nullptr;
  af::CanvasGroup* _UpgradesCanvasGroup = nullptr;
  af::CanvasGroup* _ValueCanvasGroup = nullptr;
  af::Color activatedColor{1.0f, 0.84f, 0.35f, 1.0f};
  af::Color deActivatedColor{0.35f, 0.3f, 0.38f, 1.0f};
  af::Color weaponDeActivatedColor{0.55f, 0.55f, 0.6f, 1.0f};
  af::Color clipColor{0.45f, 0.85f, 1.0f, 1.0f};

  WeaponData weaponData;
  const ItemData* itemData = nullptr;
  Weapon* weapon = nullptr;
  bool inited = false;
  float damage = 0.0f;
  int clipCount = 0;
  int shootCount = 3;
  int shootNum = 0;
  float reloadingTime = 0.0f;
  float reloadingSpeedMultiplier = 1.0f;
  float doubleShotChance = 0.0f;
  float lifesteal = 0.0f;
  std::vector<af::Image*> clipImages;
  int basicClipCount = 0;  // of its weapon; pips beyond it have their own colour
  int shotsFired = 0;      // for the run's report

  af::Event<> onClipEnded;
  af::Event<> onWeaponEnd;
  // The upgrades packed beside the slot's weapon live above combat: the slot's builder sets how
  // they start with the slot and how its axes take new cards.
  std::function<void(UI_Weapon&)> startUpgrades;
  std::function<void(UI_Weapon&)> checkAxes;

  void Init(const WeaponData& data, const ItemData& item);
  void ShowWeaponImage();
  void StartShooting();
  void StopShooting();
  void CheckAxe();
  void SetGroups(float alpha);

 private:
  af::Routine ShootingRoutine();
  void BuildPips();
  void BuildUpgradeIcons();
};
