/*
 * Builds the main menu scene, and the settings screen that the level borrows from it.
 * BuildMenuScene reads menu.json into a MenuValues, then passes its parts to one builder per
 * screen; a builder creates the widgets, stores their pointers in the component that runs the
 * screen and ties buttons to that component's methods. The order of calls matters twice over: some
 * builders need what an earlier one made, and a widget made later lies over its earlier siblings.
 * The screens sit on separate canvases whose sorting orders rank them, from 0 for the menu to 70
 * for the popups. The values read are local to the build, so no callback may keep a reference into
 * them.
 */
#include "game/scenes/Menu.h"

#include <string>
#include <vector>

#include "engine/audio/Music.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemID.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/content/SceneValues.h"
#include "game/currencies/UI_GemManager.h"
#include "game/currencies/UI_Popups.h"
#include "game/currencies/UI_RedGemManager.h"
#include "game/menus/CanvasPoint.h"
#include "game/menus/MenuCharacterRotator.h"
#include "game/menus/UI_Alert.h"
#include "game/menus/UI_ContinueLevel.h"
#include "game/menus/UI_LevelInfo.h"
#include "game/menus/UI_LevelNumber.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_MenuBackground.h"
#include "game/menus/UI_Menu_ChestReward.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_RewardMenu.h"
#include "game/menus/UI_SelecttedButtonBackground.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/menus/UI_SettingsTumbler.h"
#include "game/menus/UI_Tab.h"
#include "game/menus/UI_WeaponChoose.h"
#include "game/menus/UI_Weapon_Info.h"
#include "game/scenes/Gamepad.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/NewFeaturePanel.h"
#include "game/scenes/Tutorial.h"
#include "game/templates/FeedbackTemplates.h"
#include "game/templates/MenuTemplates.h"
#include "game/templates/MenuWidgets.h"

using namespace menu_ui;

namespace {

// One entry of the tab bar. BuildTabs turns the entries into tabs in file order, which is also
// their order in UI_MainMenu::uI_Tabs.
struct TabValues {
  std::string name;   // "arsenal": the button is "tab/arsenal"
  std::string title;  // shown under the icon
  std::string icon;
  int requiredBattleLevel{};
  bool comingSoon{};
  // Makes the tab a UI_Tab_Weapons instead of a plain UI_Tab; BuildMenuScene later looks for that
  // type to link the reward screen to it.
  bool arsenal{};
  // Hands the visitor a key and a reference for each field. The strings are the keys of menu.json,
  // so renaming one here means renaming it in the file too.
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("title", title);
    v("icon", icon);
    v("requiredBattleLevel", requiredBattleLevel);
    v("comingSoon", comingSoon);
    v("arsenal", arsenal);
  }
};

// The character hanging over the pit on the overview.
struct MenuCharacterValues {
  af::Vec2 ropeTop{};  // where the rope hangs from; the sway turns about it
  int links{};         // chain links down to the character
  // BuildMenuCharacter spaces the links at 0.8 of this, so the rope's length is 0.8 * linkSize *
  // links.
  float linkSize{};    // each link's height (half as wide)
  af::Vec2 size{};     // the character's picture
  float speed{};
  af::Vec3 axisRotation{};
  template <class V>
  void Fields(V& v) {
    v("ropeTop", ropeTop);
    v("links", links);
    v("linkSize", linkSize);
    v("size", size);
    v("speed", speed);
    v("axisRotation", axisRotation);
  }
};

// Values for the overview and the background behind it. The marks, chests and shovel share their x
// from markX, so just their heights are given one by one.
struct OverviewValues {
  std::vector<std::string> worldNames;
  std::string worldPrefix{};
  std::vector<std::string> worldIcons;
  // The x of the four marks, from left to right. BuildOverview reads four entries: further ones
  // are ignored and a missing one counts as 0. Neighbours must lie more than 60 apart for the link
  // between them to have a width.
  std::vector<float> markX{};
  float markY{};
  float chestY{};
  float shovelY{};
  // Height of the left and right arrows; their alerts are placed 60 above it.
  float arrowY{};
  float playY{};
  af::Color activeColor{};
  af::Color inActiveColor{};
  af::Vec2 holePosition{};
  af::Vec2 holeSize{};
  MenuCharacterValues character;
  template <class V>
  void Fields(V& v) {
    v("worldNames", worldNames);
    v("worldPrefix", worldPrefix);
    v("worldIcons", worldIcons);
    v("markX", markX);
    v("markY", markY);
    v("chestY", chestY);
    v("shovelY", shovelY);
    v("arrowY", arrowY);
    v("playY", playY);
    v("activeColor", activeColor);
    v("inActiveColor", inActiveColor);
    v("holePosition", holePosition);
    v("holeSize", holeSize);
    v("character", character);
  }
};

// Layout of the arsenal's grid and buy buttons, with the items for
// UI_Menu_Weapons::firstBuyWeaponItems.
struct ArsenalValues {
  int columns{};
  af::Vec2 cell{};
  float contentY{};
  float buyY{};
  // Ids that BuildArsenal looks up in PM's data; one without an entry there is left out of the
  // list.
  std::vector<ItemID> firstBuyWeaponItems;
  template <class V>
  void Fields(V& v) {
    v("columns", columns);
    v("cell", cell);
    v("contentY", contentY);
    v("buyY", buyY);
    v("firstBuyWeaponItems", firstBuyWeaponItems);
  }
};

// Shared by the menu's settings screen and the level's pause screen, which is why there are two
// button positions.
struct SettingsValues {
  std::string privacyPolicyUrl{};
  std::string privacyOpening;      // under the link once pressed
  std::string privacyFailed;       // the same when no browser opened, the address below it
  af::Vec2 buttonPosition{};       // from the top-right corner, in the menu
  af::Vec2 levelButtonPosition{};  // and in the level, below its counters
  float buttonSize{};
  af::Vec2 levelNumberPosition{};  // the level's number, from the top-left
  template <class V>
  void Fields(V& v) {
    v("privacyPolicyUrl", privacyPolicyUrl);
    v("privacyOpening", privacyOpening);
    v("privacyFailed", privacyFailed);
    v("buttonPosition", buttonPosition);
    v("levelButtonPosition", levelButtonPosition);
    v("buttonSize", buttonSize);
    v("levelNumberPosition", levelNumberPosition);
  }
};

