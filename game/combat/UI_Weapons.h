#pragma once
// The strip of weapon slots at the bottom of the battle screen: one slot per packed weapon, in
// the backpack's order; one fires at a time and hands over to the next when its clips are
// spent; the last one spent ends the level for lack of ammunition.
#include <vector>

#include "engine/core/Singleton.h"
#include "game/content/ItemID.h"

namespace af {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace af
class Item;
class UI_Weapon;

class UI_Weapons : public af::Singleton<UI_Weapons> {
 public:
  std::vector<UI_Weapon*> weapons;
  UI_Weapon* currentWeapon = nullptr;
  int currentWeaponNum = 0;
  bool shootingStarted = false;
  af::Transform* _weaponsTransform = nullptr;
  af::RectTransform* _weaponsRT = nullptr;
  std::vector<float> anchoredPositions;
  std::string slotPrefab = "UI_Weapon";
  float slotWidth = 250.0f;
  // The weapon ultimate's bar: the time left of its volley.
  af::GameObject* _doubleGunPanel = nullptr;
  af::Image* _doubleGunFill = nullptr;
  // Volleys the weapon ultimate fired in this scene, for the report.
  int ultimateVolleys = 0;

  void Init(const std::vector<Item*>& weaponOrder);
  void EndBattle();
  void CheckAxes();
  // Six seconds of two-handed volleys of the item's weapon at level 4; nothing while one runs
  // or for an item that is no weapon.
  void ActiveteWeaponUltimate(ItemID itemID);

 private:
  af::Routine OrderRoutine();
  af::Routine WeaponUltimate(const class ItemData* item);
  af::RoutineHandle order_;
};
