/*
 * Turns the numbers in level_hud.json into live objects in two layers: BuildCounter makes the
 * parts all four counters share, then BuildLevelHud puts a currency manager on each and hands it
 * the parts it works with. Values go one way, from the file through the Fields() visitors into a
 * local struct and on to the new objects. The Counter structs are only scratch, while the returned
 * LevelHud keeps plain pointers to components that live on the scene's objects. The item manager's
 * two callbacks find their targets when called, which lets the HUD be built before the battle.
 */
#include "game/scenes/LevelHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/SceneValues.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_GemManager.h"
#include "game/currencies/UI_Popups.h"
#include "game/currencies/UI_RedGemManager.h"
#include "game/currencies/UI_ResourceManager.h"
#include "game/templates/FeedbackTemplates.h"
#include "game/world/LevelDataManager.h"

namespace {

// One counter's entry in the file: the rectangle inherited from RectValues plus the look of its
// icon and number. `visible` sets only the starting alpha; a hidden counter is still built and
// wired in full.
struct CounterValues : RectValues {
  std::string icon;
  af::Vec2 iconSize{};
  float fontSize{};
  float textWidth{};
  float spacing{};
  af::Color textColor;
  bool visible{};
  template <class V>
  void Fields(V& v) {
    // Runs on the same visitor, so the rectangle's keys sit beside `icon` and the others in one
    // JSON object, not in a nested one. Left out, the rectangle would never be read from the file.
    RectValues::Fields(v);
    v("icon", icon);
    v("iconSize", iconSize);
    v("fontSize", fontSize);
    v("textWidth", textWidth);
    v("spacing", spacing);
    v("textColor", textColor);
    v("visible", visible);
  }
};

struct LevelHudValues {
  int canvasSortingOrder{};
  CounterValues coins;
  af::Vec2 coinsNewPosition{};
  CounterValues resources;
  CounterValues gems;
  CounterValues redGems;
  RectValues popups;
  template <class V>
  void Fields(V& v) {
    v("canvasSortingOrder", canvasSortingOrder);
    v("coins", coins);
    v("coinsNewPosition", coinsNewPosition);
    v("resources", resources);
    v("gems", gems);
    v("redGems", redGems);
    v("popups", popups);
  }
};

const SceneFile<LevelHudValues> kLevelHudValuesFile("level_hud.json");

// One counter: its rectangle, a row laid out left to right with the icon (holding the point
// where flying pickups go) and the number.
struct Counter {
  af::GameObject* root = nullptr;
  af::RectTransform* axis = nullptr;
  af::RectTransform* row = nullptr;
  af::Text* text = nullptr;
  af::Transform* point = nullptr;
  af::CanvasGroup* group = nullptr;
};

Counter BuildCounter(af::Scene& scene, af::GameObject& parent, const char* name,
                     const CounterValues& v) {
  Counter c;
  c.root = scene.CreateGameObject(name, &parent);
  c.axis = &af::RectTransform::Of(*c.root);
  v.ApplyTo(*c.axis);
  c.group = c.root->AddComponent<af::CanvasGroup>();
  // Hiding is done by alpha and not by deactivating the object, so whoever holds the group can
  // show the counter by raising one number.
  c.group->alpha = v.visible ? 1.0f : 0.0f;
  c.group->blocksRaycasts = false;

  af::GameObject* row = scene.CreateGameObject("row", c.root);
  c.row = &af::RectTransform::Of(*row);
  c.row->Stretch();
  auto* layout = row->AddComponent<af::HorizontalLayoutGroup>();
  layout->spacing = v.spacing;
  layout->childAlignment = af::TextAnchor::MiddleCenter;

  af::GameObject* icon = scene.CreateGameObject("icon", row);
  af::RectTransform::Of(*icon).sizeDelta = v.iconSize;
  auto* image = icon->AddComponent<af::Image>();
  image->sprite = af::Art::LoadSprite(v.icon);
  image->preserveAspect = true;
  image->raycastTarget = false;
  af::GameObject* point = scene.CreateGameObject("Point", icon);
  // Has no size of its own: it marks a single spot on the icon, and moves with the icon when the
  // layout places the row.
  af::RectTransform::Of(*point).sizeDelta = {0.0f, 0.0f};
  c.point = &point->transform();

  af::GameObject* count = scene.CreateGameObject("count", row);
  // The width comes from the file, not from the digits shown, so it must leave room for the
  // largest amount expected. The height is the counter's own.
  af::RectTransform::Of(*count).sizeDelta = {v.textWidth, v.size.y};
  c.text = count->AddComponent<af::Text>();
  c.text->fontSize = v.fontSize;
  c.text->color = v.textColor;
  c.text->bold = true;
  c.text->alignment = af::TextAnchor::MiddleLeft;
  c.text->raycastTarget = false;
  return c;
}

}  // namespace

LevelHud BuildLevelHud(af::Scene& scene) {
  LevelHudValues values;
  kLevelHudValuesFile.Read(values);
  RegisterFeedbackTemplates();

  LevelHud hud;
  af::GameObject* canvasObject = scene.CreateGameObject("HudCanvas");
  af::RectTransform::Of(*canvasObject);
  hud.canvas = canvasObject->AddComponent<af::Canvas>();
  hud.canvas->sortingOrder = values.canvasSortingOrder;

  const Counter coins = BuildCounter(scene, *canvasObject, "Coins", values.coins);
  hud.coins = coins.root->AddComponent<UI_CoinManager>();
  hud.coins->Point = coins.point;
  hud.coins->_axisTransform = coins.axis;
  hud.coins->horizontalLayoutGroupRT = coins.row;
  hud.coins->coinsCount = coins.text;
  hud.coins->newPosition = values.coinsNewPosition;

  const Counter resources = BuildCounter(scene, *canvasObject, "Resources", values.resources);
  hud.resources = resources.root->AddComponent<UI_ResourceManager>();
  hud.resources->Point = resources.point;
  hud.resources->countText = resources.text;

  const Counter gems = BuildCounter(scene, *canvasObject, "Gems", values.gems);
  hud.gems = gems.root->AddComponent<UI_GemManager>();
  hud.gems->Point = gems.point;
  hud.gems->gemCountText = gems.text;

  const Counter redGems = BuildCounter(scene, *canvasObject, "RedGems", values.redGems);
  hud.redGems = redGems.root->AddComponent<UI_RedGemManager>();
  // Of the four managers only this one is given the group, since its counter is shown later. It
  // gets no Point, unlike the others.
  hud.redGems->_canvasGroup = redGems.group;
  hud.redGems->gemCountText = redGems.text;

  af::GameObject* popups = scene.CreateGameObject("Popups", canvasObject);
  values.popups.ApplyTo(af::RectTransform::Of(*popups));
  hud.popups = popups->AddComponent<UI_Popups>();
  hud.popups->UI_PopupTextPrefab = "UI_PopupText";

  hud.levelDataManager =
      scene.CreateGameObject("LevelDataManager")->AddComponent<LevelDataManager>();
  // Looked up when a card is taken: the battle's pieces are built by other parts of the scene.
  hud.levelDataManager->checkAxes = [] {
    // Without an instance the call does nothing, so taking a card outside a battle has no effect
    // here. The same holds for healing below.
    if (UI_Weapons* weapons = UI_Weapons::Instance()) weapons->CheckAxes();
  };
  hud.levelDataManager->healCharacter = [](float amount) {
    if (Character_Controller* ch = Character_Controller::Instance()) ch->Heal(amount);
  };
  return hud;
}
