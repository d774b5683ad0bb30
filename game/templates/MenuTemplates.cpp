/*
 * Lays out the repeated elements of the menus as templates, with sizes and positions fixed in
 * code. A builder sizes its root, adds the controlling component and fills that component's
 * pointers with the pictures and labels it creates through the menu_ui helpers. Icons that depend
 * on the item start without a sprite. Clickable elements carry an invisible image on the root for
 * touches, and their visuals sit in a child.
 */
#include "game/templates/MenuTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/UI_Alert.h"
#include "game/menus/UI_Arsenal_Item.h"
#include "game/menus/UI_Menu_Weapons_Item.h"
#include "game/menus/UI_Reward_Item.h"
#include "game/menus/UI_WeaponChoose_Item.h"
#include "game/menus/UI_Weapon_Info_Item.h"
#include "game/templates/MenuWidgets.h"

using namespace menu_ui;

namespace {

// A progress bar: its back and the fill that grows from the left.
af::Image* Bar(af::GameObject& parent, af::Vec2 pos, float w, float height) {
  // The back is 8 units larger both ways and shares the fill's centre, which leaves a border of 4
  // units on each side. It is created first, so the fill is drawn over it.
  Picture(parent, "barBack", pos, {w + 8.0f, height + 8.0f}, "", kInk);
  af::Image* fill = Picture(parent, "barFill", pos, {w, height}, "", {0.38f, 0.79f, 0.31f, 1});
  // Horizontal filling shows a share of the picture without resizing it; the returned image is
  // what the owner adjusts to show progress.
  fill->type = af::Image::Type::Filled;
  fill->fillMethod = af::Image::FillMethod::Horizontal;
  return fill;
}

void ArsenalEntry(af::GameObject& root) {
  af::RectTransform::Of(root).sizeDelta = {225.0f, 228.0f};
  auto* hit = root.AddComponent<af::Image>();
  // Alpha 0 hides the image, yet it remains a raycast target. It is needed because the pictures
  // and labels from the helpers refuse raycasts, which would leave the button nothing to hit.
  hit->color = {1, 1, 1, 0};
  auto* entry = root.AddComponent<UI_Menu_Weapons_Item>();
  root.AddComponent<af::Button>()->onClick.AddListener([entry] { entry->Click(); });
  // The visuals hang from this child, so moving or scaling it leaves the root's touch area and its
  // place in the layout unchanged.
  af::GameObject* axis = Rect(root, "axis", {0, 0}, {225.0f, 228.0f});
  entry->axisTransform = &axis->transform();
  entry->_BackgroundImage = Picture(*axis, "bg", {0, 0}, {225.0f, 228.0f}, "menu/tile.svg");
  entry->_BackgroundImage->preserveAspect = false;
  af::GameObject* main = Layer(*axis, "main");
  // The group covers icon, level and progress, so they can be faded together. The lock, the unlock
  // text and the alert are outside it and keep their own visibility.
  entry->_mainCG = main->AddComponent<af::CanvasGroup>();
  entry->_mainCG->blocksRaycasts = false;
  entry->_IconImage = Picture(*main, "icon", {0, 24}, {130, 130}, "");
  // The helper sets this only when it is given art. The icon has none yet, so it is set here to
  // keep later sprites from being stretched to the square.
  entry->_IconImage->preserveAspect = true;
  entry->_LevelText = Label(*main, "level", {-50, 84}, {110, 44}, 30, kCream, "LV 1");
  entry->_LevelValueFill = Bar(*main, {0, -72}, 190, 34);
  entry->_ItemCountText = Label(*main, "count", {0, -72}, {190, 34}, 28, kCream, "0/10");
  entry->_LockImage = Picture(*axis, "lock", {0, 22}, {100, 100}, "ui/lock.svg");
  entry->_UnlockText = Label(*axis, "unlock", {0, -68}, {215, 40}, 28, kCream);
  entry->_UI_Alert = Alert(*axis, {92, 94}, 56);
}

void ArsenalCopy(af::GameObject& root) {
  af::RectTransform::Of(root).sizeDelta = {110.0f, 110.0f};
  auto* fly = root.AddComponent<UI_Arsenal_Item>();
  fly->_rt = &af::RectTransform::Of(root);
  fly->_image = root.AddComponent<af::Image>();
  fly->_image->preserveAspect = true;
  // A copy in flight crosses other elements and must not intercept their touches.
  fly->_image->raycastTarget = false;
}

void PerkRow(af::GameObject& root) {
  af::RectTransform::Of(root).sizeDelta = {860.0f, 108.0f};
  auto* row = root.AddComponent<UI_Weapon_Info_Item>();
  row->BGImage = Picture(root, "bg", {0, 0}, {860, 108}, "menu/tile.svg");
  row->BGImage->preserveAspect = false;
  row->IconBGImage = Picture(root, "iconBG", {-370, 0}, {88, 88}, "menu/tile.svg");
  row->IconBGImage->preserveAspect = false;
  row->IconImage = Picture(root, "icon", {-370, 0}, {74, 74}, "");
  // Centred at 40 and 700 wide, the title runs from -310 to 390. The icon plate ends at -326, so
  // 16 units stay free between them, and 40 remain before the row's right edge at 430.
  row->TitleText = Label(root, "title", {40, 0}, {700, 96}, 30, kInk);
  row->TitleText->alignment = af::TextAnchor::MiddleLeft;
  // Placed on the icon's centre and created after it, so it is drawn across the icon.
  row->LockedText = Label(root, "locked", {-370, -2}, {100, 40}, 28, kCream);
}

void RewardView(af::GameObject& root) {
  af::RectTransform::Of(root).sizeDelta = {200.0f, 200.0f};
  auto* view = root.AddComponent<UI_Reward_Item>();
  view->_IconBGImage = Picture(root, "bg", {0, 0}, {200, 200}, "menu/tile.svg");
  view->_IconBGImage->preserveAspect = false;
  // Gem, key and item icon share one spot, and nothing is hidden here; which of them shows is left
  // to the code that fills the view.
  view->_GemIconImage = Picture(root, "gem", {0, 10}, {130, 130}, "ui/gem.svg");
  view->_KeyIconImage = Picture(root, "key", {0, 10}, {130, 130}, "ui/key.svg");
  view->_IconImage = Picture(root, "icon", {0, 10}, {140, 140}, "");
  view->_CountText = Label(root, "count", {0, -64}, {160, 56}, 46, kCream);
}

void LoadoutCard(af::GameObject& root) {
  af::RectTransform::Of(root).sizeDelta = {170.0f, 170.0f};
  auto* hit = root.AddComponent<af::Image>();
  hit->color = {1, 1, 1, 0};
  auto* card = root.AddComponent<UI_WeaponChoose_Item>();
  // Pressing the card toggles it, as the finger goes down.
  root.AddComponent<af::Button>()->onClick.AddListener([card] { card->OnClick(); });
  card->_canvasGroup = root.AddComponent<af::CanvasGroup>();
  af::GameObject* child = Rect(root, "child", {0, 0}, {170, 170});
  card->child = &af::RectTransform::Of(*child);
  // At 200 against the tile's 170, the glow stands out by 15 units on each side. It must be
  // created before the tile to stay behind it.
  card->_GlowImage = Picture(*child, "glow", {0, 0}, {200, 200}, "ui/card_glow.svg");
  card->_BackgroundImage = Picture(*child, "bg", {0, 0}, {170, 170}, "menu/tile.svg");
  card->_BackgroundImage->preserveAspect = false;
  card->_IconImage = Picture(*child, "icon", {0, 4}, {124, 124}, "");
  // Centred 60 units out with a half size of 28, the badge reaches 88 and so overhangs the card's
  // edge at 85. Its group lets touches through to the card, whose click handles them.
  af::GameObject* remove = Rect(*child, "remove", {60, 60}, {56, 56});
  card->removeCG = remove->AddComponent<af::CanvasGroup>();
  card->removeCG->blocksRaycasts = false;
  Picture(*remove, "x", {0, 0}, {56, 56}, "menu/close.svg");
  card->newText = Label(*child, "new", {0, -62}, {150, 40}, 30, kGold, "NEW");
}

}  // namespace

void RegisterMenuTemplates() {
  // The builders are plain functions without captured values, so registering again has the same
  // result.
  af::RegisterTemplate("UI_Menu_Weapons_Item", ArsenalEntry);
  af::RegisterTemplate("UI_Arsenal_Item", ArsenalCopy);
  af::RegisterTemplate("UI_Weapon_Info_Item", PerkRow);
  af::RegisterTemplate("UI_Reward_Item", RewardView);
  af::RegisterTemplate("UI_WeaponChoose_Item", LoadoutCard);
}
