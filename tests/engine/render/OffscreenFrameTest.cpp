// A small scene drawn headless by the software renderer, checked at known pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

void ExpectColor(const Bitmap& img, int x, int y, Color want, const char* what) {
  const Color c = img.At(x, y);
  EXPECT_NEAR(c.r, want.r, 0.03f) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.g, want.g, 0.03f) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.b, want.b, 0.03f) << what << " at " << x << "," << y;
}

class OffscreenFrame : public test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // 600 wide: the 540 x 960 game area with 30-pixel bars either side.
    render = std::make_unique<RenderSystem>(CreateOffscreenDevice(600, 960));
    ui = std::make_unique<UISystem>(render.get());
    rt->AddSystem(ui.get());
    rt->AddSystem(render.get());
    render->SetKeepLastFrame(true);
    white = std::make_shared<Texture>(10, 10, FilterMode::Point);
    std::fill(white->pixels().begin(), white->pixels().end(), 255);
    GameObject* cam = Make("Camera");
    cam->transform().localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 5;  // 96 pixels per unit
    c->backgroundColor = {0, 0, 1, 1};
  }
  void TearDown() override {
    rt->RemoveSystem(render.get());
    rt->RemoveSystem(ui.get());
    RuntimeFixture::TearDown();
    ui.reset();
    render.reset();
    Screen::SetSize(540, 960);
  }
  SpriteRenderer* Square(const char* name, Vec2 at, Color color, int order) {
    GameObject* go = Make(name);
    go->transform().localPosition = {at.x, at.y, 0};
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(white, nullptr, {0.5f, 0.5f}, 10.0f);  // one unit
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
  }
  // World point to output pixel (y down).
  static std::pair<int, int> Px(Vec2 w) {
    return {static_cast<int>(300 + w.x * 96), static_cast<int>(480 - w.y * 96)};
  }
  std::unique_ptr<RenderSystem> render;
  std::unique_ptr<UISystem> ui;
  TexturePtr white;
};

TEST_F(OffscreenFrame, DrawsTheSceneWhereTheCameraAndCanvasPutIt) {
  Square("Yellow", {-1.5f, 0}, {1, 1, 0, 1}, 1);  // made first, drawn on top
  Square("Red", {-2.0f, 0}, {1, 0, 0, 1}, 0);
  // A quad whose shared material is white and whose property block makes it green.
  auto shared = std::make_shared<Material>();
  shared->SetColor(Color{1, 1, 1, 1});
  GameObject* quad = Make("Quad");
  quad->transform().localPosition = {2, 0, 0};
  auto* mr = quad->AddComponent<MeshRenderer>();
  mr->mesh = Mesh::Grid(1, 1);
  mr->sharedMaterial = shared;
  MaterialPropertyBlock block;
  block.SetColor("_Color", {0, 1, 0, 1});
  mr->SetPropertyBlock(block);
  GameObject* quad2 = Make("Quad 2");
  quad2->transform().localPosition = {2, -2, 0};
  auto* mr2 = quad2->AddComponent<MeshRenderer>();
  mr2->mesh = Mesh::Grid(1, 1);
  mr2->sharedMaterial = shared;
  // A magenta interface square in the canvas's top-left corner, 200 x 200 canvas units.
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* img = Make("Image", canvas);
  RectTransform& r = RectTransform::Of(*img);
  r.anchorMin = r.anchorMax = r.pivot = {0, 1};
  r.sizeDelta = {200, 200};
  r.anchoredPosition = {0, 0};
  img->AddComponent<Image>()->color = {1, 0, 1, 1};
  Step();

  const Bitmap& f = render->lastFrame();
  ASSERT_EQ(f.width, 600);
  ASSERT_EQ(f.height, 960);
  ExpectColor(f, 10, 480, {0, 0, 0, 1}, "letterbox bar");
  ExpectColor(f, 590, 100, {0, 0, 0, 1}, "letterbox bar");
  ExpectColor(f, 300, 700, {0, 0, 1, 1}, "camera background");
  auto [rx, ry] = Px({-2.3f, 0});
  ExpectColor(f, rx, ry, {1, 0, 0, 1}, "red sprite");
  auto [ox, oy] = Px({-1.75f, 0});
  ExpectColor(f, ox, oy, {1, 1, 0, 1}, "higher sorting order on top");
  auto [gx, gy] = Px({2, 0});
  ExpectColor(f, gx, gy, {0, 1, 0, 1}, "property block colour");
  auto [wx, wy] = Px({2, -2});
  ExpectColor(f, wx, wy, {1, 1, 1, 1}, "same material without the block");
  ExpectColor(f, 30 + 50, 50, {1, 0, 1, 1}, "interface image");
  ExpectColor(f, 30 + 110, 50, {0, 0, 1, 1}, "right of the interface image");
  EXPECT_GT(render->stats().drawCalls, 0);

  // The PNG written holds the same pixels, without the bars: it is the game area.
  const std::string path =
      (std::filesystem::temp_directory_path() / "af_offscreen_test.png").string();
  ASSERT_TRUE(render->SaveScreenshot(path));
  Bitmap back;
  ASSERT_TRUE(Bitmap::ReadPng(path, back));
  ASSERT_EQ(back.width, 540);
  ASSERT_EQ(back.height, 960);
  ExpectColor(back, gx - 30, gy, {0, 1, 0, 1}, "png");
  ExpectColor(back, 50, 50, {1, 0, 1, 1}, "png");
  ExpectColor(back, 0, 480, {0, 0, 1, 1}, "png starts at the game area");
  std::filesystem::remove(path);
}

