#pragma once
// A reward that has left its chest: it pops up over the chest, hovers a moment, then flies to
// where it belongs (coins to the coin counter, gems to the gem counter, items into the
// backpack, the key and a life to the character) and pays when it arrives, not before.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/content/PickableRewardType.h"
#include "game/persistence/SaveRecords.h"

namespace DataManagement {
class PDM;
}

namespace af {
class SpriteRenderer;
class Transform;
}  // namespace af

class PickableFly : public af::Component {
 public:
  static constexpr float kPopTime = 0.25f;    // game time: rises out of the chest
  static constexpr float kHoverTime = 0.45f;  // game time: shown over the chest
  static constexpr float kFlightTime = 0.5f;  // unscaled: to its target

  PickableRewardType kind = PickableRewardType::none;
  int amount = 0;                          // coins or gems
  DataManagement::LevelItemSaveData item;  // items and space items
  af::SpriteRenderer* icon = nullptr;      // an item's picture (items only)
  af::SpriteRenderer* plate = nullptr;     // the item's background (items only)
  af::GameObject* maxTag = nullptr;        // shown for an item at the top level
  float iconSize = 0.8f;                   // the icon's larger side, scene units

  // The template a reward of this kind flies as; empty for none.
  static std::string TemplateFor(PickableRewardType kind);
  // Makes the flying reward at `at` (scene root) and starts it. Null for none or without its
  // template.
  static PickableFly* Spawn(PickableRewardType kind, af::Vec3 at, int amount,
                            const DataManagement::LevelItemSaveData& item);

  // Where it flies: null when the scene has no such place (it then pays where it is).
  af::Transform* Target() const;
  // Once: earns the coins or gems, or puts the item on offer for the next backpack phase.
  void Pay();
  bool paid() const { return paid_; }
  // Credits every item, space item and gem still in flight to the record at once (a save
  // moment); each then only finishes its flight. Items go to the level's offers only while
  // `levelPart` (a level still in progress). Coins are counted by the coin counter.
  static void CreditInFlight(DataManagement::PDM& d, bool levelPart);
  bool credited() const { return credited_; }

  void OnDestroy() override;

 private:
  bool paid_ = false;
  bool credited_ = false;
  void Credit(DataManagement::PDM& d);
  void Dress();
  af::Routine Fly();
};