// The root of menu.json; the nested structs match the nested objects under the same keys.
struct MenuValues {
  std::vector<TabValues> tabs;
  // Copied to the marker's _x_positions. The marker is a child of the scaled row, so these are
  // units before scaling: 100 at a scale of 0.9 shows 90 from the middle.
  std::vector<float> markerX{};
  // Must not be 0, because BuildTabs divides the bar's width by it.
  float tabRowScale{};
  OverviewValues overview;
  ArsenalValues arsenal;
  SettingsValues settings;
  template <class V>
  void Fields(V& v) {
    v("tabs", tabs);
    v("markerX", markerX);
    v("tabRowScale", tabRowScale);
    v("overview", overview);
    v("arsenal", arsenal);
    v("settings", settings);
  }
};

const SceneFile<MenuValues> kMenuValuesFile("menu.json");

// Reads the file anew on each call, once for the menu and once for the level's settings, so
// neither scene depends on the other having been built.
MenuValues ReadMenuValues() {
  MenuValues v;
  kMenuValuesFile.Read(v);
  return v;
}

// Makes a root object with its own canvas. The orders in the menu are 0 menu, 4 counters, 20
// loadout, 30 item panel, 40 reward, 50 continue prompt, 55 settings button, 60 settings and 70
// popups; the level's settings button uses 21. A new screen needs a number between those it should
// cover and those that should cover it.
af::Canvas* MakeCanvas(af::Scene& scene, const char* name, int order) {
  af::GameObject* go = scene.CreateGameObject(name);
  af::RectTransform::Of(*go);
  auto* c = go->AddComponent<af::Canvas>();
  c->sortingOrder = order;
  return c;
}

// A full-screen panel: a dim backdrop that takes the touches, in a group that starts hidden.
af::GameObject* Overlay(af::Canvas& canvas, const char* name, af::CanvasGroup** group,
                        af::Color dim = {0.1f, 0.08f, 0.14f, 0.82f}) {
  af::GameObject* root = Layer(canvas.gameObject(), name);
  *group = Group(*root, false);
  // Made before the caller adds its widgets, so that it lies behind them. Callers that need the
  // screen below fully covered pass a colour with an alpha of 1, as BuildLoadout does.
  auto* back = Layer(*root, "dim")->AddComponent<af::Image>();
  back->color = dim;
  return root;
}

// Anchored at the top-left (or top-right) corner.
void TopCorner(af::GameObject& go, bool right) {
  // With both anchors on one point the size stays as it was and the position counts from the
  // corner: {170, -90} is 170 right of the top-left corner and 90 below it. On the right side, x
  // must be negative to lie on the screen.
  auto& r = af::RectTransform::Of(go);
  r.anchorMin = r.anchorMax = af::Vec2(right ? 1.0f : 0.0f, 1.0f);
}

// A counter at the top-left: backing, icon and number. It returns the text for the caller's
// manager to write to. `point` may be null; otherwise it receives the icon's transform.
af::Text* Counter(af::GameObject& parent, const char* name, af::Vec2 pos, const char* icon,
                  af::Transform** point) {
  af::GameObject* root = Rect(parent, name, pos, {260, 96});
  TopCorner(*root, false);
  Picture(*root, "back", {10, 0}, {250, 80}, "", {0.1f, 0.08f, 0.14f, 0.55f});
  af::Image* image = Picture(*root, "icon", {-95, 0}, {88, 88}, icon);
  if (point) *point = &image->gameObject().transform();
  // The text box spans 35 - 85 = -50 to 120, so it starts where the icon ends (-95 + 44 = -51).
  af::Text* t = Label(*root, "count", {35, 0}, {170, 80}, 54, kCream);
  // Left-aligned so that a longer number grows away from the icon.
  t->alignment = af::TextAnchor::MiddleLeft;
  return t;
}

