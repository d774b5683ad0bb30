// The glows the shields put on the character: the shield upgrade's glow (flare, settle, a flash
// per hit, fade) and the shield ultimate's hologram fade.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/HologramController.h"
#include "game/feedback/FX_Shield.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// Drives an FX_Shield and a HologramController frame by frame, each on a bare object with its own
// material, and reads back what they write: material floats, sprite alpha and the enabled flag.
// SetUp wires the components by hand and then steps one frame, so a test starts with both effects
// dark. Step counts are frames of a sixtieth of a second.
class UltimateEffectsTest : public af::test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    shield = Make("FX_Shield")->AddComponent<FX_Shield>();
    shield->material = std::make_shared<af::Material>();
    shield->glow = Make("Glow")->AddComponent<af::SpriteRenderer>();
    holo = Make("Hologram")->AddComponent<HologramController>();
    holo->material = std::make_shared<af::Material>();
    holo->renderers.push_back(Make("Overlay")->AddComponent<af::SpriteRenderer>());
    // Pairs with the renderer pushed above: its alpha at full blend, so a half-faded hologram
    // shows 0.8 * 0.5 = 0.4.
    holo->fullAlpha.push_back(0.8f);
    Step();
  }
  float Opacity() const { return shield->material->GetFloat("_opacity"); }
  FX_Shield* shield = nullptr;
  HologramController* holo = nullptr;
};

TEST_F(UltimateEffectsTest, TheShieldGlowFlaresSettlesAndFades) {
  EXPECT_EQ(Opacity(), 0.0f);
  shield->Show();
  Step(15);  // a quarter second: the flare's top
  EXPECT_NEAR(Opacity(), 0.2f, 0.01f);
  EXPECT_NEAR(shield->glow->color.a, 1.0f, 0.05f);
  Step(30);
  EXPECT_NEAR(Opacity(), 0.1f, 1e-4f) << "it settles at half";
  shield->Hide();
  Step(31);
  EXPECT_NEAR(Opacity(), 0.0f, 1e-4f) << "gone within half a second";
  EXPECT_FALSE(shield->glow->enabled());
  shield->Hide();
  Step(5);
  EXPECT_EQ(Opacity(), 0.0f) << "hiding a hidden shield keeps it dark";
}

TEST_F(UltimateEffectsTest, AHitDuringTheFadeInFlashesOnTopAndDecaysInATenth) {
  shield->Show();
  Step(6);  // 0.1 s in: the glow is rising
  const float rising = shield->mainOpacity;
  ASSERT_GT(rising, 0.0f);
  ASSERT_LT(rising, 0.2f);
  shield->OnGetDamage();  // its first step is taken at once, with this frame's time
  Step();
  // The flash starts at 0.2 and runs out in 0.1 s, which is six frames. Two of its steps are done
  // by now, one inside OnGetDamage and one in Step, which leaves 0.2 - 0.067 = 0.133.
  EXPECT_NEAR(shield->attackOpacity, 0.2f - 2.0f * 0.2f / 6.0f, 0.01f);
  EXPECT_NEAR(Opacity(), shield->mainOpacity + shield->attackOpacity, 1e-6f);
  EXPECT_GT(shield->mainOpacity, rising) << "the glow goes on rising under the flash";
  Step(6);
  EXPECT_EQ(shield->attackOpacity, 0.0f);
}

TEST_F(UltimateEffectsTest, TheHologramFadesInAndOutOverASecond) {
  EXPECT_EQ(holo->material->GetFloat("_HologramBlend"), 0.0f);
  EXPECT_FALSE(holo->renderers[0]->enabled());
  holo->Show();
  Step(30);
  EXPECT_NEAR(holo->t, 0.5f, 0.02f);
  EXPECT_NEAR(holo->renderers[0]->color.a, 0.4f, 0.02f);
  // One frame more than the sixty of a full second, so rounding in the summed frame times cannot
  // leave t just short of 1, which is compared exactly.
  Step(31);
  EXPECT_EQ(holo->t, 1.0f);
  EXPECT_EQ(holo->material->GetFloat("_HologramBlend"), 1.0f);
  holo->Hide();
  Step(61);
  EXPECT_EQ(holo->t, 0.0f);
  EXPECT_FALSE(holo->renderers[0]->enabled());
}

}  // namespace
