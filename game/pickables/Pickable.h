#pragma once
// A chest in the shaft. Bullets and upgrade weapons wear it down through the unit damage
// operation; when it breaks it opens and gives its reward, which flies out to its counter, to
// the character or into the backpack and pays when it gets there. Its remaining hit points are
// kept in the player record's levelItemsHP, so a resumed level shows it as it was.
#include <cstdint>

#include "engine/render/Texture.h"
#include "game/content/ContentEnums.h"
#include "game/feedback/FX_InfoTextType.h"
#include "game/pickables/PickableReward.h"
#include "game/world/Unit.h"

namespace af {
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace af
class HP_Bar;
class PickableMeshController;

class Pickable : public Unit {
 public:
  LevelItemType levelItemType = LevelItemType::pickable_chest;
  float MaxHP = 0.0f;  // set by its maker before Init_
  uint32_t rockLayerMask = 0;
  af::Transform* _axisTransform = nullptr;  // the chest's model
  PickableMeshController* _meshController = nullptr;
  af::TexturePtr chestOopenedTexture;
  af::SphereCollider* sphereCollider = nullptr;
  HP_Bar* _HP_Bar = nullptr;
  af::Rigidbody* rb = nullptr;        // kinematic until an ordinary chest is first hit
  af::Transform* ItemAxis = nullptr;  // where the reward shows when the chest opens
  af::GameObject* _Glow = nullptr;
  af::GameObject* authoringAid = nullptr;  // an editing marker, removed at start
  PickableReward pickableReward;
  int saveDataNum = -1;  // index in the level's items and in levelItemsHP; -1 stores nothing
  // Held by a plank's chains: opens with its plank only, so no weapon touches it.
  bool chained = false;
  bool inited = false;

  void Init() override {}
  using Unit::Init;
  // False, and the chest is gone, when it was opened in an earlier visit or gives a space item
  // the backpack has no room for. The big chest is always kept.
  bool Init_(float currentSavedHP);
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
  // Updates the bar and stores the remaining fraction (not after victory).
  void OnGetDamage() override;
  // Opens the chest and hands out its reward. The big chest wins the level, except after a
  // defeat, when it stays shut.
  void Death() override;
  bool IsChest() const override { return true; }
  // Breaks the rocks the chest sits in (not for the secret chest, which hides in them).
  void ClearArea();
  // The big chest unlocks and opens the moment no guard is left.
  void CheckEnemies();
  void Open() { Death(); }

  // What the opening shows: the info text's kind and amount.
  FX_InfoTextType openedInfoType() const { return infoType_; }
  int openedAmount() const { return amount_; }

  void OnDestroy() override;

 private:
  int guardListener_ = -1;
  FX_InfoTextType infoType_ = FX_InfoTextType::newItem;
  int amount_ = 0;
  void GrantReward();
  af::Routine Opening();
};
