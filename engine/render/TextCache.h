#pragma once
// Text: colour tags, and labels rasterised once (SDL_ttf, the shipped or the system font) and
// kept as textures while they are in use.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace af {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

// Where the anchor sits in the text's box: (0, 0) bottom-left .. (1, 1) top-right.
Vec2 AnchorPivot(TextAnchor a);
TextAlignment AlignmentOf(TextAnchor a);

struct TextRun {
  std::string text;
  Color color;
  bool tagged = false;  // coloured by a tag rather than the base colour
  bool operator==(const TextRun&) const = default;
};

// Splits "<color=#FFDF75>gold</color>" markup into runs. Tags nest; colours are #RRGGBB,
// #RRGGBBAA or a few names (white, black, red, green, blue, yellow, orange); a tag that does
// not parse is kept as text, and an unclosed tag lasts to the end.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& base);
// The text without its colour tags.
std::string StripRichText(std::string_view text);

struct TextImage {
  TexturePtr texture;
  int width = 0, height = 0;  // pixels
  uint64_t lastUsedFrame = 0;
};

class TextCache {
 public:
  // The label rendered at `pixelSize` (font size in pixels), cached by its text, size, base
  // colour (rgb; alpha is left to the vertices) and layout. Lines break at '\n'. Null for
  // empty text or when no font could be opened.
  static const TextImage* Render(std::string_view text, int pixelSize, const Color& base,
                                 bool richText = true, bool bold = false,
                                 TextAlignment align = TextAlignment::Center);
  // Width and height in pixels without keeping a texture.
  static bool Measure(std::string_view text, int pixelSize, bool bold, int& w, int& h);
  // Advances the frame count and forgets labels not used for a while.
  static void EndFrame();
  static size_t size();
  static void Clear();
  // The font file in use ("" if none was found).
  static std::string fontPath(bool bold = false);
};

}  // namespace af
