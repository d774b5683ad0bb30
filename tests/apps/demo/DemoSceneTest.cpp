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

}  // namespace
}  // namespace af
