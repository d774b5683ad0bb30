#pragma once
// A thing a bullet sets off instead of damaging (a stuck stick of dynamite): the bullet flies
// on. Bullets meet it among the components of what they touch.
class SetOffByBullets {
 public:
  virtual void GetDamage() = 0;

 protected:
  ~SetOffByBullets() = default;
};
