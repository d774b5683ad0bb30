#pragma once
// A text label in the world (damage numbers, hit points over a boss).
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

namespace af {

class TextMesh : public Renderer {
 public:
  std::string text;
  // World height of one em of the font at scale 1.
  float characterSize = 0.5f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  Color color;
  bool richText = true;
  bool bold = false;

  void BuildGeometry(GeometryBuilder& out) override;
};

}  // namespace af
