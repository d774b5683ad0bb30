#pragma once
// The checks of assets/scenes: every file there must be one the game reads, read cleanly into
// its record, and hold only numbers the scenes can be built from and pictures that exist.
#include <string>

#include "engine/content/Problems.h"

// Checks every .json file of `assetsRoot`/scenes; problems are reported as "scenes/<file>". A
// program that reads no scene file (none registered) checks nothing.
void CheckSceneFiles(const std::string& assetsRoot, af::content::Problems& errors);

// The largest magnitude of any number in a scene file: the canvas is 1080 by 1920, the world a
// few dozen units, and nothing else (sorting orders, levels, speeds) comes near it.
inline constexpr double kMaxSceneNumber = 10000.0;
