#pragma once
// The rules the game's code relies on, checked over all loaded content so that a bad catalog
// is reported when it loads instead of failing in the middle of a level.
#include "engine/content/Problems.h"

class ContentLibrary;

inline constexpr const char* kCatalogFile = "catalog.json";

// Where the level generator puts the top of the shaft: 4.4 below its controller, which the
// level scene keeps at the origin.
inline constexpr float kShaftTopY = -4.4f;
// Height of the boss space below the last rock section (the generator's bossSpaceHeight).
inline constexpr float kBossSpaceHeight = 7.0f;
// The shaft spans x from -3 to 3.
inline constexpr float kShaftHalfWidth = 3.0f;

// Adds what breaks the rules to `errors`, and what is merely unfinished (templates not yet
// registered, art not yet drawn) to `warnings`.
void CheckContent(const ContentLibrary& content, af::content::Problems& errors,
                  af::content::Problems& warnings);
