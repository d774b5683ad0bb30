#pragma once
// Pictures that content records name by asset path ("art/items/glock_level2.svg"), as sprites.
#include <vector>

#include "engine/content/ContentRef.h"
#include "engine/render/Sprite.h"

// Entry `index` of a per-level list (the last one past its end); null for an empty list.
af::SpritePtr ContentSprite(const std::vector<af::content::AssetPath>& list, int index,
                            float pixelsPerUnit = 100.0f, float rasterScale = 0.5f);
