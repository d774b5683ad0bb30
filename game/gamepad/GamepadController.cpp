/*
 * Turns gamepad state into synthetic keys and touches, so the game reacts as it would to a finger.
 * Each Update picks a mode (cursor, aim or cards), lifts the finger if the mode changed, and lets
 * that mode's method press, move or tap. One finger at most is down, described by hold_ and
 * heldAt_. The list of screen elements is read when first needed in an Update, and framed_ points
 * into it; ShowLooks comes last because it draws what the mode chose.
 */
#include "game/gamepad/GamepadController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Character_Controller.h"
#include "game/flow/GameManager.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/progression/UI_CardMenu.h"
#include "game/scenes/UiMap.h"

namespace {

constexpr af::Vec2 kCanvas{af::Screen::kCanvasWidth, af::Screen::kCanvasHeight};
// The ultimate buttons the face buttons and shoulders tap, in the panel's order.
constexpr const char* kUltimateButtons[] = {"x", "y", "leftshoulder", "rightshoulder"};

// Elements are laid out in portrait coordinates, while synthetic touches take canvas ones.
af::Vec2 CentreOf(const UiElement& e) {
  return af::PortraitToCanvas({e.cx(), e.cy()});
}

bool Covers(const UiElement& e, af::Vec2 canvas) {
  const af::Vec2 p = af::CanvasToPortrait(canvas);
  return p.x >= e.x && p.x <= e.x + e.w && p.y >= e.y && p.y <= e.y + e.h;
}

// The longest part of the ray from `from` (inside the margin) along `unit`, up to `length`,
// that stays inside the screen's margin.
float InsideLength(af::Vec2 from, af::Vec2 unit, float length, float margin) {
  // With a margin of 40, a start at x = 100 and a ray pointing straight left, the edge is (40 -
  // 100) / -1 = 60 away, so a length of 200 is cut to 60. A start already beyond the margin gives
  // 0, not a negative length.
  float t = length;
  for (int axis = 0; axis < 2; ++axis) {
    const float d = unit[axis];
    // A ray almost parallel to this axis does not reach its edges within the length, and dividing
    // by so small a number would be meaningless.
    if (std::abs(d) < 1e-6f) continue;
    const float edge = d > 0.0f ? kCanvas[axis] - margin : margin;
    t = std::min(t, std::max(0.0f, (edge - from[axis]) / d));
  }
  return t;
}

// The output is written even when the character is off the canvas, so it may be used only after a
// true result.
bool CharacterOnCanvas(af::Vec2& out) {
  const Character_Controller* ch = Character_Controller::Instance();
  const af::Camera* cam = af::Camera::main();
  if (!ch || !cam) return false;
  const af::Vec3 s = cam->WorldToScreenPoint(ch->transform().position());
  out = af::Screen::ScreenToCanvas({s.x, s.y});
  return out.x >= 0.0f && out.x <= kCanvas.x && out.y >= 0.0f && out.y <= kCanvas.y;
}

}  // namespace

GamepadController::Mode GamepadController::CurrentMode() {
  // Tested first, so an open card menu takes the pad whatever the battle flags and the time scale
  // say.
  if (const UI_CardMenu* cards = UI_CardMenu::Instance(); cards && cards->menuOpened)
    return Mode::cards;
  // A pause (the settings, the tutorial's lessons) wants the cursor, as does every screen
  // outside the battle.
  const GameManager* gm = GameManager::Instance();
  if (gm && gm->battleStarted && !gm->levelEnded && af::Time::timeScale() > 0.0f) return Mode::aim;
  return Mode::cursor;
}

// Pointers into this list hold only until the next Update reads the screen again, so none may be
// kept beyond that.
const std::vector<UiElement>& GamepadController::Screen() {
  if (!screenRead_) {
    screen_ = CollectUiElements();
    screenRead_ = true;
  }
  return screen_;
}

