#pragma once
// The level's end-of-level screens (victory, defeat, no ammunition) and the exit-level screen,
// on a canvas of their own over the level's interface, hidden until the level flow shows
// them; their buttons are named "next", "revive", "giveUp", "continue", "quit" and "stay".
// Each of the three end screens also has "stats", which opens the level's statistics panel
// over it (closed by "stats/close"). Placed from assets/scenes/end_screens.json.
namespace af {
class Scene;
class Transform;
}  // namespace af

class UI_EndLevel_Defeated;
class UI_EndLevel_NoAmmo;
class UI_EndLevel_Victory;
class UI_ExitLevel;
class UI_RedGemManager;

struct EndScreens {
  UI_EndLevel_Victory* victory = nullptr;
  UI_EndLevel_Defeated* defeated = nullptr;
  UI_EndLevel_NoAmmo* noAmmo = nullptr;
  UI_ExitLevel* exitLevel = nullptr;
};

// The red-gem counter moves onto the screens' canvas, above their dim, where the defeat screen
// shows it; the confetti bursts hang from `view`.
EndScreens BuildEndScreens(af::Scene& scene, af::Transform& view, UI_RedGemManager* redGems);
