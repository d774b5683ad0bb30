/*
 * Turns strings into textures with SDL_ttf and keeps them for reuse. Render builds a key from the
 * text and its style and returns the cached image if there is one; otherwise it parses colour tags
 * into runs, splits them into lines, measures them and copies each rendered run into one texture.
 * Measure shares the parsing and the fonts but stores no image. EndFrame advances the frame
 * counter that ages the entries, and Clear drops images and fonts together.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace af {

// ---- layout helpers ----------------------------------------------------------------------

Vec2 AnchorPivot(TextAnchor a) {
  const int i = static_cast<int>(a);
  // The anchors count row by row from the top left, three to a row. Value 5 is column 2 of row 1,
  // giving the pivot (1, 0.5).
  return {0.5f * (i % 3), 1.0f - 0.5f * (i / 3)};
}

TextAlignment AlignmentOf(TextAnchor a) {
  // The column number doubles as the alignment, so both enums must keep their left, centre, right
  // order.
  return static_cast<TextAlignment>(static_cast<int>(a) % 3);
}

// ---- colour tags -------------------------------------------------------------------------

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a colour name or # with 6 or 8 hex digits, optionally in matching quotes. On failure out
// is untouched and the caller treats the tag as ordinary text.
bool ParseColor(std::string_view v, Color& out) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    // Alpha starts at 1 and is replaced only by a fourth pair of digits. "#FF8000" gives 1, 128 /
    // 255 = 0.502, 0 and alpha 1.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); i += 2) {
      const int hi = Hex(v[i]), lo = Hex(v[i + 1]);
      if (hi < 0 || lo < 0) return false;
      ch[i / 2] = (hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  static const std::map<std::string_view, Color> names = {
      {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},    {"blue", {0, 0, 1, 1}},  {"yellow", {1, 0.922f, 0.016f, 1}},
      {"orange", {1, 0.647f, 0, 1}},
  };
  auto it = names.find(v);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

}  // namespace

// Walks the text once with a stack of open colours, so nested tags return to the outer colour when
// they close. "<color=red>a</color>b" gives a red tagged run "a" and an untagged run "b" in the
// base colour. Unknown or malformed tags stay visible as text.
std::vector<TextRun> ParseRichText(std::string_view s, const Color& base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    const Color c = stack.empty() ? base : stack.back();
    const bool tagged = !stack.empty();
    if (!runs.empty() && runs.back().color == c && runs.back().tagged == tagged)
      runs.back().text += current;
    else
      runs.push_back({current, c, tagged});
    current.clear();
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      const size_t close = s.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = s.substr(i + 1, close - i - 1);
        Color c;
        if (tag.size() > 6 && tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), c)) {
          // The text so far belongs to the old colour, so it must be flushed before the stack
          // changes; closing a tag follows the same order.
          flush();
          stack.push_back(c);
          i = close + 1;
          continue;
        }
        if (tag == "/color" && !stack.empty()) {
          flush();
          stack.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    current += s[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view s) {
  std::string out;
  for (const TextRun& r : ParseRichText(s, {})) out += r.text;
  return out;
}

// ---- fonts and the cache -----------------------------------------------------------------

namespace {

struct FontKey {
  int size;
  bool bold;
  bool operator<(const FontKey& o) const { return size != o.size ? size < o.size : bold < o.bold; }
};

// A font in the assets folder wins over the system's copy. An empty string means that neither
// exists.
std::string FindFont(bool bold) {
  namespace fs = std::filesystem;
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  const std::string shipped = Paths::AssetsPath() + "/fonts/" + file;
  if (fs::exists(shipped)) return shipped;
  const std::string system = std::string("/usr/share/fonts/truetype/dejavu/") + file;
  if (fs::exists(system)) return system;
  return {};
}

// Owns the open fonts and the rendered images. SDL_ttf starts on the first font request, so
// programs that show no text never load it.
class Cache {
 public:
  ~Cache() { Reset(); }

  // Returns null when SDL_ttf or the font is unavailable. Only successful opens are remembered, so
  // a failure is tried again on the next call, while warned_ limits the log to one message.
  TTF_Font* Font(int size, bool bold) {
    if (!ready_) {
      if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        if (!warned_) log::Error("Text is off: TTF_Init failed: {}", TTF_GetError());
        warned_ = true;
        return nullptr;
      }
      ready_ = true;
    }
    auto it = fonts_.find({size, bold});
    if (it != fonts_.end()) return it->second;
    const std::string path = FindFont(bold);
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!f && !warned_) {
      log::Error("Text is off: no font (install fonts-dejavu-core or add assets/fonts/{})",
                 bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
      warned_ = true;
    }
    if (f) fonts_[{size, bold}] = f;
    return f;
  }

  void Reset() {
    entries_.clear();
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
    if (ready_) TTF_Quit();
    ready_ = false;
  }

  // Render hands out pointers to these values. An unordered_map keeps them valid when it grows;
  // only erasing or clearing ends them.
  std::unordered_map<std::string, TextImage> entries_;
  uint64_t frame_ = 0;

 private:
  std::map<FontKey, TTF_Font*> fonts_;
  bool ready_ = false;
  bool warned_ = false;
};

Cache& TheCache() {
  static Cache c;
  return c;
}

uint8_t Byte(float v) {
  // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128 rather than 127.
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::vector<std::vector<TextRun>> SplitLines(const std::vector<TextRun>& runs) {
  // Starting with one line keeps back() valid and makes empty text count as one line. "a\n\nb"
  // gives three lines, the middle one without runs, so blank lines keep their height.
  std::vector<std::vector<TextRun>> lines(1);
  for (const TextRun& r : runs) {
    size_t start = 0;
    while (true) {
      const size_t nl = r.text.find('\n', start);
      const std::string part =
          r.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!part.empty()) lines.back().push_back({part, r.color, r.tagged});
      if (nl == std::string::npos) break;
      lines.emplace_back();
      start = nl + 1;
    }
  }
  return lines;
}

}  // namespace

// Colour tags are always parsed here and take no width. Both sizes are 0 when there is no font.
bool TextCache::Measure(std::string_view text, int pixelSize, bool bold, int& w, int& h) {
  w = h = 0;
  TTF_Font* font = TheCache().Font(std::max(pixelSize, 1), bold);
  if (!font) return false;
  const auto lines = SplitLines(ParseRichText(text, {}));
  for (const auto& line : lines) {
    int lw = 0;
    for (const TextRun& r : line) {
      int rw = 0, rh = 0;
      TTF_SizeUTF8(font, r.text.c_str(), &rw, &rh);
      lw += rw;
    }
    w = std::max(w, lw);
  }
  h = TTF_FontLineSkip(font) * static_cast<int>(lines.size());
  return true;
}

// Returns null for empty text or a missing font. The pointer is good until EndFrame evicts the
// entry or Clear runs, so fetch it again each frame, which also keeps the entry fresh.
const TextImage* TextCache::Render(std::string_view text, int pixelSize, const Color& base,
                                   bool richText, bool bold, TextAlignment align) {
  if (text.empty()) return nullptr;
  // Clamping before the key is built lets all out-of-range sizes share the entry of the nearest
  // limit.
  pixelSize = std::clamp(pixelSize, 4, 400);
  Cache& cache = TheCache();
  std::string key;
  key.reserve(text.size() + 24);
  key.append(text);
  // The zero byte separates text from style: without it "a1" at size 20 and "a" at size 120 would
  // both begin with "a120".
  key.push_back('\0');
  key += std::to_string(pixelSize);
  key.push_back(bold ? 'b' : 'r');
  key.push_back(richText ? 't' : 'p');
  key.push_back(static_cast<char>('0' + static_cast<int>(align)));
  // Colours enter as bytes, so differences too small to show share an image. Alpha is left out
  // because the base is rendered opaque, so a fading label reuses one entry.
  key.push_back(static_cast<char>(Byte(base.r)));
  key.push_back(static_cast<char>(Byte(base.g)));
  key.push_back(static_cast<char>(Byte(base.b)));
  auto it = cache.entries_.find(key);
  if (it != cache.entries_.end()) {
    it->second.lastUsedFrame = cache.frame_;
    return &it->second;
  }

  TTF_Font* font = cache.Font(pixelSize, bold);
  if (!font) return nullptr;
  const Color opaque{base.r, base.g, base.b, 1.0f};
  const std::vector<TextRun> runs =
      richText ? ParseRichText(text, opaque) : std::vector<TextRun>{{std::string(text), opaque}};
  const auto lines = SplitLines(runs);
  const int lineSkip = TTF_FontLineSkip(font);
  std::vector<int> widths;
  int width = 1;
  for (const auto& line : lines) {
    int lw = 0;
    for (const TextRun& r : line) {
      int rw = 0, rh = 0;
      TTF_SizeUTF8(font, r.text.c_str(), &rw, &rh);
      lw += rw;
    }
    widths.push_back(lw);
    width = std::max(width, lw);
  }
  const int height = std::max(1, lineSkip * static_cast<int>(lines.size()));
  auto tex = std::make_shared<Texture>(width, height);
  tex->name = "text";
  std::vector<uint8_t>& px = tex->pixels();
  for (size_t li = 0; li < lines.size(); ++li) {
    // In a texture 100 wide, a line of 60 starts at 0, 40 or 20 for left, right or centre.
    int x = align == TextAlignment::Left    ? 0
            : align == TextAlignment::Right ? width - widths[li]
                                            : (width - widths[li]) / 2;
    const int y0 = static_cast<int>(li) * lineSkip;
    for (const TextRun& r : lines[li]) {
      const SDL_Color col{Byte(r.color.r), Byte(r.color.g), Byte(r.color.b), Byte(r.color.a)};
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, r.text.c_str(), col);
      if (!s) continue;
      // RGBA32 means the bytes lie in the order r, g, b, a on any machine, which the four-byte
      // copy below relies on.
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      if (!rgba) continue;
      SDL_LockSurface(rgba);
      // Runs may overhang each other by a pixel: keep the stronger coverage.
      for (int y = 0; y < rgba->h && y0 + y < height; ++y) {
        // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes.
        const auto* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int xx = 0; xx < rgba->w; ++xx) {
          const int dx = x + xx;
          if (dx < 0 || dx >= width) continue;
          uint8_t* d = &px[(static_cast<size_t>(y0 + y) * width + dx) * 4];
          const uint8_t* sp = src + xx * 4;
          if (sp[3] > d[3]) std::copy(sp, sp + 4, d);
        }
      }
      SDL_UnlockSurface(rgba);
      x += rgba->w;
      SDL_FreeSurface(rgba);
    }
  }
  TextImage img{tex, width, height, cache.frame_};
  return &cache.entries_.emplace(std::move(key), std::move(img)).first->second;
}

void TextCache::EndFrame() {
  Cache& c = TheCache();
  ++c.frame_;
  // Damage numbers make many short-lived labels: forget what was not drawn lately.
  if (c.entries_.size() < 256 || c.frame_ % 60 != 0) return;
  for (auto it = c.entries_.begin(); it != c.entries_.end();) {
    if (c.frame_ - it->second.lastUsedFrame > 120)
      it = c.entries_.erase(it);
    else
      ++it;
  }
}

size_t TextCache::size() {
  return TheCache().entries_.size();
}
// Invalidates every TextImage pointer handed out; the next request starts SDL_ttf and opens its
// font again.
void TextCache::Clear() {
  TheCache().Reset();
}
std::string TextCache::fontPath(bool bold) {
  return FindFont(bold);
}

}  // namespace af