void GamepadController::Update() {
  af::InputSystem* input = af::InputSystem::current();
  if (!input) return;
  const af::GamepadState& pad = input->gamepad();
  af::SyntheticInput in(*input);
  // Both are reset together: framed_ points into the old list, which the next call to Screen()
  // replaces.
  screenRead_ = false;
  framed_ = nullptr;

  if (pad.buttonDown("start")) in.KeyDown("escape");
  if (pad.buttonUp("start")) in.KeyUp("escape");

  // A finger never carries over from one kind of screen to the next: the card menu opening
  // mid-aim lifts it, as does the battle ending under a held item.
  const Mode now = CurrentMode();
  if (now != mode) {
    Lift(in);
    mode = now;
    // A stick already tilted when the card menu opens therefore counts as a fresh flick in Step.
    lastStickX_ = 0.0f;
  }
  // With no pad left, a finger still down needs its mode's method to run: Aim, for one, lifts it
  // once the sticks read zero.
  if (pad.count() > 0 || holding()) {
    switch (mode) {
      case Mode::cursor:
        Cursor(pad, in, af::Time::unscaledDeltaTime());
        break;
      case Mode::aim:
        Aim(pad, in);
        break;
      case Mode::cards:
        Cards(pad, in);
        break;
    }
  }
  ShowLooks(pad.count() > 0);
}

// No Update follows to lift the finger, so a touch still held would stay down in the input system.
void GamepadController::OnDisable() {
  if (!holding()) return;
  if (af::InputSystem* input = af::InputSystem::current()) {
    af::SyntheticInput in(*input);
    Lift(in);
  }
  hold_ = Hold::none;
}

void GamepadController::Press(af::SyntheticInput& in, af::Vec2 at, Hold hold) {
  // Lifting first keeps the touches paired, with one finger down at most.
  Lift(in);
  in.PointerDownCanvas(at);
  hold_ = hold;
  heldAt_ = at;
}

void GamepadController::Lift(af::SyntheticInput& in) {
  if (!holding()) return;
  // The release happens where the finger was last reported, not where the cursor or the aim would
  // be now.
  in.PointerUpCanvas(heldAt_);
  hold_ = Hold::none;
}

// The whole tap falls within one frame. It also ends a held aim; as hold_ is then none, Aim
// presses anew on the next Update if a stick is still tilted.
void GamepadController::TapAt(af::SyntheticInput& in, af::Vec2 at) {
  Lift(in);
  in.PointerDownCanvas(at);
  in.PointerUpCanvas(at);
}

bool GamepadController::TapNamed(af::SyntheticInput& in, const char* name) {
  const UiElement* e = FindUiElement(Screen(), name);
  if (!e) return false;
  TapAt(in, CentreOf(*e));
  return true;
}

// A flick counts only as it crosses the threshold: at 0.5, going from 0.2 to 0.7 steps once and
// going on to 0.9 does not. The D-pad and the stick together still give one step at most.
int GamepadController::Step(const af::GamepadState& pad) {
  int step = (pad.buttonDown("dpright") ? 1 : 0) - (pad.buttonDown("dpleft") ? 1 : 0);
  const float x = pad.stick("left").x;
  if (std::abs(x) > flickThreshold && std::abs(lastStickX_) <= flickThreshold)
    step += x > 0.0f ? 1 : -1;
  lastStickX_ = x;
  return std::clamp(step, -1, 1);
}

void GamepadController::Cursor(const af::GamepadState& pad, af::SyntheticInput& in, float dt) {
  af::Vec2 velocity = pad.stick("left") * cursorSpeed;
  const af::Vec2 dpad((pad.button("dpright") ? 1.0f : 0.0f) - (pad.button("dpleft") ? 1.0f : 0.0f),
                      (pad.button("dpup") ? 1.0f : 0.0f) - (pad.button("dpdown") ? 1.0f : 0.0f));
  // Normalizing keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71). The test
  // keeps a zero vector, which has no direction, out of it.
  if (dpad != af::Vec2(0.0f)) velocity += glm::normalize(dpad) * dpadSpeed;
  const af::Vec2 before = cursorPosition;
  cursorPosition = glm::clamp(cursorPosition + velocity * dt, af::Vec2(0.0f), kCanvas);
  // With A held, the cursor drags: the touch moves along, but only when the clamped position
  // really changed.
  if (hold_ == Hold::cursor && cursorPosition != before) {
    in.PointerMoveCanvas(cursorPosition);
    heldAt_ = cursorPosition;
  }
  // The press is handled before the release, so a click whose two edges arrive in the same frame
  // still taps.
  if (pad.buttonDown("a")) Press(in, cursorPosition, Hold::cursor);
  if (pad.buttonUp("a") && hold_ == Hold::cursor) Lift(in);

  const GameManager* gm = GameManager::Instance();
  // X and Y serve twice: reroll and start until the start is accepted, then the first two
  // ultimates once the battle runs.
  if (gm && !gm->startButtonPressed && !gm->levelEnded) {
    if (pad.buttonDown("x")) TapNamed(in, "reroll");
    if (pad.buttonDown("y")) TapNamed(in, "start");
  }
  // A lesson may stand the battle still to show an ultimate button: the buttons still fire,
  // though not from under the settings.
  const UI_SettingsMenu* settings = UI_SettingsMenu::Instance();
  if (gm && gm->battleStarted && !gm->levelEnded && !(settings && settings->opened()))
    Ultimates(pad, in, false);
}

