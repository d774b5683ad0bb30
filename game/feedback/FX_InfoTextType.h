#pragma once
// What a floating info text announces (2 is not used).
enum class FX_InfoTextType {
  damage = 0,
  coin = 1,
  newItem = 3,
  rewardCoins = 4,
  doubleShot = 5,
  ricochet = 6,
  key = 7,
  lucky = 8,
  gem = 9,
  life = 10,
  wow = 11,
  heal = 12,
  ultimate = 13,  // the caption of an ultimate that shows no effect of its own
};
