#pragma once
// Which setting a settings switch controls.
#include <cstdint>

enum class StettingButtonType : int32_t { music = 0, sound = 1, haptic = 2 };