// Builds the hidden settings overlay and, on a second canvas, the button that opens it; that
// button could not be seen if it belonged to the hidden group. With `inLevel` the same screen
// serves as the pause screen: another title, a longer panel, the quit button and the level's
// number. Returns the opening button.
af::Button* BuildSettingsScreen(af::Scene& scene, const SettingsValues& v, bool inLevel) {
  af::Canvas* canvas = MakeCanvas(scene, "SettingsCanvas", 60);
  af::CanvasGroup* group = nullptr;
  af::GameObject* root = Overlay(*canvas, "Settings", &group);
  auto* menu = root->AddComponent<UI_SettingsMenu>();
  menu->canvasGroup = group;
  menu->privacyPolicyUrl = v.privacyPolicyUrl;
  // Seven switches in two groups (sound and touch, then comfort), the privacy link below.
  // In the level the panel reaches lower, for the way out of the level.
  Picture(*root, "panel", inLevel ? af::Vec2{0, -105} : af::Vec2{0, -25},
          inLevel ? af::Vec2{960, 1630} : af::Vec2{960, 1470}, "menu/panel_dark.svg")
      ->preserveAspect = false;
  Label(*root, "title", {0, 615}, {700, 110}, 80, kCream, inLevel ? "PAUSED" : "SETTINGS");
  // `name` is both the button's object name and the start of its label's name, such as
  // "settings/music/label".
  struct Row {
    const char* name;
    const char* title;
    StettingButtonType type;
  };
  // The rows appear in this order. The rule and the gap are placed at the screenShake row, so that
  // row has to stay the first of the comfort group.
  const Row rows[] = {
      {"settings/music", "Music", StettingButtonType::music},
      {"settings/sound", "Sound", StettingButtonType::sound},
      {"settings/vibration", "Vibration", StettingButtonType::haptic},
      {"settings/shake", "Screen shake", StettingButtonType::screenShake},
      {"settings/flashes", "Reduce flashes", StettingButtonType::reducedFlashes},
      {"settings/largeText", "Large text", StettingButtonType::largeText},
      {"settings/colourBlind", "Colour-blind grid", StettingButtonType::colourBlindGrid}};
  // Centre of the current row, moving down by 125 a row. The first three lie at 470, 345 and 220;
  // the fourth would be at 95, but the gap moves it to 45, and the last is at -330. The loop
  // leaves y at -455, from which the widgets below are placed.
  float y = 470.0f;
  for (const Row& r : rows) {
    if (r.type == StettingButtonType::screenShake) {
      // The comfort group under a thin rule.
      Picture(*root, "settings/rule", {0, y + 45}, {820, 6}, "", {0.96f, 0.9f, 0.8f, 0.25f})
          ->raycastTarget = false;
      // Done before the row's widgets are made, so the gap opens above this row and carries on to
      // those after it.
      y -= 50.0f;
    }
    af::Text* label =
        Label(*root, std::string(r.name) + "/label", {-125, y}, {540, 100}, 54, kCream, r.title);
    label->alignment = af::TextAnchor::MiddleLeft;
    // The callback is left empty because the tumbler it must call is a component of this very
    // button and does not exist yet; the listener is added just below.
    af::Button* b = MakeButton(*root, r.name, {290, y}, {250, 110}, "menu/tile.svg", {},
                               {0.35f, 0.3f, 0.42f, 1});
    auto* tumbler = b->gameObject().AddComponent<UI_SettingsTumbler>();
    b->onClick.AddListener([tumbler] { tumbler->Click(); });
    tumbler->type = r.type;
    // The green part of the switch, as large as the button. It is a horizontally filled image, so
    // the tumbler can show part of it by changing the fill amount.
    af::Image* fill = Picture(b->gameObject(), "fill", {0, 0}, {250, 110}, "menu/tile.svg",
                              {0.38f, 0.79f, 0.31f, 1});
    fill->preserveAspect = false;
    fill->type = af::Image::Type::Filled;
    fill->fillMethod = af::Image::FillMethod::Horizontal;
    tumbler->greenImage = fill;
    // Made after the fill so that the knob lies over it. At x 62 with a half-width of 52 its edge
    // is at 114, inside the button's 125.
    tumbler->circle = &af::RectTransform::Of(
        Picture(b->gameObject(), "knob", {62, 0}, {104, 104}, "menu/knob.svg")->gameObject());
    y -= 125.0f;
  }
  // Follows from where the rows ended: -455 - 40 = -495. Adding a row moves the link, its notes
  // and the quit button down by 125, so the panel's height has to grow with it.
  af::Button* privacy = MakeButton(*root, "settings/privacy", {0, y - 40}, {560, 130},
                                   "ui/button.svg", [menu] { menu->PrivacyPolicy(); });
  Label(privacy->gameObject(), "label", {0, 6}, {520, 100}, 46, kCream, "Privacy policy");
  menu->privacyOpening = v.privacyOpening;
  menu->privacyFailed = v.privacyFailed;
  // Made without text; the menu component holds these labels along with the wordings for them.
  // They lie at -580 and -623, below the link.
  menu->privacyNote = Label(*root, "settings/privacyNote", {0, y - 125}, {860, 50}, 36, kCream);
  menu->privacyAddress = Label(*root, "settings/privacyAddress", {0, y - 168}, {860, 44}, 32,
                               {1.0f, 0.85f, 0.5f, 1.0f});
  // Centred at -745, so its lower edge is at -810. That is below the menu's panel, which ends at
  // -760, but inside the level's, which ends at -920.
  if (inLevel) {
    af::Button* quit = MakeButton(*root, "settings/quit", {0, y - 290}, {560, 130},
                                  "ui/button_red.svg", [menu] { menu->QuitLevel(); });
    Picture(quit->gameObject(), "icon", {-190, 6}, {96, 96}, "ui/exit.svg");
    Label(quit->gameObject(), "label", {50, 6}, {380, 100}, 50, kCream, "QUIT LEVEL");
    // Set in the level alone; in the menu this field keeps its default.
    menu->quitButton = &quit->gameObject();
  }
  MakeButton(*root, "settings/close", {360, 640}, {120, 120}, "menu/close.svg",
             [menu] { menu->Open(false); });

  // The button that opens it, in the top-right corner.
  af::Canvas* bar = MakeCanvas(scene, "SettingsButtonCanvas", inLevel ? 21 : 55);
  af::Button* open =
      MakeButton(bar->gameObject(), "settings", inLevel ? v.levelButtonPosition : v.buttonPosition,
                 {v.buttonSize, v.buttonSize}, "ui/settings.svg", [menu] { menu->Open(true); });
  // Moves the anchors after the button was given its position, which from here on counts from the
  // top-right corner.
  TopCorner(open->gameObject(), true);
  menu->openButton = &open->gameObject();
  if (inLevel) {
    // Shares the opening button's canvas, not the overlay's, so the number does not depend on the
    // settings being open.
    af::Text* level =
        Label(bar->gameObject(), "LevelNumber", v.levelNumberPosition, {220, 60}, 40, kCream);
    TopCorner(level->gameObject(), false);
    level->gameObject().AddComponent<UI_LevelNumber>()->text = level;
  }
  return open;
}

// Fills the layer from back to front: sky, hills, sand, then the holes. BuildMenuScene calls it
// before the screens are made, so they lie in front of it. Both the background component and
// `info` keep pointers to these images.
void BuildBackground(af::GameObject& canvas, UI_LevelInfo& info, const OverviewValues& v) {
  af::GameObject* layer = Layer(canvas, "Background");
  auto* bg = layer->AddComponent<UI_MenuBackground>();
  bg->sky1 = Picture(*layer, "sky1", {0, 560}, {1080, 800}, "");
  bg->sky2 = Picture(*layer, "sky2", {0, 260}, {1080, 400}, "");
  // Two copies at the same place, one for each element of bg->hills; the count has to match that
  // array.
  for (int i = 0; i < 2; ++i) {
    af::Image* hills = Picture(*layer, "hills", {0, 180}, {1080, 400}, "menu/hills.svg");
    hills->preserveAspect = false;
    bg->hills[static_cast<size_t>(i)] = hills;
  }
  bg->sand = Picture(*layer, "sand", {0, -560}, {1080, 1200}, "");
  info.background = bg;
  // The two holes start with the same position and size. UI_LevelInfo gets each as an image and as
  // a transform, so it can change the picture and the placement apart.
  info.Hole1Image = Picture(*layer, "hole1", v.holePosition, v.holeSize, "");
  info.Hole2Image = Picture(*layer, "hole2", v.holePosition, v.holeSize, "");
  info.Hole1Transform = &info.Hole1Image->rectTransform();
  info.Hole2Transform = &info.Hole2Image->rectTransform();
}

