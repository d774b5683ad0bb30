/*
 * Drives the whole game through synthetic input, one frame at a time. Gestures look up an
 * element's portrait position in the current UI map, and Touch turns it into canvas input and
 * steps a frame. The engine systems are built on the runtime, so setup, restart and teardown share
 * one pair of build and shutdown steps.
 */
#include "tests/support/LevelFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_CardMenu.h"
#include "game/scenes/Game.h"

namespace af::test {

// Defined here because the header only forward-declares the types its unique_ptr members own.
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

// The runtime was given raw pointers to ui and input, so both are removed before they are freed.
// The runtime goes last because scenes, audio and physics were built on it.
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

void LevelFixture::PassLessons() {
  if (lessons) return;
  auto& d = DataManagement::DataManager<DataManagement::PDM>::Data();
  d.tutorialGameShown = d.tutorialRerollShown = d.tutorialUltimateShown = d.tutorialDigShown = true;
  for (auto& mask : d.tutorialMaskSaveDatas) mask.shown = true;
}

void LevelFixture::StartToLevel() {
  PassLessons();
  StartGame(*scenes);
  // At most 600 frames, ten seconds at 60 fps.
  for (int i = 0; i < 600 && !GameManager::Instance(); ++i) Step();
  ASSERT_NE(GameManager::Instance(), nullptr) << "the level scene never opened";
  Step(2);
}

void LevelFixture::RestartApp() {
  rt->BroadcastQuit();
  Shutdown();
  // The base SetUp is not run again, so the data folder stays for the new run.
  DataManagement::DataManager<DataManagement::PDM>::Unload();
  rt = std::make_unique<Runtime>(77);
  scene = &rt->CreateScene("Test", 0);
  Systems();
}

// The reference points into elements_, which the next Find replaces; copy the element to keep it.
const UiElement& LevelFixture::Find(const std::string& name) {
  elements_ = CollectUiElements();
  if (const UiElement* e = FindUiElement(elements_, name)) return *e;
  ADD_FAILURE() << "nothing named " << name << " on the screen";
  static const UiElement none;
  return none;
}

void LevelFixture::Touch(int kind, Vec2 p) {
  SyntheticInput s(*input);
  const Vec2 c = PortraitToCanvas(p);
  if (kind == 0) s.PointerDownCanvas(c);
  if (kind == 1) s.PointerMoveCanvas(c);
  if (kind == 2) s.PointerUpCanvas(c);
  Step();
}

float LevelFixture::Lift() {
  // A held item floats 0.9 world units above the finger.
  return 0.9f * 960.0f / (2.0f * Camera::main()->orthographicSize);
}

void LevelFixture::Drag(const std::string& from, const std::string& to) {
  const UiElement b = Find(to);
  DragToPoint(from, {b.cx(), b.cy()});
}

void LevelFixture::DragToPoint(const std::string& from, Vec2 itemAt) {
  const UiElement a = Find(from);
  // Portrait y grows downward, so adding the lift puts the finger below the item's target.
  const Vec2 start(a.cx(), a.cy()), end(itemAt.x, itemAt.y + Lift());
  Touch(0, start);
  // Fifteen even moves, the last exactly at the end point.
  for (int i = 1; i <= 15; ++i) Touch(1, start + (end - start) * (static_cast<float>(i) / 15.0f));
  Step(5);
  Touch(2, end);
  Step(15);  // the item glides onto its cell
}

void LevelFixture::Tap(const std::string& name) {
  const UiElement e = Find(name);
  Touch(0, {e.cx(), e.cy()});
  Touch(2, {e.cx(), e.cy()});
  Step(15);
}

void LevelFixture::Key(const char* name) {
  SyntheticInput keys(*input);
  keys.KeyDown(name);
  Step();
  keys.KeyUp(name);
  Step();
}

bool LevelFixture::Until(const std::function<bool()>& done, int budget) {
  for (int i = 0; i < budget; ++i) {
    if (done()) return true;
    Step();
  }
  // One more check, so a condition met by the last step still counts.
  return done();
}

bool LevelFixture::OnScreen(const std::string& name) {
  const std::vector<UiElement> elements = CollectUiElements();
  return FindUiElement(elements, name) != nullptr;
}

bool LevelFixture::CardOffered() {
  const UI_CardMenu* menu = UI_CardMenu::Instance();
  return menu && menu->menuOpened && menu->_canvasGroup && menu->_canvasGroup->blocksRaycasts;
}

bool LevelFixture::TakeOfferedCard() {
  if (!CardOffered()) return false;
  Tap("card/0");
  return true;
}

// The name carries the index of the first match in the manager's items; without one, the test
// fails and gets an empty name.
std::string LevelFixture::OfferNamed(ItemID id) {
  if (const NewItemsManager* nim = NewItemsManager::Instance())
    for (size_t i = 0; i < nim->items.size(); ++i)
      if (nim->items[i]->itemData->itemID == id) return "offer/" + std::to_string(i);
  ADD_FAILURE() << "no such offer";
  return "";
}

}  // namespace af::test
