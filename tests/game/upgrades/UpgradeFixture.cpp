/*
 * Builds the small world the upgrade tests run in and the helpers that fill it. SetUp starts the
 * base fixture, puts a physics world on its runtime, registers the templates and then makes a
 * character, an aim controller and a tally. The helpers add rocks, units, walls and weapon slots
 * to that world, and Tallied reads back the damage booked in it. TearDown goes the opposite way,
 * physics first.
 */
#include "tests/game/upgrades/UpgradeFixture.h"

#include "engine/physics/Collider.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/FeedbackTemplates.h"
#include "game/templates/UpgradeTemplates.h"
#include "game/templates/WorldTemplates.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/Rock.h"

namespace af::test {

void UpgradeFixture::SetUp() {
  GameFixture::SetUp();
  // Built on *rt, so it follows the base set-up and has to go before the base tear-down.
  physics = std::make_unique<PhysicsWorld>(*rt);
  Make("PM")->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
  RegisterWorldTemplates();
  RegisterFeedbackTemplates();
  RegisterCombatTemplates();
  SetCombatLayers();
  RegisterUpgradeTemplates();
  GameObject* chGo = Make("Character");
  chGo->layer = kCharacterLayer;
  character = chGo->AddComponent<Character_Controller>();
  GameObject* hand = Make("Hand", chGo);
  hand->transform().SetLocalEulerAngles(Vec3(0, 0, -90));  // its right axis points down
  character->WeaponAxis_R = &hand->transform();
  // A child of the hand with no turn of its own, so it takes over the hand's downward direction.
  GameObject* muzzle = Make("Muzzle", hand);
  character->ShootingPoint = &muzzle->transform();
  aim = Make("Aim")->AddComponent<Aim_Controller>();
  tally = Make("Tally")->AddComponent<UpgradeTally>();
}

void UpgradeFixture::TearDown() {
  physics.reset();
  GameFixture::TearDown();
}

DataManagement::LevelStatsData& UpgradeFixture::Stats() {
  return DataManagement::DataManager<DataManagement::PDM>::Data().levelStatsData;
}

Rock* UpgradeFixture::RockAt(Vec3 p, float hp) {
  GameObject* go = Make("Rock");
  go->layer = kRockLayer;
  go->transform().localPosition = p;
  go->AddComponent<SphereCollider>()->radius = 0.25f;
  auto* rock = go->AddComponent<Rock>();
  // The health goes in as MaxHP before Init runs, while a unit takes it as Init's argument.
  rock->MaxHP = hp;
  rock->Init();
  return rock;
}

Unit* UpgradeFixture::UnitAt(Vec3 p, float hp, int layer) {
  GameObject* go = Make("Enemy");
  // Any negative layer means the default, which leaves layer 0 free to be asked for.
  go->layer = layer < 0 ? kEnemyLayer : layer;
  go->transform().localPosition = p;
  go->AddComponent<SphereCollider>()->radius = 0.25f;
  auto* u = go->AddComponent<Unit>();
  u->Init(hp);
  return u;
}

GameObject* UpgradeFixture::WallAt(Vec3 p, Vec3 size) {
  GameObject* go = Make("Wall");
  go->tag = "Wall";
  go->transform().localPosition = p;
  go->AddComponent<BoxCollider>()->size = size;
  return go;
}

UI_Weapon* UpgradeFixture::Slot(ItemID weapon, std::vector<std::pair<ItemID, int>> upgrades) {
  // The weapon must be in the catalog, as its entry is dereferenced at once.
  const ItemData* item = ContentLibrary::Current().catalog()->GetItemData(weapon);
  WeaponData data;
  data.weaponInfo = item->weaponInfo.get();
  data.level = 1;
  // Order and duplicates are kept: two entries of one kind stay two upgrades. The list has to be
  // complete before Init receives it.
  for (auto [id, level] : upgrades) data.weaponStats.emplace_back(id, level);
  auto* slot = Instantiate("UI_Weapon")->GetComponent<UI_Weapon>();
  slot->Init(data, *item);
  return slot;
}

float UpgradeFixture::Tallied(ItemID kind) const {
  // A kind that has dealt no damage has no entry and reads as 0. The lookup adds none.
  auto it = tally->damage.find(kind);
  return it == tally->damage.end() ? 0.0f : it->second;
}

}  // namespace af::test