// The rope turns about its top; the figure hangs at its end on its axis.
void BuildMenuCharacter(af::GameObject& screen, const MenuCharacterValues& v) {
  // A point without size, so the offsets of the links and the figure count straight from the
  // rope's top and turning it swings everything below.
  af::GameObject* rope = Rect(screen, "MenuCharacter", v.ropeTop, {0, 0});
  auto* rotator = rope->AddComponent<MenuCharacterRotator>();
  rotator->speed = v.speed;
  rotator->axisRotation = v.axisRotation;
  // With linkSize 50 the step is 40: five links are centred at -20, -60, -100, -140 and -180, and
  // the rope counts as 200 long.
  const float step = v.linkSize * 0.8f;  // links overlap a little
  for (int i = 0; i < v.links; ++i) {
    af::Image* link = Picture(*rope, "link", {0, -step * (i + 0.5f)},
                              {v.linkSize * 0.5f, v.linkSize}, "world/chain_link.svg");
    link->raycastTarget = false;
  }
  // The picture's ring (its top) meets the last link.
  af::GameObject* axis = Rect(*rope, "axis", {0, -step * v.links - v.size.y * 0.45f}, v.size);
  af::Image* figure = Picture(*axis, "character", {0, 0}, v.size, "world/character.svg");
  figure->raycastTarget = false;
  // The figure is a child of this axis, so the rotator can turn it apart from the rope's sway.
  rotator->axis = &axis->transform();
}

// Fills the screen and the widget pointers of `info`. The buttons keep references to `info` and
// `menu`, so both components must live as long as the buttons do.
void BuildOverview(af::GameObject& screen, UI_LevelInfo& info, const OverviewValues& v,
                   UI_MainMenu& menu) {
  // Sprites are appended in file order, as the names are, so the icons and names of a world must
  // stand at the same place in their lists.
  for (const std::string& icon : v.worldIcons)
    info._levelSprites.push_back(af::Art::LoadSprite(icon));
  info._levelNames = v.worldNames;
  info.worldPrefix = v.worldPrefix;
  info.ActiveColor = v.activeColor;
  info.InActiveColor = v.inActiveColor;
  BuildMenuCharacter(screen, v.character);
  Picture(screen, "titleBack", {0, 640}, {900, 220}, "", {0.1f, 0.08f, 0.14f, 0.6f});
  info._IconImage = Picture(screen, "worldIcon", {-330, 640}, {170, 170}, "");
  info._LevelText1 = Label(screen, "worldNumber", {70, 680}, {520, 90}, 72, kCream);
  info._LevelText2 = Label(screen, "worldName", {70, 600}, {520, 70}, 48, kGold);

  af::Button* left = MakeButton(screen, "levels/left", {-440, v.arrowY}, {140, 140}, "ui/arrow.svg",
                                [&info] { info.LeftButton(); });
  // Both arrows use one picture; a negative x scale mirrors it for the left side.
  left->gameObject().transform().localScale = af::Vec3(-1.0f, 1.0f, 1.0f);
  info._LeftButtonImage = left->gameObject().GetComponent<af::Image>();
  af::Button* right = MakeButton(screen, "levels/right", {440, v.arrowY}, {140, 140},
                                 "ui/arrow.svg", [&info] { info.RightButton(); });
  info._RightButtonImage = right->gameObject().GetComponent<af::Image>();
  // The alerts are children of the screen, not of the arrows, so the left one is not mirrored
  // along with its arrow. Both sit 50 to the right of their arrow's centre.
  info._UI_Alert_Left = Alert(screen, {-390, v.arrowY + 60}, 56);
  info._UI_Alert_Right = Alert(screen, {490, v.arrowY + 60}, 56);

  // The links get a loop of their own before the marks, so that the marks are drawn over their
  // ends.
  for (size_t i = 0; i < 4; ++i) {
    const float x = i < v.markX.size() ? v.markX[i] : 0.0f;
    // The first link has no mark on its left, so one is assumed 220 further left. For marks at
    // -330 and -110, the first link is centred at -440 and the second at -220, both 220 - 60 = 160
    // wide.
    const float prevX = i == 0 ? x - 220.0f : (i - 1 < v.markX.size() ? v.markX[i - 1] : x);
    info._LevelsSpaceImages[i] = Picture(screen, "link", {(x + prevX) * 0.5f, v.markY},
                                         {x - prevX - 60.0f, 40}, "menu/level_link.svg");
    info._LevelsSpaceImages[i]->preserveAspect = false;
  }
  for (size_t i = 0; i < 4; ++i) {
    const float x = i < v.markX.size() ? v.markX[i] : 0.0f;
    info._LevelsImages[i] =
        Picture(screen, "mark", {x, v.markY}, {150, 150}, "menu/level_mark.svg");
    info._LevelsTexts[i] =
        Label(info._LevelsImages[i]->gameObject(), "number", {0, 8}, {140, 90}, 64, kInk);
    // The shovel can be placed at a mark by x alone; its height is set once, when its picture is
    // made below.
    info._shovelPositions[i] = x;
    // `i` is captured by value because the loop variable is gone by the time of a click. It is
    // also the chest's index in _ChestRewards, so the two must stay in step.
    af::Button* chest =
        MakeButton(screen, "chest/" + std::to_string(i), {x, v.chestY}, {170, 170},
                   "world/chest.svg", [&info, i] { info.OpenChest(static_cast<int>(i)); });
    auto* reward = chest->gameObject().AddComponent<UI_Menu_ChestReward>();
    reward->_IconImage = chest->gameObject().GetComponent<af::Image>();
    reward->_IconImage->preserveAspect = true;
    reward->ClosedSprite = af::Art::LoadSprite("world/chest.svg");
    reward->OpenedSprite = af::Art::LoadSprite("world/chest_open.svg");
    // A child of the chest, near its upper right corner: 66 of the 85 from centre to edge.
    reward->_UI_Alert = Alert(chest->gameObject(), {66, 66}, 56);
    info._ChestRewards[i] = reward;
  }
  info._ShovelImage = Picture(screen, "shovel", {0, v.shovelY}, {120, 120}, "menu/shovel.svg");
  info._ShovelRT = &info._ShovelImage->rectTransform();

  // Starts through UI_MainMenu, not UI_LevelInfo; the small number under PLAY is kept by its own
  // UI_LevelNumber.
  af::Button* play = MakeButton(screen, "play", {0, v.playY}, {560, 180}, "ui/button.svg",
                                [&menu] { menu.StartButtonClick(); });
  Label(play->gameObject(), "label", {0, 28}, {520, 90}, 74, kCream, "PLAY");
  af::Text* level = Label(play->gameObject(), "level", {0, -28}, {520, 44}, 34, kInk);
  level->gameObject().AddComponent<UI_LevelNumber>()->text = level;
}

