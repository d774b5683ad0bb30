/*
 * Lands upgrade hits and offers shared lookups and effects to the upgrade weapons. Hit passes
 * damage to the unit, counts it in UpgradeTally and can show a number. The level and character
 * queries forward to EnemyHits, so upgrades and enemy code get the same answers.
 */
#include "game/upgrades/UpgradeHits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Progress.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/enemies/EnemyHits.h"
#include "game/feedback/FX_InfoText.h"
#include "game/flow/CameraController.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/Unit.h"

namespace UpgradeHits {

bool Hit(ItemID kind, Unit& unit, float amount, af::Vec3 at, bool number) {
  if (unit.isDead()) return false;
  // Read before GetDamage changes it, because the tally works from the health the unit had.
  const float hpBefore = unit.currentHP();
  const DamageResult r = unit.GetDamage(amount, DamageAnimType::permanentDamage);
  UpgradeTally::CountDamage(kind, Dealt(r, amount, hpBefore));
  // The number shows the requested amount, while the tally takes the result of Dealt.
  if (number) EnemyHits::ShowDamageNumber(at, amount, DamageType::usual);
  return true;
}

void InfoText(af::Vec3 at, const std::string& text, FX_InfoTextType type) {
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data || pm->Data->fx_InfoText().empty()) return;
  if (af::GameObject* go = af::Instantiate(pm->Data->fx_InfoText().name, nullptr, at))
    if (auto* fx = go->GetComponent<FX_InfoText>()) fx->SetInfo({at.x, at.y}, text, type);
}

// Returns a reference into the saved data, so callers that ask again see bonuses gained since.
const DataManagement::LevelStatsData& Stats() {
  return DataManagement::DataManager<DataManagement::PDM>::Data().levelStatsData;
}

af::Vec3 CharacterPosition() {
  return EnemyHits::CharacterPosition();
}

bool LevelEnded() {
  return EnemyHits::LevelEnded();
}

bool LevelWon() {
  return EnemyHits::Victory();
}

// `go` must live until the routine ends, as its transform is held by reference. The shrink starts
// from the current scale, so an object caught halfway through growing does not jump: from 0.6, a
// step of k = 0.25 gives 0.45.
af::Routine ShrinkAway(af::GameObject& go, float seconds, std::function<void(float)> onStep) {
  af::Transform& t = go.transform();
  const af::Vec3 from = t.localScale;
  co_await af::Animate(seconds, [&t, from, onStep = std::move(onStep)](float k) {
    t.localScale = from * (1.0f - k);
    if (onStep) onStep(k);
  });
  af::Destroy(&go);
}

af::Color LevelTint(int level) {
  static constexpr af::Color kTints[] = {{1.0f, 1.0f, 1.0f, 1.0f},
                                         {0.75f, 0.9f, 1.0f, 1.0f},
                                         {1.0f, 0.8f, 1.0f, 1.0f},
                                         {1.0f, 0.86f, 0.42f, 1.0f}};
  // Levels outside 0..3 use the nearest end of the table: -1 gives the first tint, 5 the last.
  return kTints[level < 0 ? 0 : (level > 3 ? 3 : level)];
}

void Shake() {
  if (CameraController* cam = CameraController::Instance()) cam->ShakeGrenade();
}

}  // namespace UpgradeHits
