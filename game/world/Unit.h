#pragma once
// Everything in the level that can be hit and destroyed. Every weapon, bullet, upgrade and
// enemy damages through GetDamage, which returns the unit's maximum hit points (a piercing
// bullet subtracts it from its remaining damage) and whether this hit killed it.
#include "engine/core/Component.h"
#include "game/content/DamageTypes.h"

struct DamageResult {
  float maxHP = 0.0f;
  bool killed = false;
  bool operator==(const DamageResult&) const = default;
};

// The hit points a hit of `amount` took off a unit that had `hpBefore`: none when the unit
// ignored it (a unit that takes no hits answers with no maximum).
inline float Dealt(const DamageResult& r, float amount, float hpBefore) {
  if (r.maxHP <= 0.0f && !r.killed) return 0.0f;
  return amount < hpBefore ? amount : hpBefore;
}

class Unit : public af::Component {
 public:
  // _currentHP = _maxHP.
  virtual void Init();
  // _maxHP = _currentHP = maxHP.
  virtual void Init(float maxHP);
  // A dead unit takes nothing and returns (0, false).
  virtual DamageResult GetDamage(float amount, DamageAnimType damageAnimType);
  // Never above the maximum.
  virtual void Heal(float amount);
  virtual void DoDamage() {}
  virtual void OnGetDamage() { UpdateInfo(); }
  virtual void UpdateInfo() {}
  virtual void Death() { _isDead = true; }
  // Rock is hit too often for a number per hit; everything else shows one.
  virtual bool ShowsDamageNumbers() const { return true; }
  // A chest in the shaft (cards and bullets treat chests apart).
  virtual bool IsChest() const { return false; }

  float GetMaxHP() const { return _maxHP; }
  float currentHP() const { return _currentHP; }
  bool isDead() const { return _isDead; }

 protected:
  float _maxHP = 0.0f;
  float _currentHP = 0.0f;
  bool _isDead = false;
};
