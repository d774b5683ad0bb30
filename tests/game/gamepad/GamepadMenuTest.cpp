// The controller's cursor on the screens outside the battle: the main menu's PLAY, and the
// victory screen's NEXT, pressed with the cursor and A; the controller plugged in once plays
// on in every scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/UI_Weapons.h"
#include "game/flow/GameManager.h"
#include "game/gamepad/GamepadController.h"
#include "game/menus/UI_EndLevel_Victory.h"
#include "game/menus/UI_MainMenu.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// The helpers queue synthetic events and then call Step(), because a queued event only counts once
// a frame has run. Controller() looks the instance up on each call, as the tests cross from one
// scene to another.
class GamepadMenuTest : public af::test::MenuFixture {
 protected:
  af::SyntheticInput Pad() { return af::SyntheticInput(*input); }
  static GamepadController* Controller() { return GamepadController::Instance(); }
  // Down and up go into separate frames, so the game sees the button held for a frame before it is
  // released.
  void Press(const char* button) {
    Pad().GamepadButtonDown(button);
    Step();
    Pad().GamepadButtonUp(button);
    Step();
  }
  // The left stick pushed towards a named element until the cursor rests on its centre.
  bool SteerTo(const std::string& name) {
    const UiElement& e = Find(name);
    // The cursor position is in canvas units, so the element's portrait centre is converted before
    // the two are subtracted.
    const af::Vec2 target = af::PortraitToCanvas({e.cx(), e.cy()});
    for (int i = 0; i < 600; ++i) {
      const af::Vec2 d = target - Controller()->cursorPosition;
      const float step = Controller()->cursorSpeed * af::Time::unscaledDeltaTime();
      // The share of one full frame's travel still to go, capped at 1. With 10 units left and 20
      // covered per frame, want is 0.5 and the push below has length 0.6. The 1e-3 floor keeps a
      // zero frame time from dividing by zero.
      const float want = std::min(1.0f, glm::length(d) / std::max(step, 1e-3f));
      const af::Vec2 push =
          glm::length(d) < 2.0f ? af::Vec2(0.0f) : glm::normalize(d) * (0.2f + 0.8f * want);
      Pad().GamepadAxis("leftx", push.x);
      Pad().GamepadAxis("lefty", -push.y);
      Step();
      // Checked after Step(), so the centred stick has already been through a frame when the
      // caller presses a button.
      if (push == af::Vec2(0.0f)) return true;
    }
    return false;
  }
};

TEST_F(GamepadMenuTest, TheCursorAndAPressPlayAndTheControllerPlaysOnInTheLevel) {
  Player(2);
  StartToMenu();
  ASSERT_NE(Controller(), nullptr) << "the menu has the controller layer";
  // The only connect event of the test. The visible cursor in the level therefore shows that the
  // connection outlives the scene change.
  Pad().GamepadConnect();
  Step();
  EXPECT_TRUE(Controller()->cursor->gameObject().activeInHierarchy());
  ASSERT_TRUE(SteerTo("play"));
  Press("a");
  ASSERT_TRUE(RunToLevel()) << "PLAY was not pressed";
  EXPECT_EQ(DataManager<PDM>::Data().level, 2);
  Step(20);
  ASSERT_NE(Controller(), nullptr) << "the level has one too";
  EXPECT_TRUE(Controller()->cursor->gameObject().activeInHierarchy())
      << "the controller plugged in in the menu is still there";
}

TEST_F(GamepadMenuTest, TheVictoryScreensNextIsPressedWithTheCursor) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.tutorialTapToAimShown = true;
  d.gridDatas = {{ItemID::glock, 2, 1, 0}};
  StartToLevel();
  Step(20);
  Pad().GamepadConnect();
  Step();
  Press("y");
  for (int i = 0; i < 240 && !UI_Weapons::Instance()->shootingStarted; ++i) Step();
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  Pad().KeyDown("v");  // the development key wins the level
  Step();
  Pad().KeyUp("v");
  UI_EndLevel_Victory* screen = UI_EndLevel_Victory::Instance();
  for (int i = 0; i < 900 && !screen->continueReady; ++i) Step();
  ASSERT_TRUE(screen->continueReady);
  Step();
  EXPECT_EQ(Controller()->mode, GamepadController::Mode::cursor) << "the battle is over";
  ASSERT_TRUE(SteerTo("next"));
  Press("a");
  bool left = false;
  // Scene 3 is the level, the same number RunToLevel() checks for. The loop ends on the first
  // frame with another scene active, or fails after 900 frames.
  for (int i = 0; i < 900 && !left; ++i) {
    Step();
    left = scenes->activeSceneNumber() != 3;
  }
  EXPECT_TRUE(left) << "NEXT leads out of the level";
}

}  // namespace
