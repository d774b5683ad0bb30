#pragma once
// Drawn interface elements: images and text labels. Each fills its RectTransform.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"

namespace af {

class RectTransform;

class Graphic : public Component {
 public:
  Color color;
  // Takes touches (and hides what is under it from them).
  bool raycastTarget = true;
  // Optional material whose shader runs on the element's vertices.
  MaterialPtr material;
  // Set by buttons for their pressed and disabled looks; multiplies `color`.
  Color tint;

  RectTransform& rectTransform();
  // Appends the element's triangles in its own rect space with its colour. `out.pixelsPerUnit`
  // tells text how large it shows.
  virtual void Populate(GeometryBuilder& out, const Rect& rect) = 0;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  // 2 top, 3 left.
  enum Origin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };
  enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  SpritePtr sprite;  // null draws a plain rectangle of `color`
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // 0..1
  bool fillClockwise = true;
  bool preserveAspect = false;

  void Populate(GeometryBuilder& out, const Rect& rect) override;
};

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40.0f;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool bold = false;

  // Every label is drawn this much larger (a player's large-text option). A label that would
  // then overflow its box shrinks back to fit, though never below its own fontSize.
  static float globalScale;
  // The size the label is drawn at in a box of `box` canvas units.
  float DrawnFontSize(Vec2 box) const;

  void Populate(GeometryBuilder& out, const Rect& rect) override;

 private:
  // The last fit, so a label measures only when its text, size or box changes.
  mutable std::string fitText_;
  mutable float fitFor_[5] = {-1, 0, 0, 0, 0};  // fontSize, scale, box w, box h, bold
  mutable float fitSize_ = 0.0f;
};

}  // namespace af
