#pragma once
// Starting the game: registers its scenes and opens the first loading screen, which picks
// where the player goes.
namespace af {
class SceneManager;
}

void StartGame(af::SceneManager& scenes);
