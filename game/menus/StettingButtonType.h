#pragma once
// Which setting a settings switch controls. The first three live in the player record, the
// comfort options after them in the preferences file.
#include <cstdint>

enum class StettingButtonType : int32_t {
  music = 0,
  sound = 1,
  haptic = 2,
  screenShake = 3,
  reducedFlashes = 4,
  largeText = 5,
  colourBlindGrid = 6
};
