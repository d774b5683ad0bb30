// The software device blits upright textured quads instead of rasterising them. These draw
// each case twice, once as a sprite (blitted) and once as a mesh of the same corners whose
// triangles are cut the other way (kept as geometry), and compare the pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

constexpr float kPpu = 96.0f;  // orthographic size 5 at 960 pixels high

class QuadBlit : public test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    render = std::make_unique<RenderSystem>(CreateOffscreenDevice(540, 960));
    rt->AddSystem(render.get());
    render->SetKeepLastFrame(true);
    GameObject* cam = Make("Camera");
    cam->transform().localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 5;
    c->backgroundColor = {0, 0, 1, 1};
  }
  void TearDown() override {
    rt->RemoveSystem(render.get());
    RuntimeFixture::TearDown();
    render.reset();
    Screen::SetSize(540, 960);
  }

  // w x h texels: a checkerboard over a gradient, some half transparent, or the gradient
  // alone (smooth, so sampling a neighbouring texel changes little).
  static TexturePtr Pattern(int w, int h, bool checker, FilterMode filter = FilterMode::Point) {
    auto t = std::make_shared<Texture>(w, h, filter);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool odd = checker && (x + y) % 2;
        t->SetPixel(x, y,
                    {static_cast<float>(x) / w, static_cast<float>(y) / h, odd ? 1.0f : 0.2f,
                     checker && (x * 7 + y) % 3 == 0 ? 0.5f : 1.0f});
      }
    return t;
  }

  SpriteRenderer* AddSprite(const SpritePtr& s, Vec3 at, Color color, bool flipX = false,
                            bool flipY = false, float angle = 0) {
    GameObject* go = Make("Sprite");
    go->transform().localPosition = at;
    go->transform().SetLocalEulerAngles({0, 0, angle});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = s;
    sr->color = color;
    sr->flipX = flipX;
    sr->flipY = flipY;
    return sr;
  }

  // The same quad as the sprite, its diagonal running the other way so it stays geometry.
  void AddReference(const SpritePtr& s, Vec3 at, Color color) {
    const Vec2 size = s->worldSize();
    const float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    const float tw = static_cast<float>(s->texture->width()),
                th = static_cast<float>(s->texture->height());
    const float u0 = s->rect.x / tw, u1 = (s->rect.x + s->rect.width) / tw;
    const float v0 = s->rect.y / th, v1 = (s->rect.y + s->rect.height) / th;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    mesh->uv = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    mesh->colors.assign(4, color);
    mesh->triangles = {0, 1, 3, 1, 2, 3};
    GameObject* go = Make("Reference");
    go->transform().localPosition = at;
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    auto mat = std::make_shared<Material>();
    mat->SetTexture("_MainTex", s->texture);
    mr->sharedMaterial = mat;
  }

  // Pixels in the sprite's box grown by `margin` pixels with no match within one pixel of
  // the same place `dx` pixels right (the two may put a texel or an edge one pixel apart);
  // `inside` counts those not background.
  int Differences(const Sprite& s, Vec2 at, int margin, int dx, int& inside) {
    const Bitmap& f = render->lastFrame();
    const Vec2 size = s.worldSize() * kPpu;
    const float left = 270 + at.x * kPpu - s.pivot.x * size.x;
    const float top = 480 - at.y * kPpu - (1 - s.pivot.y) * size.y;
    const int x0 = static_cast<int>(left) - margin, x1 = static_cast<int>(left + size.x) + margin;
    const int y0 = static_cast<int>(top) - margin, y1 = static_cast<int>(top + size.y) + margin;
    int diff = 0;
    inside = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color a = f.At(x, y);
        if (!(a == Color{0, 0, 1, 1})) ++inside;
        bool match = false;
        for (int ny = -1; ny <= 1 && !match; ++ny)
          for (int nx = -1; nx <= 1 && !match; ++nx) {
            const Color b = f.At(x + dx + nx, y + ny);
            match = std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
                    std::abs(a.b - b.b) < 0.02f;
          }
        if (!match) ++diff;
      }
    return diff;
  }

  std::unique_ptr<RenderSystem> render;
};

