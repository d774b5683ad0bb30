#pragma once
// A game controller played as a finger. Everything it does becomes pointer and key events in
// the input queue, the stream a touch makes, so whatever records or replays touches sees it.
// - Menus, end screens and the backpack: a cursor moved by the left stick and the d-pad, A is
//   the finger (press, drag, lift); in the backpack X taps REROLL and Y taps START.
// - Battle: a stick aims (a finger held beside the character in the stick's direction; letting
//   go hands the aim back to the automatic aim); X, Y and the shoulders tap the first four
//   ultimate buttons (also while a pause shows the cursor), the d-pad frames one of them for
//   A, B takes the frame away.
// - Card menu: the d-pad or the left stick frames a card, A takes it.
// - Start is the Escape key (the settings in the level, back in the menu).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "game/scenes/UiMap.h"

namespace af {
class GamepadState;
class Image;
class RectTransform;
class SyntheticInput;
}  // namespace af

class GamepadController : public af::Singleton<GamepadController> {
 public:
  enum class Mode { cursor, aim, cards };

  // Authored (assets/scenes/gamepad.json), canvas units.
  float cursorSpeed = 1500.0f;  // a second, the stick pushed fully
  float dpadSpeed = 800.0f;
  float aimRadius = 300.0f;     // from the character to the held finger
  float aimMargin = 60.0f;      // the held finger keeps this far inside the screen's edges
  float flickThreshold = 0.5f;  // a stick pushed past this picks the next card
  float framePadding = 24.0f;   // the selection frame's gap around what it frames

  // Built by the scene: the cursor (its pivot is the finger's point), its pressed look, and
  // the selection frame.
  af::RectTransform* cursor = nullptr;
  af::Image* cursorImage = nullptr;
  af::SpritePtr cursorSprite, cursorPressedSprite;
  af::RectTransform* frame = nullptr;
  std::vector<af::RectTransform*> frameCorners;  // anchored at the frame's corners
  float frameCorner = 96.0f;                     // a corner's size, smaller round what is small

  // Where the cursor is, in canvas units (1080 x 1920, y up).
  af::Vec2 cursorPosition{540.0f, 960.0f};
  Mode mode = Mode::cursor;
  int selectedCard = -1;      // card/0..2
  int selectedUltimate = -1;  // in the panel's order; -1 until the d-pad picks one

  // A finger of this controller is on the screen, and where (canvas units).
  bool holding() const { return hold_ != Hold::none; }
  af::Vec2 heldAt() const { return heldAt_; }
  // What the controller is doing now, as the rules above choose it.
  static Mode CurrentMode();

  void Update() override;
  void OnDisable() override;

 private:
  enum class Hold { none, cursor, aim };
  void Cursor(const af::GamepadState& pad, af::SyntheticInput& in, float dt);
  void Aim(const af::GamepadState& pad, af::SyntheticInput& in);
  void Cards(const af::GamepadState& pad, af::SyntheticInput& in);
  // X, Y and the shoulders tap the first four; with `dpad` the d-pad frames one for A and B
  // lets go of it.
  void Ultimates(const af::GamepadState& pad, af::SyntheticInput& in, bool dpad);
  void Press(af::SyntheticInput& in, af::Vec2 at, Hold hold);
  void Lift(af::SyntheticInput& in);
  void TapAt(af::SyntheticInput& in, af::Vec2 at);
  bool TapNamed(af::SyntheticInput& in, const char* name);
  const std::vector<UiElement>& Screen();
  // -1, 0 or 1: the d-pad's or (once per push) the stick's left or right this frame.
  int Step(const af::GamepadState& pad);
  // The cursor where it is, the frame around what is picked (`framed_`).
  void ShowLooks(bool connected);

  Hold hold_ = Hold::none;
  af::Vec2 heldAt_{0.0f};
  float lastStickX_ = 0.0f;
  const UiElement* framed_ = nullptr;  // in screen_, this frame
  std::vector<UiElement> screen_;
  bool screenRead_ = false;
};
