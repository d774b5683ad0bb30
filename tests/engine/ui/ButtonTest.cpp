// Buttons: clicks, the pressed and disabled looks, and canvas groups that turn them off.
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace af {
namespace {

// Sets up one button over 100..500 x 100..300 of the canvas, with a listener that counts clicks.
// Taps at (300, 200) hit its middle.
class ButtonTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* go = Element("Button", nullptr, 100, 100, 500, 300);
    image = go->GetComponent<Image>();
    button = go->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickCallsEveryListener) {
  int second = 0;
  button->onClick.AddListener([&] { ++second; });
  Tap({300, 200});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ButtonTest, PressedLookWhileHeldThenNormal) {
  synth->PointerDownCanvas({300, 200});
  // Queued pointer input reaches the button in the next frame.
  Step();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(image->tint, button->colors.pressedColor);
  EXPECT_EQ(clicks, 0);  // a click needs the release
  synth->PointerUpCanvas({300, 200});
  Step();
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(image->tint, button->colors.normalColor);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableMeansNoClickAndTheDisabledLook) {
  struct Case {
    const char* name;
    bool own;
    bool group;
  };
  // Exactly one of the two flags is off in each case, so either alone must disable the button.
  for (const Case c : {Case{"own flag", false, true}, Case{"canvas group", true, false}}) {
    button->interactable = c.own;
    auto* cg = canvasGo->AddComponent<CanvasGroup>();
    cg->interactable = c.group;
    Tap({300, 200});
    EXPECT_EQ(clicks, 0) << c.name;
    EXPECT_FALSE(button->isPressed()) << c.name;
    EXPECT_EQ(image->tint, button->colors.disabledColor) << c.name;
    // With the cause removed the same tap must work again, which shows that no disabled state
    // sticks.
    DestroyImmediate(cg);
    button->interactable = true;
    Tap({300, 200});
    EXPECT_EQ(clicks, 1) << c.name;
    EXPECT_EQ(image->tint, button->colors.normalColor) << c.name;
    clicks = 0;
  }
}

TEST_F(ButtonTest, ListenersRemovedWhileClickingStillRunThisTime) {
  int handle = 0, calls = 0;
  // The handle is captured by reference, since it is assigned only after AddListener returns.
  handle = button->onClick.AddListener([&] {
    ++calls;
    button->onClick.RemoveListener(handle);
  });
  Tap({300, 200});
  Tap({300, 200});
  // The first tap runs both listeners, the second only the fixture's.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ALabelOnTopStillPressesTheButton) {
  auto* label = Make("Label", &button->gameObject());
  // Covers the whole button, so the touch hits the text first and has to go up to the parent.
  RectTransform::Of(*label).Stretch();
  label->AddComponent<Text>()->text = "OK";  // a raycast target over the image
  Tap({300, 200});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace af
