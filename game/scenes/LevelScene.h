#pragma once
// Builders of the game's scenes, by number: 0 the first loading screen, 1 the main menu
// (game/scenes/Menu.h), 2 the loading screen between menu and level, 3 the level. The objects
// and references an editor would author are made here; authored values come from
// assets/scenes/*.json.
namespace af {
enum class MusicKind;
class Scene;
class SceneManager;
}  // namespace af

// The catalog carrier and the persistent sound and music players every scene needs.
void BuildCommon(af::Scene& scene, af::MusicKind music);

void BuildFirstLoadingScene(af::Scene& scene);
void BuildLoadingScene(af::Scene& scene);
// In the level, the character hangs from "CharacterHook", the last child of the anchor's
// Chains (MainAnchor::Chains), at the end of the short chain under the anchor.
void BuildLevelScene(af::Scene& scene);

// Registers every scene the game has with the scene manager.
void RegisterScenes(af::SceneManager& scenes);
