#pragma once
// A weapon's firing parameters (content record, one file per weapon).
#include "engine/content/Fields.h"
#include "engine/core/Template.h"

class WeaponInfo {
 public:
  static constexpr const char* kContentFolder = "weapons";

  const af::TemplateRef& weapon() const { return _weapon; }  // the gun component's template
  const af::TemplateRef& weaponObject() const { return _weaponObject; }
  float basicShootingTime() const { return _basicShootingTime; }    // seconds; authored, not read
  float basicReloadingTime() const { return _basicReloadingTime; }  // seconds after each shot
  float forceBackValue() const { return _forceBackValue; }          // recoil push per shot
  int basicClipCount() const { return _basicClipCount; }
  int shotCount() const { return _shotCount; }        // shots per clip
  float basicDamage() const { return _basicDamage; }  // damage of a level-1 shot

  template <class V>
  void Fields(V& v) {
    v("_weapon", _weapon);
    v("_weaponObject", _weaponObject);
    v("_basicShootingTime", _basicShootingTime);
    v("_basicReloadingTime", _basicReloadingTime, af::content::kRequired);
    v("_forceBackValue", _forceBackValue);
    v("_basicClipCount", _basicClipCount);
    v("_shotCount", _shotCount, af::content::kRequired);
    v("_basicDamage", _basicDamage, af::content::kRequired);
  }

 private:
  af::TemplateRef _weapon;
  af::TemplateRef _weaponObject;
  float _basicShootingTime = 0.0f;
  float _basicReloadingTime = 0.0f;
  float _forceBackValue = 0.0f;
  int _basicClipCount = 3;
  int _shotCount = 0;
  float _basicDamage = 0.0f;
};