TEST_F(OffscreenFrame, SameTextureRunsShareOneDrawCall) {
  for (int i = 0; i < 20; ++i) Square("S", {-2.0f + 0.2f * i, 0}, {1, 1, 1, 1}, 0);
  Step();
  EXPECT_EQ(render->stats().renderers, 20);
  EXPECT_EQ(render->stats().drawCalls, 1);
}

// A mesh of rows of one colour: the software renderer turns each row into a rectangle, which
// must meet the next row without a gap whatever the fraction of a pixel the rows start at.
TEST_F(OffscreenFrame, RowsOfAMeshMeetWithoutSeams) {
  GameObject* go = Make("Rows");
  go->transform().localPosition = {0.013f, 0.37f, 0};
  auto* mr = go->AddComponent<MeshRenderer>();
  mr->mesh = Mesh::Grid(4.0f, 7.3f, 1, 23);  // rows of 30.47 pixels
  mr->sharedMaterial = std::make_shared<Material>();
  Step();
  const Bitmap& f = render->lastFrame();
  auto [x, top] = Px({0.013f, 0.37f + 3.6f});
  auto [x2, bottom] = Px({0.013f, 0.37f - 3.6f});
  for (int y = top; y <= bottom; ++y) ExpectColor(f, x, y, {1, 1, 1, 1}, "mesh row");
}

// A 2 x 2 checker repeated over a quad with uv 0..4: SDL takes uv in 0..1 only, so this draws
// only because the batcher cuts the quad at the seams. Nothing may be refused.
TEST_F(OffscreenFrame, RepeatedTexturesTileWithoutErrors) {
  auto checker = std::make_shared<Texture>(2, 2, FilterMode::Point);
  checker->wrapMode = WrapMode::Repeat;
  checker->SetPixel(0, 0, {1, 0, 0, 1});
  checker->SetPixel(1, 1, {1, 0, 0, 1});
  checker->SetPixel(1, 0, {0, 1, 0, 1});
  checker->SetPixel(0, 1, {0, 1, 0, 1});
  auto mat = std::make_shared<Material>();
  mat->SetTexture("_MainTex", checker);
  GameObject* go = Make("Tiled");
  auto* mr = go->AddComponent<MeshRenderer>();
  mr->mesh = Mesh::Grid(4.0f, 4.0f);  // one unit a repeat, half a unit a texel
  for (Vec2& uv : mr->mesh->uv) uv *= 4.0f;
  mr->sharedMaterial = mat;
  log::Capture log;
  Step();
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
  const Bitmap& f = render->lastFrame();
  // uv v runs down from the top edge (y = 2): texel row 0 is the upper half of each unit.
  for (float wx : {-1.75f, -0.75f, 0.25f, 1.25f})
    for (float wy : {1.75f, 0.75f, -0.25f, -1.25f}) {
      const int tx = static_cast<int>(std::floor((wx + 2.0f) * 2.0f)) % 2;
      const int ty = static_cast<int>(std::floor((2.0f - wy) * 2.0f)) % 2;
      const bool red = tx == ty;
      auto [px, py] = Px({wx, wy});
      ExpectColor(f, px, py, red ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1}, "tiled checker");
    }
}

}  // namespace
}  // namespace af
