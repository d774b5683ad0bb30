#include "game/content/ContentSprites.h"

#include <algorithm>

#include "engine/render/Art.h"

af::SpritePtr ContentSprite(const std::vector<af::content::AssetPath>& list, int index,
                            float pixelsPerUnit, float rasterScale) {
  if (list.empty()) return nullptr;
  const size_t i = std::min<size_t>(std::max(index, 0), list.size() - 1);
  const std::string& p = list[i].path;
  // Art loads from the art folder; content paths start at the assets folder.
  return af::Art::LoadSprite(p.starts_with("art/") ? p.substr(4) : p, pixelsPerUnit, rasterScale);
}
