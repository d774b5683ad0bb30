#pragma once
// The report's `gamepad` section: controllers plugged in, what the controller layer is doing
// and where its cursor is (portrait pixels, as the `ui` section).
#include <nlohmann/json_fwd.hpp>

nlohmann::ordered_json GamepadReport();