// The screen must already have its CanvasGroup, since this looks one up and does not add it;
// BuildMenuScene calls Group on the screen first.
UI_Menu_Weapons* BuildArsenal(af::GameObject& screen, const ArsenalValues& v) {
  auto* weapons = screen.AddComponent<UI_Menu_Weapons>();
  weapons->_CG = screen.GetComponent<af::CanvasGroup>();
  weapons->AxisTransform = &screen.transform();
  weapons->columns = v.columns;
  weapons->cellSize = v.cell;
  weapons->_ContentTransform =
      &af::RectTransform::Of(*Rect(screen, "content", {0, v.contentY}, {1000, 1200}));
  // With no PM or no data loaded, the loop adds nothing and firstBuyWeaponItems stays as it was.
  const PM* pm = PM::Instance();
  for (ItemID id : v.firstBuyWeaponItems)
    if (pm && pm->Data)
      if (const ItemData* item = pm->Data->GetItemData(id))
        weapons->firstBuyWeaponItems.push_back(item);
  weapons->ButtonActiveSprite = af::Art::LoadSprite("ui/button.svg");
  weapons->ButtonInActiveSprite = af::Art::LoadSprite("backpack/button_inactive.svg");
  struct Buy {
    const char* name;
    float x;
    int count, price;
  };
  // Counts and prices come from the constants of UI_Menu_Weapons, so the buttons' texts follow
  // when those change.
  for (const Buy& b :
       {Buy{"buy/10", -250.0f, UI_Menu_Weapons::kCount10, UI_Menu_Weapons::kPrice10},
        Buy{"buy/25", 250.0f, UI_Menu_Weapons::kCount25, UI_Menu_Weapons::kPrice25}}) {
    // Picks the set of members for this button: the 10-item one fills Get10ButtonImage and
    // _UI_Alert_50, the other Get25ButtonImage and _UI_Alert_100.
    const bool ten = b.count == UI_Menu_Weapons::kCount10;
    af::Button* button =
        MakeButton(screen, b.name, {b.x, v.buyY}, {440, 140}, "ui/button.svg", [weapons, ten] {
          if (ten)
            weapons->Get10ButtonClick();
          else
            weapons->Get25ButtonClick();
        });
    af::GameObject& g = button->gameObject();
    // Count, gem and price side by side on the button's face (the middle 80% of its width).
    Label(g, "label", {-72, 8}, {200, 70}, 38, kCream, std::to_string(b.count) + " ITEMS");
    // The three fit closely: the label spans -172 to 28, the gem 30 to 82 and the price 88 to 176,
    // where 176 is the limit of the usable face (80% of 440, halved). Widening one means moving
    // the others.
    Picture(g, "gem", {56, 8}, {52, 52}, "ui/gem.svg");
    af::Text* price = Label(g, "price", {132, 8}, {88, 70}, 38, kCream, std::to_string(b.price));
    price->alignment = af::TextAnchor::MiddleLeft;
    (ten ? weapons->Get10ButtonImage : weapons->Get25ButtonImage) = g.GetComponent<af::Image>();
    (ten ? weapons->_UI_Alert_50 : weapons->_UI_Alert_100) = Alert(g, {200, 60}, 56);
  }
  // Made last, so whatever is put on this layer passes over the grid and the buttons.
  af::GameObject* fly = Layer(screen, "flying");
  weapons->flyLayer = &af::RectTransform::Of(*fly);
  return weapons;
}

// The item details. Order 30 puts them above both the menu (0) and the loadout (20), so they can
// be shown over either.
void BuildItemPanel(af::Scene& scene) {
  af::Canvas* canvas = MakeCanvas(scene, "ItemPanelCanvas", 30);
  af::CanvasGroup* group = nullptr;
  af::GameObject* root = Overlay(*canvas, "ItemPanel", &group);
  auto* info = root->AddComponent<UI_Weapon_Info>();
  info->_CG = group;
  // Holds the panel and its contents but not the dim backdrop, so moving or scaling AxisTransform
  // leaves the backdrop in place.
  af::GameObject* axis = Rect(*root, "axis", {0, 0}, {960, 1560});
  info->AxisTransform = &axis->transform();
  af::Image* panel = Picture(*axis, "panel", {0, 0}, {960, 1560}, "menu/panel_dark.svg");
  panel->preserveAspect = false;
  info->IconBGImage = Picture(*axis, "iconBG", {-290, 560}, {240, 240}, "menu/tile.svg");
  info->IconBGImage->preserveAspect = false;
  info->IconImage = Picture(*axis, "icon", {-290, 565}, {190, 190}, "");
  info->TitleText = Label(*axis, "title", {130, 640}, {520, 90}, 70, kCream);
  info->LevelText = Label(*axis, "level", {130, 560}, {520, 60}, 46, kGold);
  Picture(*axis, "barBack", {130, 485}, {460, 60}, "", kInk);
  // Smaller than its backing by 12 each way, which leaves a border of 6. The count is made after
  // it, so the text stays readable over the fill.
  info->LevelValueFill =
      Picture(*axis, "barFill", {130, 485}, {448, 48}, "", {0.38f, 0.79f, 0.31f, 1});
  info->LevelValueFill->type = af::Image::Type::Filled;
  info->ItemCountText = Label(*axis, "count", {130, 485}, {440, 50}, 38, kCream);
  info->DescriptionText = Label(*axis, "description", {0, 345}, {880, 130}, 36, kCream);

  // The pointers lead to fields of `info`. The loop makes one box per entry and stores its group
  // and two texts through them, so a new stat needs an entry here and three fields there.
  struct Stat {
    const char* name;
    const char* title;
    float x;
    af::CanvasGroup** cg;
    af::Text** value;
    af::Text** plus;
  };
  const Stat stats[] = {{"dps", "DPS", -300, &info->Stats_dps_CG, &info->Stats_dps_value_text,
                         &info->Stats_dps_plus_text},
                        {"clips", "CLIPS", 0, &info->Stats_clipCount_CG,
                         &info->Stats_clipCount_value_text, &info->Stats_clipCount_plus_text},
                        {"maxLevel", "MAX LEVEL", 300, &info->Stats_maxLevel_CG,
                         &info->Stats_maxLevel_value_text, &info->Stats_maxLevel_plus_text}};
  for (const Stat& s : stats) {
    af::GameObject* g = Rect(*axis, s.name, {s.x, 200}, {280, 150});
    *s.cg = g->AddComponent<af::CanvasGroup>();
    (*s.cg)->blocksRaycasts = false;
    Picture(*g, "back", {0, 0}, {270, 150}, "", {0.1f, 0.08f, 0.14f, 0.5f});
    Label(*g, "title", {0, 45}, {260, 50}, 34, kGold, s.title);
    *s.value = Label(*g, "value", {-20, -22}, {180, 70}, 58, kCream);
    *s.plus = Label(*g, "plus", {90, -22}, {110, 50}, 34, {0.65f, 0.9f, 0.56f, 1});
  }
  info->ContentTransform = &af::RectTransform::Of(*Rect(*axis, "perks", {0, 50}, {860, 100}));
  info->perkRowHeight = 118.0f;
  // Stored before the lines below, which take its image, label and alert from this field.
  info->UpgradeButton = MakeButton(*axis, "upgrade", {0, -650}, {560, 160}, "ui/button.svg",
                                   [info] { info->UpgradeButtonClick(); });
  info->UpgradeButtonImage = info->UpgradeButton->gameObject().GetComponent<af::Image>();
  Label(info->UpgradeButton->gameObject(), "label", {0, 8}, {520, 90}, 62, kCream, "UPGRADE");
  info->ActiveButtonSprite = af::Art::LoadSprite("ui/button.svg");
  info->InActiveButtonSprite = af::Art::LoadSprite("backpack/button_inactive.svg");
  info->_UI_Alert = Alert(info->UpgradeButton->gameObject(), {250, 60}, 64);
  MakeButton(*axis, "info/close", {420, 720}, {120, 120}, "menu/close.svg",
             [info] { info->Close(); });
}

