/*
 * Collects the runtime's phase times in BeginFrame, turns them into text about twice a second, and
 * draws that text on a dark box through a render overlay. The constructor registers with both the
 * render system and the runtime and the destructor leaves both, so both must outlive this object.
 */
#include "engine/ui/FrameTimeOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/render/Batcher.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"

namespace af {

namespace {
constexpr double kRefreshSeconds = 0.5;
constexpr int kFontPixels = 13;  // at 540 x 960; grows with the game area
}  // namespace

FrameTimeOverlay::FrameTimeOverlay(Runtime& rt, RenderSystem& render, InputSystem* input)
    : rt_(rt), render_(render), input_(input) {
  overlay_ = render_.AddOverlay([this](Batcher& b) { Draw(b); });
  rt_.AddSystem(this);
}

FrameTimeOverlay::~FrameTimeOverlay() {
  rt_.RemoveSystem(this);
  render_.RemoveOverlay(overlay_);
}

void FrameTimeOverlay::BeginFrame() {
  InputSystem* in = input_ ? input_ : InputSystem::current();
  // Only drawing depends on this flag; times are gathered while hidden too, so recent figures are
  // ready when it is shown.
  if (in && in->keyDown("f3")) visible_ = !visible_;
  if (rt_.clock().frameCount <= 1) return;  // no frame measured yet

  const FrameTimes& t = rt_.lastFrameTimes();
  ++frames_;
  seconds_ += rt_.clock().unscaledDeltaTime;
  sum_.physics += t.physics;
  sum_.update += t.update;
  sum_.render += t.render;
  sum_.total += t.total;
  max_.physics = std::max(max_.physics, t.physics);
  max_.update = std::max(max_.update, t.update);
  max_.render = std::max(max_.render, t.render);
  max_.total = std::max(max_.total, t.total);
  // With no text yet, the first measured frame makes one at once; later ones wait for half a
  // second of unscaled time.
  if (seconds_ < kRefreshSeconds && !text_.empty()) return;

  // Times are in seconds, so they are multiplied by 1000 for display. For 30 frames in 0.5 s with
  // a total of 0.3 s, this shows 60 fps and an average of 10.00 ms.
  const double n = frames_;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "%.0f fps, ms per frame: average (largest)\n"
                "frame %.2f (%.2f)   update %.2f (%.2f)\n"
                "physics %.2f (%.2f)   render %.2f (%.2f)",
                seconds_ > 0.0 ? n / seconds_ : 0.0, 1000.0 * sum_.total / n, 1000.0 * max_.total,
                1000.0 * sum_.update / n, 1000.0 * max_.update, 1000.0 * sum_.physics / n,
                1000.0 * max_.physics, 1000.0 * sum_.render / n, 1000.0 * max_.render);
  text_ = buf;
  frames_ = 0;
  seconds_ = 0.0;
  sum_ = max_ = FrameTimes{};
}

void FrameTimeOverlay::Draw(Batcher& batch) {
  if (!visible_ || text_.empty()) return;
  const PixelRect game = Screen::gameRect();
  const float scale = std::max(1.0f, game.height / 960.0f);
  // Adding 0.5 rounds to the nearest pixel. A game area 1440 high gives scale 1.5 and 19.5, so 20
  // pixels; below 960 the size stays 13.
  const int px = static_cast<int>(kFontPixels * scale + 0.5f);
  const TextImage* img =
      TextCache::Render(text_, px, Color{1, 1, 1, 1}, false, false, TextAlignment::Left);
  if (!img) return;
  // Output pixels, y down, from the top-left corner of the game area.
  batch.SetTransform(Affine2{});
  const float pad = 4.0f * scale;
  const float x0 = game.x + pad;
  // The game rect is measured from the bottom: with a height of 1000, game.y 100 and game.height
  // 800, its top edge is 100 from the top.
  const float y0 = static_cast<float>(Screen::height()) - (game.y + game.height) + pad;
  const float w = static_cast<float>(img->width), h = static_cast<float>(img->height);
  const int quad[6] = {0, 1, 2, 0, 2, 3};
  const Color shade{0.0f, 0.0f, 0.0f, 0.6f};
  const Vertex back[4] = {{{x0 - pad, y0 + h + pad}, shade, {0, 0}},
                          {{x0 + w + pad, y0 + h + pad}, shade, {0, 0}},
                          {{x0 + w + pad, y0 - pad}, shade, {0, 0}},
                          {{x0 - pad, y0 - pad}, shade, {0, 0}}};
  // The shade is added before the label so that the text lies over it.
  batch.Add(nullptr, back, quad);
  const Color white{1, 1, 1, 1};
  const Vertex label[4] = {{{x0, y0 + h}, white, {0, 1}},
                           {{x0 + w, y0 + h}, white, {1, 1}},
                           {{x0 + w, y0}, white, {1, 0}},
                           {{x0, y0}, white, {0, 0}}};
  batch.Add(img->texture.get(), label, quad);
}

}  // namespace af
