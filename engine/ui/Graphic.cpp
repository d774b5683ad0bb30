/*
 * Builds the geometry of images and labels in the space of their own rect. Image works out a
 * texture area and a drawn rect, cuts the shape to the fill amount and hands the outline to Poly.
 * Text chooses a size, gets a rendered picture from TextCache and places it as one quad. Neither
 * applies the tint, which UISystem::Draw multiplies in after Populate.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace af {

RectTransform& Graphic::rectTransform() {
  return RectTransform::Of(gameObject());
}

namespace {

constexpr float kPi = 3.14159265f;

struct UvMap {
  Rect r;
  Vec2 uvMin, uvMax;  // uvMin.y is the top row
  // The vertical axis is flipped, as uvMin.y belongs to the top: a point on the bottom edge gets
  // uvMax.y. A rect without width or height maps to fraction 0 instead of dividing by zero.
  Vec2 operator()(Vec2 p) const {
    const float fx = r.width != 0 ? (p.x - r.x) / r.width : 0.0f;
    const float fy = r.height != 0 ? (p.y - r.y) / r.height : 0.0f;
    return {uvMin.x + fx * (uvMax.x - uvMin.x), uvMax.y - fy * (uvMax.y - uvMin.y)};
  }
};

void Poly(GeometryBuilder& out, const std::vector<Vec2>& pts, const Color& c, const UvMap& uv) {
  // A fan from the first point: a rectangle, or a sector of one from its centre.
  if (pts.size() < 3) return;
  // The builder may already hold vertices, so the indices start from its current count.
  const int base = static_cast<int>(out.vertices.size());
  for (Vec2 p : pts) out.AddVertex(p, c, uv(p));
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i)
    out.AddTriangle(base, base + i, base + i + 1);
}

// Follows a ray from the centre to the first side it meets. With hw 50, hh 20 and 45 degrees, k is
// the smaller of 70.7 and 28.3, giving a point 20 right and 20 up. A direction component near zero
// is left out, since that pair of sides is never reached.
Vec2 EdgePoint(Vec2 c, float hw, float hh, float angle) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  float k = 1e30f;
  if (std::abs(dx) > 1e-6f) k = std::min(k, hw / std::abs(dx));
  if (std::abs(dy) > 1e-6f) k = std::min(k, hh / std::abs(dy));
  return {c.x + dx * k, c.y + dy * k};
}

}  // namespace

void Image::Populate(GeometryBuilder& out, const Rect& rect) {
  Rect r = rect;
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  if (sprite && sprite->texture) {
    const float tw = static_cast<float>(sprite->texture->width());
    const float th = static_cast<float>(sprite->texture->height());
    uvMin = {sprite->rect.x / tw, sprite->rect.y / th};
    uvMax = {(sprite->rect.x + sprite->rect.width) / tw,
             (sprite->rect.y + sprite->rect.height) / th};
    out.mainTexture = sprite->texture.get();
    if (preserveAspect && sprite->rect.height > 0 && r.height > 0) {
      // Shrinks one side and centres the result: a 2:1 sprite in a 100 by 100 box becomes 100 by
      // 50, moved up by 25.
      const float want = sprite->rect.width / sprite->rect.height;
      if (r.width / r.height > want) {
        const float w = r.height * want;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
      } else {
        const float h = r.width / want;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
      }
    }
  }
  const UvMap uv{r, uvMin, uvMax};
  const float t = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
  if (t <= 0.0f) return;
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  if (t >= 1.0f) {
    Poly(out, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color, uv);
    return;
  }
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      // `uv` still maps the whole rect, so a partial fill crops the picture and does not squeeze
      // it.
      const float w = r.width * t;
      const float a = fillOrigin == OriginRight ? x1 - w : x0, b = a + w;
      Poly(out, {{a, y0}, {b, y0}, {b, y1}, {a, y1}}, color, uv);
      return;
    }
    case FillMethod::Vertical: {
      const float h = r.height * t;
      const float a = fillOrigin == OriginTop ? y1 - h : y0, b = a + h;
      Poly(out, {{x0, a}, {x1, a}, {x1, b}, {x0, b}}, color, uv);
      return;
    }
    case FillMethod::Radial360: {
      const Vec2 c = r.center();
      const float hw = r.width * 0.5f, hh = r.height * 0.5f;
      static constexpr float kStart[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
      const float a0 = kStart[std::clamp(fillOrigin, 0, 3)];
      const float dir = fillClockwise ? -1.0f : 1.0f;
      const float sweep = t * 2 * kPi;
      std::vector<Vec2> pts{c, EdgePoint(c, hw, hh, a0)};
      // The corners the sweep passes, in sweep order.
      std::vector<std::pair<float, Vec2>> corners;
      for (Vec2 k : {Vec2(hw, hh), Vec2(-hw, hh), Vec2(-hw, -hh), Vec2(hw, -hh)}) {
        float rel = dir * (std::atan2(k.y, k.x) - a0);
        // Brings the angle into 0 to one full turn, as fmod keeps the sign of its input. Going
        // clockwise from the top of a square, the top right corner is at 45 degrees, and the top
        // left one at -45 becomes 315. A quarter fill sweeps 90, so it takes in only the first.
        rel = std::fmod(std::fmod(rel, 2 * kPi) + 2 * kPi, 2 * kPi);
        if (rel > 1e-6f && rel < sweep) corners.push_back({rel, c + k});
      }
      std::sort(corners.begin(), corners.end(),
                [](const auto& x, const auto& y) { return x.first < y.first; });
      for (const auto& k : corners) pts.push_back(k.second);
      pts.push_back(EdgePoint(c, hw, hh, a0 + dir * sweep));
      Poly(out, pts, color, uv);
      return;
    }
  }
}

float Text::globalScale = 1.0f;

float Text::DrawnFontSize(Vec2 box) const {
  if (globalScale == 1.0f || fontSize <= 0.0f) return fontSize;
  const float key[5] = {fontSize, globalScale, box.x, box.y, bold ? 1.0f : 0.0f};
  // The cached size holds only while every input that affects it is unchanged. The initial -1
  // cannot match, since fontSize is positive here.
  if (std::equal(key, key + 5, fitFor_) && fitText_ == text) return fitSize_;
  const float want = fontSize * globalScale;
  float size = want;
  const int px = std::max(1, static_cast<int>(std::lround(want)));
  int w = 0, h = 0;
  if (TextCache::Measure(text, px, bold, w, h) && w > 0 && h > 0) {
    const float k = want / static_cast<float>(px);
    // A little below the exact fit: glyph metrics do not scale quite linearly.
    const float fit = std::min({1.0f, box.x / (w * k), box.y / (h * k)});
    // For fontSize 40 and scale 1.5, want is 60. A label 300 wide in a box 250 wide, with height
    // to spare, gets 60 * 0.833 * 0.98, about 49; in a box 200 wide the result would be 39.2, so
    // 40 is kept.
    if (fit < 1.0f) size = std::max(fontSize, want * fit * 0.98f);
  }
  std::copy(key, key + 5, fitFor_);
  fitText_ = text;
  fitSize_ = size;
  return size;
}

void Text::Populate(GeometryBuilder& out, const Rect& r) {
  if (text.empty() || fontSize <= 0.0f) return;
  const float size = DrawnFontSize(r.size());
  const int px = std::clamp(static_cast<int>(std::lround(size * out.pixelsPerUnit)), 6, 200);
  const TextImage* img = TextCache::Render(text, px, color, richText, bold, AlignmentOf(alignment));
  if (!img) return;
  // Turns image pixels back into canvas units, so rounding or clamping px changes sharpness and
  // not the intended size. Size 40 at 1.5 pixels per unit gives px 60, and an image 90 pixels wide
  // covers 60 units.
  const float k = size / px;
  const float w = img->width * k, h = img->height * k;
  const Vec2 pivot = AnchorPivot(alignment);
  const Vec2 anchor = r.min() + pivot * r.size();
  const float x0 = anchor.x - pivot.x * w, y0 = anchor.y - pivot.y * h;
  const Vec2 corners[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
  out.mainTexture = img->texture.get();
  out.AddQuad(corners, {1, 1, 1, color.a});
}

}  // namespace af
