// The demo reacts to a tap on its button: label, sound and a burst of particles.
#include <gtest/gtest.h>

#include "apps/demo/DemoScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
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
  Scene& s = demo::BuildDemoScene(rt);
  for (int i = 0; i < 10; ++i) rt.Frame(1.0f / 60);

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
