/*
 * Builds the backpack half of a level in one pass: it reads the placement values, makes the world
 * objects under the camera and the buttons and info card under the canvas, and returns pointers to
 * the main controllers. The two halves meet through pointer fields: the offers manager holds the
 * screen's reroll button, and the start arrow watches the start button. An object therefore has to
 * be made before the line that stores its address. After the build, this code runs again for taps,
 * which listeners pass on to the managers, and for the arrow's bobbing.
 */
#include "game/scenes/Backpack.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/ArrowController.h"
#include "game/backpack/GridController.h"
#include "game/backpack/InventoryTab.h"
#include "game/backpack/NewItemsManager.h"
#include "game/backpack/UI_Inventory.h"
#include "game/content/SceneValues.h"
#include "game/flow/GameManager.h"
#include "game/templates/BackpackTemplates.h"

namespace {

// Hands back the rect it has laid out, so a caller that goes on to animate it, as the start arrow
// does, can keep its address.
af::RectTransform& ApplyRect(const RectValues& v, af::GameObject& go) {
  af::RectTransform& r = af::RectTransform::Of(go);
  v.ApplyTo(r);
  return r;
}

struct GridValues {
  af::Vec3 position{};
  float scale{};
  int width{};
  int height{};
  float cellSize{};
  float cellDistance{};
  af::Color hilightColor{};
  template <class V>
  void Fields(V& v) {
    // The quoted names are the keys the values are read by, so renaming one here means renaming it
    // in the JSON file too.
    v("position", position);
    v("scale", scale);
    v("width", width);
    v("height", height);
    v("cellSize", cellSize);
    v("cellDistance", cellDistance);
    v("hilightColor", hilightColor);
  }
};

struct RowValues {
  af::Vec3 position{};
  float cellSize{};
  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("cellSize", cellSize);
  }
};

struct PanelValues {
  af::Vec3 position{};
  af::Vec2 size{};
  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("size", size);
  }
};

struct BackpackValues {
  af::Vec3 position{};  // under the camera
  PanelValues panel;
  GridValues grid;
  RowValues row;
  RectValues rerollButton;
  RectValues startButton;
  RectValues startArrow;
  float startArrowBob{};  // how far it bobs up, clear of the offer row's tallest items
  RectValues info;
  // Sizes more than text: the coin beside the reroll price is a square with this side.
  float buttonFontSize{};
  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("panel", panel);
    v("grid", grid);
    v("row", row);
    v("rerollButton", rerollButton);
    v("startButton", startButton);
    v("startArrow", startArrow);
    v("startArrowBob", startArrowBob);
    v("info", info);
    v("buttonFontSize", buttonFontSize);
  }
};

const SceneFile<BackpackValues> kBackpackValuesFile("backpack.json");

// Makes a bold text that fills its parent. It is no raycast target, so a tap on the word reaches
// the button under it.
af::Text* Label(af::Scene& scene, af::GameObject& parent, const char* name, float size,
                af::TextAnchor align, const af::Color& color) {
  af::GameObject* go = scene.CreateGameObject(name, &parent);
  af::RectTransform::Of(*go).Stretch();
  auto* t = go->AddComponent<af::Text>();
  t->fontSize = size;
  t->alignment = align;
  t->color = color;
  t->bold = true;
  t->raycastTarget = false;
  return t;
}

// Bobs the arrow over the start button, shown only while the button can be pressed.
struct StartArrowBob : af::Component {
  af::RectTransform* rect = nullptr;
  af::Image* image = nullptr;
  af::Button* target = nullptr;
  // The resting place. The bob is added to this fixed point, not to the current position, so the
  // offsets do not pile up.
  af::Vec2 base{0.0f};
  float height = 18.0f;
  // The layout must be in place by now: a position given to the rect later is overwritten by the
  // next Update.
  void Start() override { base = rect->anchoredPosition; }
  void Update() override {
    const float t = static_cast<float>(af::Time::unscaledTime());
    // The absolute value turns the sine into hops that never dip below the base. One hop lasts pi
    // / 4, about 0.79 s; with a height of 18 the arrow is 18 above its base at 0.39 s and back on
    // it at 0.79 s.
    rect->anchoredPosition = base + af::Vec2(0.0f, height * std::abs(std::sin(t * 4.0f)));
    // Hides by alpha alone, so the component stays active and can bring the arrow back once the
    // button is usable. Without a target the arrow stays hidden.
    image->color.a = target && target->interactable ? 1.0f : 0.0f;
  }
};

}  // namespace

