/*
 * Scrolls a repeating texture by changing the uv rectangle handed to its material. Init fixes the
 * rectangle's size once, Update moves its origin, and Apply passes both to the shader, which
 * remaps every vertex. Until Init has run, Update does nothing.
 */
#include "game/menus/UI_BackgroundScrollingImage.h"

#include <span>

#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"

namespace {
const int kUVRect = af::PropertyToID("_UVRect");
const int kMainTex = af::PropertyToID("_MainTex");
}  // namespace

void UI_BackgroundScrollingImage::RegisterShader() {
  if (af::Shader::Find("UI/ScrollingImage")) return;
  // "_MainTex" (repeated) over the element, its uv mapped into "_UVRect".
  af::Shader::Register("UI/ScrollingImage",
                       [](const af::ShaderContext& ctx, std::span<af::Vertex> v) {
                         const af::Vec4 r = ctx.GetVector(kUVRect, af::Vec4(0, 0, 1, 1));
                         // With a rectangle of (0.1, 0.15, 0.5, 1), the corner uv (1, 1) becomes
                         // (0.6, 1.15).
                         for (af::Vertex& x : v)
                           x.uv = af::Vec2(r.x + x.uv.x * r.z, r.y + x.uv.y * r.w);
                         const af::Texture* texture = ctx.GetTexture(kMainTex);
                         return texture ? texture : ctx.mainTexture;
                       });
}

void UI_BackgroundScrollingImage::Init() {
  // A second run would multiply the height by the scale again.
  if (inited) return;
  inited = true;
  const float h = rect.w * scale;
  const float w = static_cast<float>(af::Screen::width());
  const float sh = static_cast<float>(af::Screen::height());
  // The width follows the screen's aspect: a height of 2 repeats on a 1080 x 1920 screen gives
  // 1.125. A zero screen height falls back to a square.
  rect = af::Vec4(0.0f, 0.0f, sh > 0.0f ? h * w / sh : h, h);
  Apply();
}

void UI_BackgroundScrollingImage::Update() {
  if (!inited) return;
  const float t = static_cast<float>(af::Time::unscaledTime());
  // The offset is computed from the absolute time, not accumulated, so frame rate does not affect
  // it.
  rect.x = t * 0.1f;
  rect.y = t * 0.15f;
  Apply();
}

void UI_BackgroundScrollingImage::Apply() {
  if (rawImage && rawImage->material) rawImage->material->SetVector(kUVRect, rect);
}
