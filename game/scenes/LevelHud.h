#pragma once
// The level scene's screen canvas with the currency counters, the popups and the item-level
// manager, placed from assets/scenes/level_hud.json. It wires the references an editor would
// have authored and calls no Init(): the level flow initialises them in its own order.
namespace af {
class Canvas;
class Scene;
}  // namespace af

class LevelDataManager;
class UI_CoinManager;
class UI_GemManager;
class UI_Popups;
class UI_RedGemManager;
class UI_ResourceManager;

struct LevelHud {
  af::Canvas* canvas = nullptr;
  UI_CoinManager* coins = nullptr;
  UI_ResourceManager* resources = nullptr;
  UI_GemManager* gems = nullptr;
  UI_RedGemManager* redGems = nullptr;  // hidden until the defeat screen shows it
  UI_Popups* popups = nullptr;
  LevelDataManager* levelDataManager = nullptr;
};

// Also registers the floating-text templates the counters and popups use.
LevelHud BuildLevelHud(af::Scene& scene);
