#pragma once
// The arsenal: every non-space item with its arsenal level and copies, two buttons that buy
// random copies for gems (each copy flies to its entry and counts when it arrives), and the
// permanent upgrades that copies pay for.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"

namespace af {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace af
class ItemData;
class UI_Alert;
class UI_Menu_Weapons_Item;

class UI_Menu_Weapons : public af::Singleton<UI_Menu_Weapons> {
 public:
  af::Image* Get10ButtonImage = nullptr;
  af::Image* Get25ButtonImage = nullptr;
  af::Transform* AxisTransform = nullptr;
  af::CanvasGroup* _CG = nullptr;
  af::RectTransform* _ContentTransform = nullptr;
  af::RectTransform* flyLayer = nullptr;  // where the bought copies fly, over the entries
  af::SpritePtr ButtonActiveSprite, ButtonInActiveSprite;
  af::Color ButtonActiveColor{1, 1, 1, 1};
  af::Color ButtonInActiveColor{0.6f, 0.6f, 0.6f, 1};
  std::vector<const ItemData*> firstBuyWeaponItems;
  std::vector<UI_Menu_Weapons_Item*> itemsList;
  UI_Alert* _UI_Alert_50 = nullptr;
  UI_Alert* _UI_Alert_100 = nullptr;
  bool inited = false;
  // The entries' grid.
  int columns = 4;
  af::Vec2 cellSize{250.0f, 250.0f};

  static constexpr int kCount10 = 10, kPrice10 = 50;
  static constexpr int kCount25 = 25, kPrice25 = 100;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void Open(bool open);
  void UpdateButtons();
  void UpdateItems();
  void UpdateItem(const ItemData* itemData);
  static int RequiredItemCount(int level) { return 8 * level + 10; }
  std::vector<const ItemData*> GetNewItemsList(int count) const;
  void Get10ButtonClick();
  void Get25ButtonClick();
  // Copies bought but still flying.
  int copiesInFlight() const { return inFlight_; }

  UI_Menu_Weapons_Item* EntryOf(const ItemData* itemData) const;
  // The player level from which a locked item unlocks (counted from 0, as the popup takes
  // it): its place in the unlock list, or the first level whose own offers hand it out;
  // -1 for an item that nothing ever unlocks.
  static int UnlockLevel(const ItemData* itemData);

  void CopyArrived() { --inFlight_; }

 private:
  void Buy(int count, int price, af::Image* button);
  af::Routine OpenAnimation();
  int gemListener_ = -1;
  int inFlight_ = 0;
};