// Builds the loadout: two weapon slots, four upgrade slots, the pool of items to choose from, and
// the start and back buttons.
void BuildLoadout(af::Scene& scene) {
  af::Canvas* canvas = MakeCanvas(scene, "LoadoutCanvas", 20);
  af::CanvasGroup* group = nullptr;
  // An alpha of 1 hides the menu completely, unlike the half-clear default backdrop.
  af::GameObject* root = Overlay(*canvas, "Loadout", &group, {0.17f, 0.13f, 0.22f, 1.0f});
  auto* choose = root->AddComponent<UI_WeaponChoose>();
  choose->canvasGroup = group;
  choose->_MainTransform = &root->transform();
  Label(*root, "title", {0, 800}, {900, 110}, 84, kCream, "LOADOUT");
  Label(*root, "weaponsTitle", {0, 690}, {900, 60}, 44, kGold, "2 weapons");
  Label(*root, "upgradesTitle", {0, 430}, {900, 60}, 44, kGold, "4 upgrades");
  const float wx[] = {-110.0f, 110.0f};
  // Weapon slots go into the shared `slots` list first, so indices 0 and 1 are weapons and 2 to 5
  // are upgrades. Swapping the two loops would change what an index means.
  for (size_t i = 0; i < 2; ++i) {
    af::Image* slot = Picture(*root, "weaponSlot", {wx[i], 560}, {190, 190}, "menu/slot.svg");
    auto* s = slot->gameObject().AddComponent<UI_Weapon_Choose_Slot>();
    s->SlotImage = slot;
    choose->slots.push_back(s);
    // A separate object at the slot's place, 170 wide against the slot's 190, whose transform
    // marks where a weapon goes.
    choose->weapon_points[i] = &Rect(*root, "weaponPoint", {wx[i], 560}, {170, 170})->transform();
  }
  for (size_t i = 0; i < 4; ++i) {
    // Gives -330, -110, 110 and 330; the middle two line up with the weapon slots above.
    const float x = -330.0f + 220.0f * static_cast<float>(i);
    af::Image* slot = Picture(*root, "upgradeSlot", {x, 300}, {190, 190}, "menu/slot.svg");
    auto* s = slot->gameObject().AddComponent<UI_Weapon_Choose_Slot>();
    s->SlotImage = slot;
    choose->slots.push_back(s);
    choose->upgrade_points[i] = &Rect(*root, "upgradePoint", {x, 300}, {170, 170})->transform();
  }
  Picture(*root, "poolBack", {0, -160}, {1040, 640}, "", {0.1f, 0.08f, 0.14f, 0.6f});
  // The top edge is at 60 + 95 = 155, just under the backing's top at 160.
  choose->_ContentTransform = &af::RectTransform::Of(*Rect(*root, "pool", {0, 60}, {1000, 190}));
  choose->columns = 5;
  // Five columns of 200 fill the pool's width of 1000 exactly; changing either number means
  // changing the other or that width.
  choose->cellSize = {200.0f, 200.0f};
  // The button sits at the origin of an empty parent, so UI_WeaponChoose can move the parent
  // without touching the button's own transform. The back button is built the same way.
  af::GameObject* startParent = Rect(*root, "startParent", {140, -690}, {520, 170});
  choose->_StartButtonParent = &startParent->transform();
  af::Button* start = MakeButton(*startParent, "loadout/start", {0, 0}, {520, 170}, "ui/button.svg",
                                 [choose] { choose->StartButtonClick(); });
  Label(start->gameObject(), "label", {0, 8}, {480, 100}, 76, kCream, "START");
  af::GameObject* backParent = Rect(*root, "backParent", {-330, -690}, {260, 150});
  choose->_BackButtonParent = &backParent->transform();
  af::Button* back = MakeButton(*backParent, "loadout/back", {0, 0}, {260, 150},
                                "backpack/button_inactive.svg", [choose] { choose->Close(); });
  Label(back->gameObject(), "label", {0, 8}, {240, 90}, 56, kCream, "BACK");
}

// The prompt about an unfinished level. Order 50 puts it above the loadout and the reward screen,
// yet below the settings.
void BuildContinue(af::Scene& scene) {
  af::Canvas* canvas = MakeCanvas(scene, "ContinueCanvas", 50);
  af::CanvasGroup* group = nullptr;
  af::GameObject* root = Overlay(*canvas, "Continue", &group);
  auto* prompt = root->AddComponent<UI_ContinueLevel>();
  prompt->_cg = group;
  Picture(*root, "panel", {0, 60}, {900, 640}, "menu/panel_dark.svg")->preserveAspect = false;
  Label(*root, "title", {0, 250}, {820, 100}, 62, kCream, "LEVEL IN PROGRESS");
  Label(*root, "question", {0, 140}, {820, 80}, 50, kGold, "Continue where you left off?");
  af::Button* yes = MakeButton(*root, "continue/yes", {190, -80}, {340, 150}, "ui/button.svg",
                               [prompt] { prompt->Yes(); });
  Label(yes->gameObject(), "label", {0, 8}, {300, 90}, 64, kCream, "YES");
  // Calls No(), though its label reads RESTART: declining to continue is shown to the player as
  // starting over.
  af::Button* no = MakeButton(*root, "continue/no", {-190, -80}, {340, 150},
                              "backpack/button_inactive.svg", [prompt] { prompt->No(); });
  Label(no->gameObject(), "label", {0, 8}, {300, 90}, 50, kCream, "RESTART");
}