TEST_F(QuadBlit, BlittedSpritesMatchTheirGeometry) {
  struct Case {
    const char* what;
    SpritePtr sprite;
    Vec2 at;
    Color color;
  };
  const TexturePtr small = Pattern(8, 6, true), smooth = Pattern(300, 200, false);
  const Rect part{2, 1, 5, 4};
  const Case cases[] = {
      {"scaled up",
       Sprite::Create(small, nullptr, {0.5f, 0.5f}, 8.0f),
       {-1.8f, 3.5f},
       {1, 1, 1, 1}},
      {"tinted, half transparent",
       Sprite::Create(small, nullptr, {0.5f, 0.5f}, 6.0f),
       {-1.8f, 1.5f},
       {1, 0.5f, 0.25f, 0.5f}},
      {"off the pixel grid",
       Sprite::Create(small, nullptr, {0.3f, 0.7f}, 7.3f),
       {-1.737f, -0.418f},
       {1, 1, 1, 1}},
      {"scaled down",
       Sprite::Create(smooth, nullptr, {0.5f, 0.5f}, 250.0f),
       {-1.8f, -2.2f},
       {0.8f, 1, 1, 1}},
      {"part of the texture",
       Sprite::Create(small, &part, {0.5f, 0.5f}, 4.0f),
       {-1.8f, -3.8f},
       {1, 1, 1, 1}},
  };
  const float dx = 2.0f;  // 192 pixels right
  for (const Case& c : cases) {
    AddSprite(c.sprite, {c.at.x, c.at.y, 0}, c.color);
    AddReference(c.sprite, {c.at.x + dx, c.at.y, 0}, c.color);
  }
  Step();
  for (const Case& c : cases) {
    int inside = 0;
    const int diff = Differences(*c.sprite, c.at, 3, static_cast<int>(dx * kPpu), inside);
    EXPECT_GT(inside, 100) << c.what;
    EXPECT_EQ(diff, 0) << c.what << ": " << diff << " pixels differ";
  }
}

TEST_F(QuadBlit, BlitsAndGeometryOfOneTextureKeepTheirOrder) {
  auto white = std::make_shared<Texture>(4, 4, FilterMode::Point);
  std::fill(white->pixels().begin(), white->pixels().end(), 255);
  const SpritePtr s = Sprite::Create(white, nullptr, {0.5f, 0.5f}, 4.0f);  // one unit
  // Left: rotated (geometry) under upright (blit); right: the other way round. One texture,
  // so each pair shares a draw call.
  AddSprite(s, {-1, 0, 0}, {1, 0, 0, 1}, false, false, 45);
  AddSprite(s, {-1, 0, 0}, {0, 1, 0, 1});
  AddSprite(s, {1, 0, 0}, {0, 1, 0, 1});
  AddSprite(s, {1, 0, 0}, {1, 0, 0, 1}, false, false, 45);
  // A tinted blit followed by an untinted rotated quad: the tint must not carry over.
  AddSprite(s, {-1, -2, 0}, {0, 1, 0, 1});
  AddSprite(s, {1, -2, 0}, {1, 1, 1, 1}, false, false, 30);
  Step();
  EXPECT_EQ(render->stats().drawCalls, 1);
  const Bitmap& f = render->lastFrame();
  auto at = [&f](float x, float y) {
    return f.At(static_cast<int>(270 + x * kPpu), static_cast<int>(480 - y * kPpu));
  };
  EXPECT_EQ(at(-1, 0), (Color{0, 1, 0, 1})) << "upright drawn second, on top";
  EXPECT_EQ(at(-1, 0.6f), (Color{1, 0, 0, 1})) << "rotated corner sticks out";
  EXPECT_EQ(at(1, 0), (Color{1, 0, 0, 1})) << "rotated drawn second, on top";
  EXPECT_EQ(at(1.45f, 0.45f), (Color{0, 1, 0, 1})) << "upright corner sticks out";
  EXPECT_EQ(at(-1, -2), (Color{0, 1, 0, 1}));
  EXPECT_EQ(at(1, -2), (Color{1, 1, 1, 1})) << "tint of the blit before it";
}

TEST_F(QuadBlit, BlitsStayInsideTheGameArea) {
  // 600 wide: bars of 30 pixels either side; a sprite straddling the left one.
  rt->RemoveSystem(render.get());
  render = std::make_unique<RenderSystem>(CreateOffscreenDevice(600, 960));
  rt->AddSystem(render.get());
  render->SetKeepLastFrame(true);
  auto white = std::make_shared<Texture>(4, 4, FilterMode::Point);
  std::fill(white->pixels().begin(), white->pixels().end(), 255);
  AddSprite(Sprite::Create(white, nullptr, {0.5f, 0.5f}, 4.0f), {-2.8f, 0, 0}, {1, 1, 0, 1});
  Step();
  const Bitmap& f = render->lastFrame();
  // The sprite spans x = 300 - 3.3 * 96 .. 300 - 2.3 * 96, i.e. -17 .. 79.
  EXPECT_EQ(f.At(10, 480), (Color{0, 0, 0, 1})) << "bar";
  EXPECT_EQ(f.At(29, 480), (Color{0, 0, 0, 1})) << "bar";
  EXPECT_EQ(f.At(30, 480), (Color{1, 1, 0, 1})) << "sprite";
  EXPECT_EQ(f.At(70, 480), (Color{1, 1, 0, 1})) << "sprite";
}

}  // namespace
}  // namespace af
