// The demo: bodies fall and bounce; a tap on its button changes the label, plays a sound and
// bursts particles.
#include <gtest/gtest.h>

#include "apps/demo/DemoScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace af {
namespace {

TEST(Demo, ButtonTapPlaysASoundAndBursts) {
  Runtime rt(1);
  AudioSystem audio(rt);
  InputSystem input;
  RenderSystem render(CreateOffscreenDevice());
  UISystem ui(&render, &input);
  rt.AddSystem(&input);
  rt.AddSystem(&ui);
  rt.AddSystem(&render);
  render.SetKeepLastFrame(true);
  PhysicsWorld physics(rt);
  Scene& s = demo::BuildDemoScene(rt);
  // The first body falls onto the shelf and bounces back up.
  auto* body = s.Find("Falling 0")->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  const float startY = body->position().y;
  bool bounced = false;
  for (int i = 0; i < 120; ++i) {
    rt.Frame(1.0f / 60);
    bounced = bounced || body->velocity().y > 1.0f;
  }
  EXPECT_TRUE(bounced);
  EXPECT_LT(body->position().y, startY);
  EXPECT_GT(body->position().y, -2.6f);  // held by the shelf

  auto* sound = s.Find("Demo")->GetComponent<AudioSource>();
  auto* burst = s.Find("Burst")->GetComponent<ParticleSystem>();
  auto* label = s.Find("Button")->GetComponentInChildren<Text>();
  ASSERT_TRUE(sound && burst && label);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_EQ(burst->particleCount(), 0);

  // The button sits at canvas (540, 230): the middle of the screen's bottom part.
  SyntheticInput(input).Tap(Screen::CanvasToScreen({540, 230}));
  rt.Frame(1.0f / 60);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_GT(burst->particleCount(), 30);
  EXPECT_NE(label->text.find("TAPPED"), std::string::npos);

  // Drawn: the button's green under the label, the dark letterbox-free frame around it.
  const Color c = render.lastFrame().At(270 - 110, 960 - 115);
  EXPECT_GT(c.g, 0.5f);
  EXPECT_LT(c.r, 0.5f);

  rt.RemoveSystem(&render);
  rt.RemoveSystem(&ui);
  rt.RemoveSystem(&input);
}

// Takes the frames and counts the textured vertices whose uv leave 0..1: SDL refuses such a
// draw outright ("Values of 'uv' out of bounds").
class UvCheckingDevice : public RenderDevice {
 public:
  std::string name() const override { return "uv check"; }
  void outputSize(int& w, int& h) const override { w = 540, h = 960; }
  void Begin() override {}
  void SetClip(const PixelRect*) override {}
  void FillRect(const PixelRect&, const Color&) override {}
  void Draw(const Texture* texture, const DeviceVertex* v, int n, const int*, int) override {
    if (!texture) return;
    textured += n;
    for (int i = 0; i < n; ++i)
      if (!(v[i].u >= 0.0f && v[i].u <= 1.0f && v[i].v >= 0.0f && v[i].v <= 1.0f)) ++outside;
  }
  bool ReadPixels(Bitmap&) override { return false; }
  int textured = 0, outside = 0;
};

// Every moving part of the demo, radial fills and trails among them, for a few seconds.
TEST(Demo, EveryTexturedDrawStaysInsideItsTexture) {
  Runtime rt(1);
  InputSystem input;
  auto device = std::make_unique<UvCheckingDevice>();
  UvCheckingDevice* check = device.get();
  RenderSystem render(std::move(device));
  UISystem ui(&render, &input);
  rt.AddSystem(&input);
  rt.AddSystem(&ui);
  rt.AddSystem(&render);
  PhysicsWorld physics(rt);
  demo::BuildDemoScene(rt);
  for (int i = 0; i < 400; ++i) rt.Frame(1.0f / 60);
  EXPECT_GT(check->textured, 0);
  EXPECT_EQ(check->outside, 0);
  rt.RemoveSystem(&render);
  rt.RemoveSystem(&ui);
  rt.RemoveSystem(&input);
}

}  // namespace
}  // namespace af
