#pragma once
// The game controller's layer of a scene (the main menu and the level): the controller that
// turns buttons and sticks into touches and keys, with its cursor and selection frame on a
// canvas of their own over everything, which never takes a touch itself. Placed from
// assets/scenes/gamepad.json.
namespace af {
class Scene;
}
class GamepadController;

GamepadController* BuildGamepad(af::Scene& scene);
