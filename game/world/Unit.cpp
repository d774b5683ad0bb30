/*
 * Keeps a unit's hit points between 0 and its maximum as it is hit and healed.
 */
#include "game/world/Unit.h"

#include <algorithm>
#include <limits>

void Unit::Init() {
  _currentHP = _maxHP;
}

void Unit::Init(float maxHP) {
  _maxHP = maxHP;
  _currentHP = maxHP;
}

DamageResult Unit::GetDamage(float amount, DamageAnimType /*damageAnimType*/) {
  if (_isDead) return {0.0f, false};
  _currentHP = std::clamp(_currentHP - amount, 0.0f, std::numeric_limits<float>::max());
  // Runs before Death, so on the killing hit the hit points are already 0 while _isDead is still
  // false.
  OnGetDamage();
  if (_currentHP <= 0.0f) {
    Death();
    return {_maxHP, true};
  }
  return {_maxHP, false};
}

void Unit::Heal(float amount) {
  _currentHP = std::clamp(_currentHP + amount, 0.0f, _maxHP);
  UpdateInfo();
}