// Builds the reward screen as three layers, each with a group of its own so they can fade apart:
// the list with its button, a backdrop over the list, and the chest on top. Returns the component
// because BuildMenuScene still has to link it to the arsenal tab.
UI_RewardMenu* BuildReward(af::Scene& scene) {
  af::Canvas* canvas = MakeCanvas(scene, "RewardCanvas", 40);
  af::CanvasGroup* group = nullptr;
  af::GameObject* root = Overlay(*canvas, "Reward", &group, {0.12f, 0.09f, 0.18f, 0.96f});
  auto* reward = root->AddComponent<UI_RewardMenu>();
  reward->_CG = group;
  af::GameObject* list = Layer(*root, "rewards");
  reward->_RewardCG = list->AddComponent<af::CanvasGroup>();
  Label(*list, "title", {0, 780}, {900, 110}, 84, kGold, "REWARD");
  reward->_ContentTransform =
      &af::RectTransform::Of(*Rect(*list, "content", {0, -200}, {1000, 600}));
  reward->columns = 4;
  // Four columns of 230 take 920 of the content's 1000.
  reward->cellSize = {230.0f, 230.0f};
  af::Button* close = MakeButton(*list, "reward/close", {0, -650}, {520, 160}, "ui/button.svg",
                                 [reward] { reward->Close(); });
  Label(close->gameObject(), "label", {0, 8}, {400, 100}, 70, kCream, "COLLECT");
  af::GameObject* chestBG = Layer(*root, "chestBackdrop");
  reward->_ChestBGCG = chestBG->AddComponent<af::CanvasGroup>();
  // The backdrop and the chest start invisible, while the list's group is left as created.
  reward->_ChestBGCG->alpha = 0.0f;
  Rect(*chestBG, "dim", {0, 0}, {1080, 1920})->AddComponent<af::Image>()->color = {0.1f, 0.08f,
                                                                                   0.14f, 0.4f};
  af::GameObject* chestLayer = Layer(*root, "chestLayer");
  reward->_ChestCG = chestLayer->AddComponent<af::CanvasGroup>();
  reward->_ChestCG->alpha = 0.0f;
  // The chest layer lies over the list and its button, so it must let touches through.
  reward->_ChestCG->blocksRaycasts = false;
  // Placed from the canvas origin rather than the middle: {540, 960} is the centre of a 1080 by
  // 1920 canvas.
  reward->chestImage = Picture(*chestLayer, "chest", {540, 960}, {300, 300}, "world/chest.svg");
  AnchorAtCanvasOrigin(reward->chestImage->rectTransform());
  reward->_ChestTransform = &reward->chestImage->rectTransform();
  // An empty marker 390 above the middle, measured from the centre unlike the chest itself.
  reward->_ChestPointTransform =
      &af::RectTransform::Of(*Rect(*root, "chestPoint", {0, 390}, {10, 10}));
  reward->chestClosedSprite = af::Art::LoadSprite("world/chest.svg");
  reward->chestOpenedSprite = af::Art::LoadSprite("world/chest_open.svg");
  return reward;
}

// Builds the bar along the bottom edge: the backing, the marker behind the selected tab, and the
// row of tabs, which are also added to menu.uI_Tabs.
void BuildTabs(af::GameObject& canvas, const MenuValues& v, UI_MainMenu& menu) {
  af::GameObject* bar = Rect(canvas, "TabBar", {0, 0}, {1080, 330});
  auto& br = af::RectTransform::Of(*bar);
  // Anchors and pivot share the bottom middle, so the bar stands on the lower edge of the canvas
  // whatever its height.
  br.anchorMin = br.anchorMax = br.pivot = af::Vec2(0.5f, 0.0f);
  auto& back =
      Picture(*bar, "back", {0, 0}, {1080, 250}, "", {0.17f, 0.13f, 0.22f, 1})->rectTransform();
  back.anchorMin = back.anchorMax = back.pivot = af::Vec2(0.5f, 0.0f);
  // Widened so that scaling brings it back to the full width: at 0.9 it is 1200 wide, and 1200 *
  // 0.9 = 1080.
  af::GameObject* scaled = Rect(*bar, "scaled", {0, 0}, {1080.0f / v.tabRowScale, 330});
  af::RectTransform::Of(*scaled).pivot = af::Vec2(0.5f, 0.5f);
  scaled->transform().localScale = af::Vec3(v.tabRowScale, v.tabRowScale, 1.0f);
  // Made before the row so that the tabs' icons and titles are drawn over it.
  af::Image* marker = Picture(*scaled, "marker", {0, UI_SelecttedButtonBackground::kUpY},
                              {320, 250}, "menu/marker.svg");
  marker->preserveAspect = false;
  auto& mr = marker->rectTransform();
  // Hung from the top edge by its own top, so its y counts down from the top of the scaled row.
  mr.anchorMin = mr.anchorMax = af::Vec2(0.5f, 1.0f);
  mr.pivot = af::Vec2(0.5f, 1.0f);
  auto* sel = marker->gameObject().AddComponent<UI_SelecttedButtonBackground>();
  sel->rt = &mr;
  sel->_x_positions = v.markerX;
  af::GameObject* row = Layer(*scaled, "row");
  auto* layout = row->AddComponent<af::HorizontalLayoutGroup>();
  layout->childAlignment = af::TextAnchor::MiddleCenter;
  for (size_t i = 0; i < v.tabs.size(); ++i) {
    const TabValues& t = v.tabs[i];
    af::GameObject* go = Rect(*row, "tab/" + t.name, {0, 0}, UI_Tab::kNormalSize);
    // Both kinds are handled as UI_Tab from here on; the arsenal's extra behaviour comes from its
    // class.
    UI_Tab* tab = t.arsenal ? go->AddComponent<UI_Tab_Weapons>() : go->AddComponent<UI_Tab>();
    tab->tabName = t.name;
    tab->comingSoon = t.comingSoon;
    tab->requiredBattleLevel = t.requiredBattleLevel;
    tab->_rt = &af::RectTransform::Of(*go);
    // Fully transparent, it gives the button an area of the whole tab to press, beyond the icon
    // and the title.
    auto* hit = go->AddComponent<af::Image>();
    hit->color = {1, 1, 1, 0};
    tab->_Button = go->AddComponent<af::Button>();
    tab->_Button->onClick.AddListener([tab] { tab->Click(); });
    tab->_IconImage = Picture(*go, "icon", {0, UI_Tab::kNormalIconY}, {150, 150}, t.icon);
    auto& ir = tab->_IconImage->rectTransform();
    // Anchored to the bottom, so the icon's height above the tab's lower edge does not shift if
    // the tab's size changes. The title, lock and alert are anchored likewise.
    ir.anchorMin = ir.anchorMax = af::Vec2(0.5f, 0.0f);
    tab->_icon_rt = &ir;
    tab->_Text = Label(*go, "title", {0, 0}, {270, 60}, 44, kCream, t.title);
    auto& tr = tab->_Text->rectTransform();
    tr.anchorMin = tr.anchorMax = af::Vec2(0.5f, 0.0f);
    // Set after the anchors were changed: the title is 75 above the tab's lower edge.
    tr.anchoredPosition = af::Vec2(0.0f, 75.0f);
    tab->_LockImage = Picture(*go, "lock", {70, 250}, {70, 70}, "ui/lock.svg");
    tab->_LockImage->rectTransform().anchorMin = tab->_LockImage->rectTransform().anchorMax =
        af::Vec2(0.5f, 0.0f);
    tab->_UI_Alert = Alert(*go, {80, 270}, 60);
    tab->_UI_Alert->image->rectTransform().anchorMin =
        tab->_UI_Alert->image->rectTransform().anchorMax = af::Vec2(0.5f, 0.0f);
    menu.uI_Tabs.push_back(tab);
  }
}

}  // namespace

