/*
 * Answers whether a buff runs through static queries, each reading one flag of the singleton, and
 * says no when there is no instance.
 */
#include "game/combat/UltimateBuffs.h"

namespace {

// The flag is a template argument, so the null check is written once for all the queries.
template <bool UltimateBuffs::*Flag>
bool FlagOf() {
  const UltimateBuffs* buffs = UltimateBuffs::Instance();
  return buffs && buffs->*Flag;
}

}  // namespace

bool UltimateBuffs::WeaponUltimateRunning() {
  return FlagOf<&UltimateBuffs::weaponUltimateIsRunning>();
}
bool UltimateBuffs::ClipUltimateActive() {
  return FlagOf<&UltimateBuffs::clipUltimateIsActive>();
}
bool UltimateBuffs::DamageUltimateActive() {
  return FlagOf<&UltimateBuffs::damageUltimateIsActive>();
}
bool UltimateBuffs::ShieldUltimateActive() {
  return FlagOf<&UltimateBuffs::shieldUltimateIsActive>();
}
bool UltimateBuffs::DoubleShotUltimateActive() {
  return FlagOf<&UltimateBuffs::doubleShotUltimateIsActive>();
}
bool UltimateBuffs::ExtraShootingTimeUltimateActive() {
  return FlagOf<&UltimateBuffs::extraShootingTimeUltimateIsActive>();
}
