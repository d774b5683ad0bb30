#pragma once
// The loadout screen, from player level 4 on: two weapons and four upgrades among the
// unlocked items, stored in the player record; they decide which items the level offers.
// The level starts only with all six slots filled.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/time/Routine.h"
#include "game/content/ItemID.h"

namespace af {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace af
class ItemData;
class UI_WeaponChoose_Item;
namespace DataManagement {
class PDM;
}

// One loadout slot frame; it flashes red when the start is refused.
class UI_Weapon_Choose_Slot : public af::Component {
 public:
  af::Image* SlotImage = nullptr;
  af::Color NormalColor{1, 1, 1, 1};
  af::Color RedColor{0.91f, 0.29f, 0.25f, 1};
  void SlotAnim();

 private:
  af::RoutineHandle anim_;
};

class UI_WeaponChoose : public af::Singleton<UI_WeaponChoose> {
 public:
  af::CanvasGroup* canvasGroup = nullptr;
  std::array<af::Transform*, 2> weapon_points{};
  std::array<af::Transform*, 4> upgrade_points{};
  af::RectTransform* _ContentTransform = nullptr;
  af::Transform* _MainTransform = nullptr;
  af::Transform* _StartButtonParent = nullptr;
  af::Transform* _BackButtonParent = nullptr;
  std::vector<UI_Weapon_Choose_Slot*> slots;
  std::vector<UI_WeaponChoose_Item*> itemsList;
  std::vector<const ItemData*> itemOrder;
  bool inited = false;
  bool canStart = false;
  // The pool's grid.
  int columns = 5;
  af::Vec2 cellSize{190.0f, 190.0f};

  void Awake() override;
  void Open();
  void Close();
  bool shown() const;
  void Click(UI_WeaponChoose_Item* item);
  void StartButtonClick();
  void SetItemsPositions(bool animate);
  void Sort();
  void UpdateStartButton();

  // The toggle rules on the record alone: the item leaves its field, or takes the first free
  // field of its kind. False when every field of its kind is taken (nothing changes).
  static bool Toggle(DataManagement::PDM& d, const ItemData& item);
  static std::array<ItemID*, 6> Fields(DataManagement::PDM& d);
  static bool Complete(const DataManagement::PDM& d);

 private:
  void LayoutPool();
  af::Routine ButtonTimer();
  af::RoutineHandle timer_;
};
