#pragma once
// The level world of the level scene: the shaft's controller with its containers, materials,
// bottom line and walls, the rock mesh pool, the rock chunks and the backdrop, wired as an
// editor would have authored them. Authored values come from assets/scenes/level_world.json.
//
// Call it once while building the level scene, before the level flow starts. It registers the
// world's templates and shaders and builds objects only; the level flow then calls, in its
// start order, LevelController::SpawnRocksNew, RockChunkManager::Init (after enemies and
// chests) and last SceneBackground::Init; EnemyManager::Init comes after generation. Hand the
// returned walls to the descending anchor (WireAnchor, game/scenes/LevelFlow.h) and the bottom
// line too (MainAnchor::BottomLine; rocks lie on kRockLayer of game/templates/WorldTemplates.h
// for its rocksLayerMask).
// With a physics world in place it also sets which layers of the world collide.
namespace af {
class BoxCollider;
class Scene;
class Transform;
}  // namespace af
class EnemyManager;
class LevelController;
class PickablesManager;
class RockMeshPool;
class RockChunkManager;
class SceneBackground;
class WallController;

struct LevelWorld {
  LevelController* level = nullptr;
  RockMeshPool* meshPool = nullptr;
  RockChunkManager* chunks = nullptr;
  SceneBackground* background = nullptr;
  WallController* wallLeft = nullptr;
  WallController* wallRight = nullptr;
  af::BoxCollider* wallTop = nullptr;  // along the top of the view: saws bounce back from it
  af::Transform* bottomLine = nullptr;
  EnemyManager* enemies = nullptr;
  PickablesManager* pickables = nullptr;
};

// `view` is the transform that moves with what the player sees (the camera's): the walls, the
// backdrop and the chunks' TopBorder and BottomBorder are made as its children, so they follow
// it. `configPath` defaults to the assets folder's scenes/level_world.json; missing values keep
// their defaults (and are logged).
LevelWorld BuildLevelWorld(af::Scene& scene, af::Transform& view, const char* configPath = nullptr);
