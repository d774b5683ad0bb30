#include "tests/support/LevelFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/Game.h"

namespace af::test {

LevelFixture::LevelFixture() = default;
LevelFixture::~LevelFixture() = default;

void LevelFixture::SetUp() {
  GameFixture::SetUp();
  Systems();
}

void LevelFixture::Systems() {
  physics = std::make_unique<PhysicsWorld>(*rt);
  audio = std::make_unique<AudioSystem>(*rt);
  input = std::make_unique<InputSystem>();
  ui = std::make_unique<UISystem>(nullptr, input.get());
  rt->AddSystem(input.get());
  rt->AddSystem(ui.get());
  scenes = std::make_unique<SceneManager>(*rt);
}

void LevelFixture::Shutdown() {
  scenes.reset();
  rt->RemoveSystem(ui.get());
  rt->RemoveSystem(input.get());
  ui.reset();
  input.reset();
  audio.reset();
  physics.reset();
  rt.reset();
}

void LevelFixture::TearDown() {
  Shutdown();
  GameFixture::TearDown();
}

void LevelFixture::StartToLevel() {
  StartGame(*scenes);
  for (int i = 0; i < 600 && !GameManager::Instance(); ++i) Step();
  ASSERT_NE(GameManager::Instance(), nullptr) << "the level scene never opened";
  Step(2);
}

void LevelFixture::RestartApp() {
  rt->BroadcastQuit();
  Shutdown();
  DataManagement::DataManager<DataManagement::PDM>::Unload();
  rt = std::make_unique<Runtime>(77);
  scene = &rt->CreateScene("Test", 0);
  Systems();
}

}  // namespace af::test
