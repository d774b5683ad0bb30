/*
 * Takes a read-only snapshot of the connected controllers and, when a GamepadController exists, of
 * its mode, cursor and selections as JSON.
 */
#include "game/gamepad/GamepadReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "game/gamepad/GamepadController.h"

nlohmann::ordered_json GamepadReport() {
  nlohmann::ordered_json g;
  g["controllers"] = af::Input::gamepadCount();
  const GamepadController* pad = GamepadController::Instance();
  if (!pad) return g;
  // Indexed by the numeric value of GamepadController::Mode, so the names must keep the enum's
  // order: cursor 0, aim 1, cards 2.
  static constexpr const char* kModes[] = {"cursor", "aim", "cards"};
  g["mode"] = kModes[static_cast<int>(pad->mode)];
  const af::Vec2 at = af::CanvasToPortrait(pad->cursorPosition);
  g["cursor"] = {at.x, at.y};
  g["cursorShown"] = pad->cursor && pad->cursor->gameObject().activeInHierarchy();
  g["holding"] = pad->holding();
  g["selectedCard"] = pad->selectedCard;
  g["selectedUltimate"] = pad->selectedUltimate;
  return g;
}