Backpack BuildBackpack(af::Scene& scene, af::Transform& view, af::GameObject& canvas) {
  BackpackValues v;
  kBackpackValuesFile.Read(v);
  RegisterBackpackTemplates();
  Backpack b;

  af::GameObject* root = scene.CreateGameObject("Backpack", &view.gameObject());
  root->transform().localPosition = v.position;
  b.tab = root->AddComponent<InventoryTab>();
  // The tab gets the root and not the Panel object below, so moving this transform carries the
  // grid, the arrows and the offer row along.
  b.tab->panel = &root->transform();

  af::GameObject* panel = scene.CreateGameObject("Panel", root);
  panel->transform().localPosition = v.panel.position;
  auto* panelSprite = panel->AddComponent<af::SpriteRenderer>();
  panelSprite->sprite = af::Art::LoadSprite("backpack/panel.svg", 100.0f, 0.5f);
  panelSprite->sortingOrder = kBackpackPanelOrder;
  // Stretches the picture to the wanted size whatever its own proportions: a sprite 10 units wide
  // in a panel 8 wide gets an x scale of 0.8. Without a sprite there is no size to divide by, and
  // the scale stays as it is.
  if (panelSprite->sprite) {
    const af::Vec2 s = panelSprite->sprite->worldSize();
    panel->transform().localScale = af::Vec3(v.panel.size.x / s.x, v.panel.size.y / s.y, 1.0f);
  }

  af::GameObject* gridGo = scene.CreateGameObject("Grid", root);
  gridGo->transform().localPosition = v.grid.position;
  gridGo->transform().localScale = af::Vec3(v.grid.scale);
  b.grid = gridGo->AddComponent<GridController>();
  b.grid->width = v.grid.width;
  b.grid->height = v.grid.height;
  b.grid->cellSize = v.grid.cellSize;
  b.grid->cellDistance = v.grid.cellDistance;
  // The colour lives in the game manager, so that has to be in the scene and active before this
  // build; otherwise the value is dropped.
  if (GameManager* gm = scene.FindFirstActive<GameManager>())
    gm->HilightColor = v.grid.hilightColor;

  af::GameObject* arrows = scene.CreateGameObject("Arrows", root);
  b.arrows = arrows->AddComponent<ArrowController>();
  af::GameObject* arrowAxis = scene.CreateGameObject("axis", arrows);
  b.arrows->axis = &arrowAxis->transform();

  af::GameObject* row = scene.CreateGameObject("NewItems", root);
  row->transform().localPosition = v.row.position;
  b.offers = row->AddComponent<NewItemsManager>();
  b.offers->cellSize = v.row.cellSize;
  b.offers->axis = &scene.CreateGameObject("axis", row)->transform();

  // The interface half: buttons and the info card.
  af::GameObject* screen = scene.CreateGameObject("UI_Inventory", &canvas);
  af::RectTransform::Of(*screen).Stretch();
  b.screen = screen->AddComponent<UI_Inventory>();
  b.screen->screenCG = screen->AddComponent<af::CanvasGroup>();
  b.screen->RerollButtonActiveSprite = af::Art::LoadSprite("backpack/button_reroll.svg");
  b.screen->StartButtonActiveSprite = af::Art::LoadSprite("backpack/button_start.svg");
  b.screen->ButtonInActiveSprite = af::Art::LoadSprite("backpack/button_inactive.svg");

  af::GameObject* reroll = scene.CreateGameObject("reroll", screen);
  ApplyRect(v.rerollButton, *reroll);
  b.screen->RerollButtonImage = reroll->AddComponent<af::Image>();
  b.screen->RerollButtonImage->sprite = b.screen->RerollButtonActiveSprite;
  b.screen->RerollButton = reroll->AddComponent<af::Button>();
  reroll->AddComponent<UI_RerollRefusal>()->button = b.screen->RerollButton;
  b.offers->RerollButton = b.screen->RerollButton;
  // Looks the manager up at the time of the tap and captures nothing, so a tap without a manager
  // does nothing.
  b.screen->RerollButton->onClick.AddListener([] {
    if (NewItemsManager* nim = NewItemsManager::Instance()) nim->ReRollButtonClick();
  });
  {
    af::GameObject* coin = scene.CreateGameObject("coin", reroll);
    auto& r = af::RectTransform::Of(*coin);
    // Both anchors sit on one point, 58% across the button, so sizeDelta is the coin's real size.
    // The cost below has spread anchors instead, from 66% to the right edge, and there a sizeDelta
    // of zero means filling that span.
    r.anchorMin = r.anchorMax = {0.58f, 0.5f};
    r.sizeDelta = {v.buttonFontSize, v.buttonFontSize};
    auto* img = coin->AddComponent<af::Image>();
    img->sprite = af::Art::LoadSprite("ui/coin.svg");
    img->preserveAspect = true;
    img->raycastTarget = false;
    af::GameObject* cost = scene.CreateGameObject("cost", reroll);
    auto& cr = af::RectTransform::Of(*cost);
    cr.anchorMin = {0.66f, 0.0f};
    cr.anchorMax = {1.0f, 1.0f};
    cr.sizeDelta = {0.0f, 0.0f};
    auto* t = cost->AddComponent<af::Text>();
    t->fontSize = v.buttonFontSize;
    t->alignment = af::TextAnchor::MiddleLeft;
    t->bold = true;
    t->raycastTarget = false;
    b.offers->CostText = t;
  }

  af::GameObject* start = scene.CreateGameObject("start", screen);
  ApplyRect(v.startButton, *start);
  b.screen->StartButtonImage = start->AddComponent<af::Image>();
  b.screen->StartButton = start->AddComponent<af::Button>();
  b.screen->StartButton->onClick.AddListener([] { GameManager::Required().StartBattle(); });
  Label(scene, *start, "label", v.buttonFontSize, af::TextAnchor::MiddleCenter, {1, 1, 1, 1})
      ->text = "START";

  af::GameObject* arrow = scene.CreateGameObject("StartArrow", screen);
  auto& arrowRect = ApplyRect(v.startArrow, *arrow);
  auto* arrowImage = arrow->AddComponent<af::Image>();
  arrowImage->sprite = af::Art::LoadSprite("backpack/arrow.svg");
  arrowImage->preserveAspect = true;
  arrowImage->raycastTarget = false;
  arrow->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, 90.0f));  // pointing down
  auto* bob = arrow->AddComponent<StartArrowBob>();
  bob->rect = &arrowRect;
  bob->image = arrowImage;
  // The same button the flow switches on and off; the arrow's visibility follows its interactable
  // flag.
  bob->target = b.screen->StartButton;
  bob->height = v.startArrowBob;
  b.startArrow = &arrow->transform();

  af::GameObject* info = scene.CreateGameObject("Info", screen);
  ApplyRect(v.info, *info);
  b.screen->infoCG = info->AddComponent<af::CanvasGroup>();
  b.screen->infoCG->alpha = 0.0f;
  b.screen->infoCG->blocksRaycasts = false;
  b.screen->InfoTransform = &info->transform();
  auto* card = info->AddComponent<af::Image>();
  card->sprite = af::Art::LoadSprite("backpack/panel.svg", 100.0f, 0.5f);
  card->raycastTarget = false;
  {
    af::GameObject* icon = scene.CreateGameObject("icon", info);
    auto& r = af::RectTransform::Of(*icon);
    r.anchorMin = r.anchorMax = {0.0f, 0.5f};
    r.pivot = {0.0f, 0.5f};
    r.anchoredPosition = {36.0f, 0.0f};
    // A square 40 short of the card's top and bottom edges. With the pivot on its left side it
    // starts 36 from the card's left edge: in a card 240 high the icon is 160 wide and ends at
    // 196.
    r.sizeDelta = {v.info.size.y - 80.0f, v.info.size.y - 80.0f};
    b.screen->InfoIcon = icon->AddComponent<af::Image>();
    b.screen->InfoIcon->preserveAspect = true;
    b.screen->InfoIcon->raycastTarget = false;
    auto text = [&](const char* name, float y0, float y1, float size, af::Color c) {
      af::GameObject* go = scene.CreateGameObject(name, info);
      auto& tr = af::RectTransform::Of(*go);
      tr.anchorMin = {0.0f, y0};
      tr.anchorMax = {1.0f, y1};
      // Trims and shifts the text so that it starts one card height from the left, clear of the
      // icon, and ends 20 before the right edge. For a card of 900 by 240 the width is 640 and the
      // centre moves 110 right, which gives 240 to 880.
      tr.sizeDelta = {-(v.info.size.y + 20.0f), 0.0f};
      tr.anchoredPosition = {(v.info.size.y - 20.0f) * 0.5f, 0.0f};
      auto* t = go->AddComponent<af::Text>();
      t->fontSize = size;
      t->alignment = af::TextAnchor::MiddleLeft;
      t->color = c;
      t->raycastTarget = false;
      return t;
    };
    b.screen->titleText = text("title", 0.66f, 0.94f, 58.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    b.screen->titleText->bold = true;
    b.screen->descriptionText =
        text("description", 0.3f, 0.68f, 36.0f, {0.92f, 0.88f, 0.82f, 1.0f});
    b.screen->valueText = text("value", 0.06f, 0.32f, 42.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  }
  return b;
}