// Builds the whole menu scene. The shared parts and templates come first, then the menu canvas
// from back to front (background, screens, tab bar), then the screens with canvases of their own.
void BuildMenuScene(af::Scene& scene) {
  const MenuValues v = ReadMenuValues();
  BuildCommon(scene, af::MusicKind::Menu);
  RegisterFeedbackTemplates();
  RegisterMenuTemplates();

  af::GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().localPosition = af::Vec3(0, 0, -10);
  camera->AddComponent<af::Camera>()->backgroundColor = af::Color{0.1f, 0.08f, 0.12f, 1.0f};

  af::Canvas* main = MakeCanvas(scene, "MenuCanvas", 0);
  // Created before the screens because the PLAY button, ShowWithTab and the tab bar all need it.
  auto* menu = main->gameObject().AddComponent<UI_MainMenu>();
  auto* info = scene.CreateGameObject("LevelInfo")->AddComponent<UI_LevelInfo>();
  BuildBackground(main->gameObject(), *info, v.overview);

  af::GameObject* levels = Layer(main->gameObject(), "LevelsScreen");
  // The overview starts visible and the arsenal hidden.
  af::CanvasGroup* levelsGroup = Group(*levels, true);
  BuildOverview(*levels, *info, v.overview, *menu);
  af::GameObject* arsenal = Layer(main->gameObject(), "ArsenalScreen");
  // Has to come before BuildArsenal, which looks up this group on the screen.
  Group(*arsenal, false);
  auto* arsenalBack = Layer(*arsenal, "back")->AddComponent<af::Image>();
  arsenalBack->color = {0.17f, 0.13f, 0.22f, 0.96f};
  BuildArsenal(*arsenal, v.arsenal);

  // The overview shows only while its tab is the selected one.
  struct ShowWithTab : af::Component {
    af::CanvasGroup* group = nullptr;
    UI_MainMenu* menu = nullptr;
    // Sets the group again on each update, so a change made to it elsewhere lasts until the next
    // one. Touches are switched along with the alpha; otherwise the invisible buttons could still
    // be pressed.
    void Update() override {
      const bool on = menu->currentTab() == UI_MainMenu::kLevelsTab;
      group->alpha = on ? 1.0f : 0.0f;
      group->interactable = group->blocksRaycasts = on;
    }
  };
  // Both pointers are needed by Update, which does not check them, so they are set at once.
  auto* show = levels->AddComponent<ShowWithTab>();
  show->group = levelsGroup;
  show->menu = menu;

  // Comes after the two screens so that the bar lies over them.
  BuildTabs(main->gameObject(), v, *menu);
  BuildMenuTutorialMask(scene);

  af::Canvas* top = MakeCanvas(scene, "TopBarCanvas", 4);
  af::Transform* gemPoint = nullptr;
  auto* gems = top->gameObject().AddComponent<UI_GemManager>();
  // Counter writes the icon's transform to gemPoint, so Point can be set only after this call.
  gems->gemCountText = Counter(top->gameObject(), "Gems", {170, -90}, "ui/gem.svg", &gemPoint);
  gems->Point = gemPoint;
  // The second manager has an object of its own, but its counter hangs from the canvas, where the
  // corner anchors refer to the full screen. It takes no icon transform, hence the null.
  af::GameObject* redGo = Rect(top->gameObject(), "RedGemsRoot", {0, 0}, {0, 0});
  auto* red = redGo->AddComponent<UI_RedGemManager>();
  red->gemCountText = Counter(top->gameObject(), "RedGems", {450, -90}, "ui/red_gem.svg", nullptr);

  BuildItemPanel(scene);
  BuildLoadout(scene);
  UI_RewardMenu* reward = BuildReward(scene);
  // Needs both the tabs and the reward screen to exist. Without an arsenal tab the link stays
  // unset; with several, the last one wins.
  for (UI_Tab* t : menu->uI_Tabs)
    if (auto* w = dynamic_cast<UI_Tab_Weapons*>(t)) reward->_UI_Tab_Weapons = w;
  BuildContinue(scene);
  // The opening button it returns is not needed here; the menu component already holds its object.
  BuildSettingsScreen(scene, v.settings, false);
  BuildNewFeaturePanel(scene);

  // The highest order used here, so popups show even over the open settings.
  af::Canvas* popupCanvas = MakeCanvas(scene, "PopupCanvas", 70);
  af::GameObject* popups = Rect(popupCanvas->gameObject(), "Popups", {0, 200}, {1000, 200});
  // The popup template is given by name, so this text must match the name it is registered under.
  popups->AddComponent<UI_Popups>()->UI_PopupTextPrefab = "UI_PopupText";
  BuildGamepad(scene);
}

// Gives the level scene its pause screen with the same values as the menu's. It reads the complete
// menu.json but uses its settings part alone, and returns the button that opens the screen.
af::Button* BuildLevelSettings(af::Scene& scene) {
  const MenuValues v = ReadMenuValues();
  return BuildSettingsScreen(scene, v.settings, true);
}