void GamepadController::Aim(const af::GamepadState& pad, af::SyntheticInput& in) {
  af::Vec2 direction = pad.stick("right");
  // The right stick has priority; the left one aims only while the right one rests.
  if (direction == af::Vec2(0.0f)) direction = pad.stick("left");
  af::Vec2 from;
  if (direction != af::Vec2(0.0f) && CharacterOnCanvas(from)) {
    const af::Vec2 unit = glm::normalize(direction);
    const float reach = InsideLength(from, unit, aimRadius, aimMargin);
    if (hold_ != Hold::aim) {
      // The finger goes down on the battle screen itself, not on a button lying in the way
      // (a press there would tap it); closer to the character if need be.
      for (const float k : {1.0f, 0.7f, 0.45f, 0.25f}) {
        // With a reach of 200 the tries lie 200, 140, 90 and 50 from the character. If buttons
        // cover all four, nothing is pressed and the next Update tries again.
        const af::Vec2 at = from + unit * reach * k;
        const bool covered = std::any_of(Screen().begin(), Screen().end(), [&](const UiElement& e) {
          return e.kind == "button" && Covers(e, at);
        });
        if (!covered) {
          Press(in, at, Hold::aim);
          break;
        }
      }
    } else if (const af::Vec2 at = from + unit * reach; glm::length(at - heldAt_) > 1.0f) {
      // Shifts of one canvas unit or less are skipped without touching heldAt_, so a slow drift
      // adds up until it is large enough to send.
      in.PointerMoveCanvas(at);
      heldAt_ = at;
    }
  } else if (hold_ == Hold::aim) {
    Lift(in);
  }

  Ultimates(pad, in, true);
}

// The dpad flag is false in cursor mode, where the D-pad moves the cursor and A clicks; only the
// four direct buttons work then.
void GamepadController::Ultimates(const af::GamepadState& pad, af::SyntheticInput& in, bool dpad) {
  if (dpad && pad.buttonDown("b")) selectedUltimate = -1;
  const bool pick = dpad && (pad.buttonDown("dpleft") || pad.buttonDown("dpright"));
  // The screen is searched only when a button asks for an ultimate or one is selected and must
  // stay framed.
  const bool wanted = pick || (dpad && selectedUltimate >= 0) ||
                      std::any_of(std::begin(kUltimateButtons), std::end(kUltimateButtons),
                                  [&](const char* b) { return pad.buttonDown(b); });
  if (!wanted) return;
  // Left to right as the panel shows them.
  std::vector<const UiElement*> ultimates;
  for (const UiElement& e : Screen())
    if (e.kind == "button" && e.name.rfind("ultimate/", 0) == 0) ultimates.push_back(&e);
  std::stable_sort(ultimates.begin(), ultimates.end(),
                   [](const UiElement* a, const UiElement* b) { return a->x < b->x; });
  if (ultimates.empty()) return;
  const int n = static_cast<int>(ultimates.size());
  // Each button goes by position, not by name: X taps the leftmost ultimate, and buttons beyond
  // the number shown do nothing.
  for (int i = 0; i < 4 && i < n; ++i)
    if (pad.buttonDown(kUltimateButtons[i])) TapAt(in, CentreOf(*ultimates[i]));
  if (!dpad) return;
  const int step = (pad.buttonDown("dpright") ? 1 : 0) - (pad.buttonDown("dpleft") ? 1 : 0);
  // The choice wraps: with three shown, right from 2 gives (2 + 1 + 3) % 3 = 0 and left from 0
  // gives 2. From no selection, either direction starts at 0.
  if (step != 0) selectedUltimate = selectedUltimate < 0 ? 0 : (selectedUltimate + step + n) % n;
  // When fewer ultimates are shown than before, the selection falls back to the last one; -1 stays
  // -1.
  selectedUltimate = std::min(selectedUltimate, n - 1);
  if (selectedUltimate >= 0) {
    if (pad.buttonDown("a")) TapAt(in, CentreOf(*ultimates[selectedUltimate]));
    framed_ = ultimates[selectedUltimate];
  }
}

void GamepadController::Cards(const af::GamepadState& pad, af::SyntheticInput& in) {
  std::vector<std::pair<int, const UiElement*>> cards;
  for (int i = 0; i < 3; ++i)
    if (const UiElement* e = FindUiElement(Screen(), "card/" + std::to_string(i)))
      cards.emplace_back(i, e);
  // Called before the empty check, so the stick is tracked even while no cards are shown;
  // otherwise a tilt held since then could pass for a new flick.
  const int step = Step(pad);
  if (cards.empty()) return;
  // The selection stays on its card while the offer changes; a missing card hands it to the
  // middle one shown.
  auto at = std::find_if(cards.begin(), cards.end(),
                         [&](const auto& c) { return c.first == selectedCard; });
  // Three cards give index 1, two also give 1, and a single one gives 0.
  if (at == cards.end()) at = cards.begin() + static_cast<long>(cards.size() / 2);
  // Unlike the ultimates, the cards do not wrap: a step past either end stays on the end card.
  const long index =
      std::clamp<long>((at - cards.begin()) + step, 0, static_cast<long>(cards.size()) - 1);
  selectedCard = cards[static_cast<size_t>(index)].first;
  const UiElement* card = cards[static_cast<size_t>(index)].second;
  if (pad.buttonDown("a")) TapAt(in, CentreOf(*card));
  framed_ = card;
}

namespace {
void SetShown(af::GameObject& go, bool on) {
  if (go.activeSelf() != on) go.SetActive(on);
}
}  // namespace

void GamepadController::ShowLooks(bool connected) {
  // The hand is the cursor, or points up at what is framed, its fingertip on the frame's edge.
  const bool framed = connected && framed_;
  af::Vec2 lo(0.0f), hi(0.0f);
  if (framed_) {
    const af::Vec2 a = af::PortraitToCanvas({framed_->x, framed_->y});
    const af::Vec2 b = af::PortraitToCanvas({framed_->x + framed_->w, framed_->y + framed_->h});
    // Changing coordinates may swap which corner is the lower one, so the two are sorted per axis
    // before the padding widens the box.
    lo = glm::min(a, b) - af::Vec2(framePadding);
    hi = glm::max(a, b) + af::Vec2(framePadding);
  }
  if (cursor) {
    const bool shown = connected && (mode == Mode::cursor || framed);
    SetShown(cursor->gameObject(), shown);
    if (shown) {
      cursor->anchoredPosition =
          mode == Mode::cursor ? cursorPosition : af::Vec2((lo.x + hi.x) * 0.5f, lo.y);
      if (cursorImage && cursorPressedSprite)
        cursorImage->sprite = hold_ == Hold::cursor ? cursorPressedSprite : cursorSprite;
    }
  }
  if (!frame) return;
  SetShown(frame->gameObject(), framed);
  if (!framed) return;
  frame->anchoredPosition = (lo + hi) * 0.5f;
  frame->sizeDelta = hi - lo;
  // A corner piece takes at most half the shorter side, so that opposite pieces do not overlap: a
  // frame 60 by 200 limits a corner of 40 to 30.
  const float c = std::min(frameCorner, 0.5f * std::min(hi.x - lo.x, hi.y - lo.y));
  for (af::RectTransform* corner : frameCorners) {
    corner->sizeDelta = af::Vec2(c);
    // Inwards from the corner it is anchored at.
    corner->anchoredPosition = (af::Vec2(0.5f) - corner->anchorMin) * c;
  }
  // A slow breath, in real time: the card menu stands the game still.
  const float pulse = 1.0f + 0.025f * std::sin(6.0f * static_cast<float>(af::Time::unscaledTime()));
  // The scale swings between 0.975 and 1.025, about once a second (2π / 6 ≈ 1.05 s).
  frame->transform().localScale = af::Vec3(pulse, pulse, 1.0f);
}
