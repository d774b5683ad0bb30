/*
 * Builds the victory, defeat and no-ammo screens, the exit prompt and the statistics panel, all
 * hidden, from one file of values. Each builder starts with a full-canvas panel, adds its
 * component, and then fills that component's fields with the texts, images and groups it will
 * animate later. Buttons call back into their own screen, into the game manager or into the
 * statistics panel. On the shared canvas the order of creation is also the order of drawing, so
 * the statistics panel, which covers the others, is built last; the exit prompt has a canvas of
 * its own.
 */
#include "game/scenes/EndScreens.h"

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SceneValues.h"
#include "game/currencies/UI_RedGemManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/NewWeaponUnlockManager.h"
#include "game/menus/RunStats.h"
#include "game/menus/UI_ButtonPulse.h"
#include "game/menus/UI_EndLevel_Defeated.h"
#include "game/menus/UI_EndLevel_NoAmmo.h"
#include "game/menus/UI_EndLevel_Victory.h"
#include "game/menus/UI_ExitLevel.h"
#include "game/menus/UI_LifeManager.h"
#include "game/menus/UI_StatsPanel.h"
#include "game/menus/UI_WeaponReveal.h"
#include "game/scenes/UiBuild.h"
#include "game/templates/EndScreenTemplates.h"

namespace {

using namespace ui_build;

struct TitleValues : RectValues {
  std::string text;
  float fontSize{};
  template <class V>
  void Fields(V& v) {
    // Lists the inherited rectangle first, so position, size, text and font size stand side by
    // side in one JSON object.
    RectValues::Fields(v);
    v("text", text);
    v("fontSize", fontSize);
  }
};

struct VictoryValues {
  float titleHolderY{};  // under the canvas's bottom edge: the title's anchor
  TitleValues title;
  RectValues panel;
  // This header and the first unlocked line have a second wording for upgrades; the screen
  // receives both pairs.
  std::string panelHeader;
  std::string upgradeHeader;  // the panel's header when the next unlock is an upgrade
  std::string unlocked1;
  std::string upgradeUnlocked1;
  std::string unlocked2;
  ButtonValues next;
  af::Vec3 confettiPosition{};  // relative to the camera
  template <class V>
  void Fields(V& v) {
    v("titleHolderY", titleHolderY);
    v("title", title);
    v("panel", panel);
    v("panelHeader", panelHeader);
    v("upgradeHeader", upgradeHeader);
    v("unlocked1", unlocked1);
    v("upgradeUnlocked1", upgradeUnlocked1);
    v("unlocked2", unlocked2);
    v("next", next);
    v("confettiPosition", confettiPosition);
  }
};

struct DefeatValues {
  TitleValues title;
  std::string offer;
  std::string offerSpent;  // instead of the offer once the level's revive is used
  float offerY{};
  ButtonValues revive;
  std::string refusal;
  float refusalY{};
  ButtonValues giveUp;
  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("offer", offer);
    v("offerSpent", offerSpent);
    v("offerY", offerY);
    v("revive", revive);
    v("refusal", refusal);
    v("refusalY", refusalY);
    v("giveUp", giveUp);
  }
};

struct NoAmmoValues {
  TitleValues title;
  RectValues panel;
  std::string panelHeader;
  ButtonValues continueButton;
  std::string hint;
  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("panel", panel);
    v("panelHeader", panelHeader);
    // The key differs from the member's name because continue is a reserved word in C++.
    v("continue", continueButton);
    v("hint", hint);
  }
};

struct ExitValues {
  // Over the settings, from which it is opened.
  int canvasSortingOrder{};
  TitleValues title;
  TitleValues note;  // what leaving costs
  ButtonValues quit;
  ButtonValues stay;
  template <class V>
  void Fields(V& v) {
    v("canvasSortingOrder", canvasSortingOrder);
    v("title", title);
    v("note", note);
    v("quit", quit);
    v("stay", stay);
  }
};

struct StatsValues {
  ButtonValues button;  // on each of the three end screens
  float width{};
  std::string title;
  std::string weapons;
  std::string upgrades;
  std::string nothing;
  std::string rocks;
  std::string coins;
  std::string gems;
  std::string cards;
  std::string time;
  // How many rows are built in advance for each list; more entries than this have no row to go
  // into.
  int weaponRows{};
  int upgradeRows{};
  float rowHeight{};
  float minRowHeight{};
  float maxHeight{};
  float valueFontSize{};
  float countFontSize{};
  float labelFontSize{};
  af::Color labelColor{};
  template <class V>
  void Fields(V& v) {
    v("button", button);
    v("width", width);
    v("title", title);
    v("weapons", weapons);
    v("upgrades", upgrades);
    v("nothing", nothing);
    v("rocks", rocks);
    v("coins", coins);
    v("gems", gems);
    v("cards", cards);
    v("time", time);
    v("weaponRows", weaponRows);
    v("upgradeRows", upgradeRows);
    v("rowHeight", rowHeight);
    v("minRowHeight", minRowHeight);
    v("maxHeight", maxHeight);
    v("valueFontSize", valueFontSize);
    v("countFontSize", countFontSize);
    v("labelFontSize", labelFontSize);
    v("labelColor", labelColor);
  }
};

struct EndScreenValues {
  int canvasSortingOrder{};
  // The backdrop colour shared by the five screens. The ink below is shared too: it colours the
  // text on the light panels and tints the weapon's silhouette.
  af::Color dim{};
  af::Color ink{};
  VictoryValues victory;
  DefeatValues defeat;
  NoAmmoValues noAmmo;
  ExitValues exit;
  StatsValues stats;
  template <class V>
  void Fields(V& v) {
    v("canvasSortingOrder", canvasSortingOrder);
    v("dim", dim);
    v("ink", ink);
    v("victory", victory);
    v("defeat", defeat);
    v("noAmmo", noAmmo);
    v("exit", exit);
    v("stats", stats);
  }
};

const SceneFile<EndScreenValues> kEndScreenValuesFile("end_screens.json");

// A screen: full-canvas, hidden, with the dim that holds back touches meant for the level.
af::GameObject* Screen(af::Scene& scene, af::GameObject& canvas, const char* name, af::Color dim,
                       af::CanvasGroup** group) {
  // Alpha alone would leave an unseen screen catching taps, so interaction and raycasts are
  // switched off with it. Whoever shows the screen has to turn all three back on. The group goes
  // out through the pointer, which must not be null.
  af::GameObject* panel = scene.CreateGameObject(name, &canvas);
  af::RectTransform::Of(*panel).Stretch();
  *group = panel->AddComponent<af::CanvasGroup>();
  (*group)->alpha = 0.0f;
  (*group)->interactable = false;
  (*group)->blocksRaycasts = false;
  // Made before anything else on the screen, so that it is drawn behind the content added later.
  // Its image takes touches only while the group blocks raycasts.
  af::GameObject* back = scene.CreateGameObject("dim", panel);
  af::RectTransform::Of(*back).Stretch();
  back->AddComponent<af::Image>()->color = dim;
  return panel;
}

// A ribbon with the screen's title word on it.
af::RectTransform& Title(af::Scene& scene, af::GameObject& parent, const TitleValues& v,
                         const char* art, af::Text** text = nullptr) {
  af::Image* ribbon = Art(scene, parent, "title", v.anchoredPosition, v.size, art, false);
  af::RectTransform& r = ribbon->rectTransform();
  // Applies the full set of rectangle values over the plain position and size that were used to
  // create the ribbon.
  v.ApplyTo(r);
  // The word gets half the ribbon's height and is raised by 6% of it: on a ribbon 200 high the
  // text box is 100 high and sits 12 above the middle.
  af::Text* t = Words(scene, ribbon->gameObject(), "label", {0.0f, v.size.y * 0.06f},
                      {v.size.x * kRibbonFaceWidth, v.size.y * 0.5f}, v.fontSize, kWhite, v.text);
  if (text) *text = t;
  return r;
}

// A button whose face is shared by its label (the left 60%) and a red-gem price (the rest):
// the label moves left, the gem of `size` and its amount go right.
constexpr float kLabelShare = 0.6f;
// Splits the face by arithmetic from its left edge. For a face 400 wide and a gem of 60, the label
// covers -200 to 40, the gem 40 to 100, and the amount runs from 106 to the right edge at 200. The
// amount's width stays positive while the gem is smaller than about 36% of the face.
void GemTag(af::Scene& scene, af::Button& priced, af::Vec2 buttonSize, float size,
            const std::string& amount) {
  const float face = buttonSize.x * kFaceWidth;
  // Takes the last child for the label, so this has to run before anything else is added to the
  // button, and just once per button.
  af::RectTransform& label = af::RectTransform::Of(*priced.gameObject().children().back());
  label.sizeDelta.x = face * kLabelShare;
  label.anchoredPosition.x = -face * 0.5f + face * kLabelShare * 0.5f;
  af::GameObject& button = priced.gameObject();
  const float left = -face * 0.5f + face * kLabelShare;
  const float y = buttonSize.y * 0.06f;
  Art(scene, button, "gem", {left + size * 0.5f, y}, {size, size}, "ui/red_gem.svg");
  const float textLeft = left + size * 1.1f;
  const float width = face * 0.5f - textLeft;
  af::Text* t = Words(scene, button, "amount", {textLeft + width * 0.5f, y}, {width, size},
                      size * 0.8f, kWhite, amount);
  t->alignment = af::TextAnchor::MiddleLeft;
}

// The small button that opens the level's statistics: a chart icon beside its caption.
void StatsButton(af::Scene& scene, af::GameObject& screen, const StatsValues& v) {
  const ButtonValues& b = v.button;
  af::Button* button = MakeButton(scene, screen, "stats", b, "ui/button_blue.svg");
  // The chart icon at the face's left end, the caption in the rest of the face.
  af::RectTransform& label = af::RectTransform::Of(*button->gameObject().children().back());
  // With a face of 400 and a button 100 high, the icon is 62 wide and spans -200 to -138. After a
  // gap of 10 the caption has 328 left, from -128 to 200, which puts its centre at 36.
  const float face = b.size.x * kFaceWidth;
  const float icon = b.size.y * 0.62f;
  const float iconX = -face * 0.5f + icon * 0.5f;
  Art(scene, button->gameObject(), "icon", {iconX, b.size.y * 0.06f}, {icon, icon}, "ui/stats.svg");
  label.sizeDelta.x = face - icon - 10.0f;
  label.anchoredPosition.x = (iconX + icon * 0.5f + 10.0f + face * 0.5f) * 0.5f;
  // The panel is looked up at the tap and not captured, because it is built after the screens that
  // carry this button.
  button->onClick.AddListener([] {
    if (UI_StatsPanel* panel = UI_StatsPanel::Instance()) panel->Show();
  });
}

// Prepares a single burst that waits to be played: no loop, no start on awake and no steady rate,
// just 60 pieces at once.
af::ParticleSystem* Confetti(af::Scene& scene, af::Transform& view, const char* name, af::Vec3 at,
                             float direction) {
  af::GameObject* go = scene.CreateGameObject(name, &view.gameObject());
  go->transform().localPosition = at;
  auto* ps = go->AddComponent<af::ParticleSystem>();
  ps->main.loop = false;
  ps->main.playOnAwake = false;
  // Lets the pieces fly even while game time stands still.
  ps->main.useUnscaledTime = true;
  ps->main.duration = 0.4f;
  ps->main.startLifetime = {1.6f, 2.6f};
  ps->main.startSpeed = {6.0f, 11.0f};
  ps->main.startSize = {0.35f, 0.6f};
  ps->main.startColor = kWhite;
  ps->main.gravityModifier = 0.45f;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.burstCount = 60;
  ps->shape.radius = 0.4f;
  ps->shape.direction = direction;
  ps->shape.spread = 50.0f;
  ps->colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.6f};
  ps->sprite = af::Art::LoadSprite("ui/confetti.svg");
  ps->sortingOrder = 4900;
  return ps;
}

UI_EndLevel_Victory* BuildVictory(af::Scene& scene, af::GameObject& canvas, af::Transform& view,
                                  const EndScreenValues& all) {
  const VictoryValues& v = all.victory;
  af::CanvasGroup* group = nullptr;
  af::GameObject* panel = Screen(scene, canvas, "UI_EndLevel_Victory", all.dim, &group);
  auto* screen = panel->AddComponent<UI_EndLevel_Victory>();
  screen->canvasGroup = group;

  // The title rises from its anchor below the canvas's bottom edge.
  af::GameObject* holder = nullptr;
  af::RectTransform& hr =
      Place(scene, *panel, "TitleAxis", {0.0f, v.titleHolderY}, {0, 0}, &holder);
  // Moves the anchor to the middle of the bottom edge, so the holder's y counts from there and the
  // title can start out of sight on a canvas of any height.
  hr.anchorMin = hr.anchorMax = {0.5f, 0.0f};
  // A copy, since the values are const. The position from the file is replaced by the screen's own
  // constant, so editing the victory title's position in the JSON has no effect.
  TitleValues title = v.title;
  title.anchoredPosition = {0.0f, UI_EndLevel_Victory::kTitleY};
  screen->VictoryImage = &Title(scene, *holder, title, "ui/ribbon_victory.svg");

  // The weapon-unlock panel.
  af::GameObject* unlock = nullptr;
  af::RectTransform& ur = Place(scene, *panel, "NewWeapon", {0, 0}, {100, 100}, &unlock);
  // Replaces the stand-by rectangle of 100 by 100 given one line earlier.
  v.panel.ApplyTo(ur);
  // Scaled to nothing and transparent at first; the screen holds both the rect and the group to
  // bring the panel in.
  ur.transform().localScale = af::Vec3(0.0f);
  screen->NewWeaponRT = &ur;
  screen->NewWeaponCG = unlock->AddComponent<af::CanvasGroup>();
  screen->NewWeaponCG->alpha = 0.0f;
  screen->NewWeaponCG->blocksRaycasts = false;
  const af::Vec2 s = v.panel.size;
  Art(scene, *unlock, "back", {0, 0}, s, "ui/panel.svg", false);
  screen->NewWeaponHeaderText = Words(scene, *unlock, "header", {0, s.y * 0.5f - 100},
                                      {s.x - 60, 80}, 50, all.ink, v.panelHeader);
  // Each pair is a header and the first line of the banner. The texts below start with the weapon
  // pair, and the screen can put the upgrade pair in their place.
  screen->weaponWording = {v.panelHeader, v.unlocked1};
  screen->upgradeWording = {v.upgradeHeader, v.upgradeUnlocked1};
  // Two images share one spot: the silhouette, tinted with the ink, and over it the coloured
  // picture, which starts fully transparent. Neither has a sprite yet, and the reveal component
  // gets both.
  screen->NewWeaponImage = Art(scene, *unlock, "silhouette", {0, 60}, {240, 240}, nullptr);
  screen->NewWeaponImage->color = all.ink;
  screen->NewWeaponImage2 = Art(scene, *unlock, "weapon", {0, 60}, {240, 240}, nullptr);
  screen->NewWeaponImage2->color.a = 0.0f;
  auto* reveal = unlock->AddComponent<UI_WeaponReveal>();
  reveal->silhouette = screen->NewWeaponImage;
  reveal->colour = screen->NewWeaponImage2;
  screen->NewWeaponAnimator = reveal;
  screen->NewWeaponTitle = Words(scene, *unlock, "name", {0, -95}, {s.x - 60, 70}, 56, all.ink, "");
  // Leaves 60 free at either side and sets the bar's centre 85 above the panel's lower edge. In a
  // panel of 800 by 700 the bar is 680 by 78 with its centre at y -265.
  const af::Vec2 barSize{s.x - 120.0f, 78.0f};
  const af::Vec2 barAt{0.0f, -s.y * 0.5f + 85.0f};
  af::Image* track = Art(scene, *unlock, "bar", barAt, barSize, "ui/exp_bar_back.svg", false);
  af::Image* fill =
      Art(scene, track->gameObject(), "fill", {0, 0}, barSize, "ui/exp_bar_fill.svg", false);
  // The fill is as large as its track and is cut to a share of its width, from 0 to 1, so progress
  // shows without resizing or squeezing the art. It starts at 0 to match the 0% text.
  fill->type = af::Image::Type::Filled;
  fill->fillMethod = af::Image::FillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  screen->NewImageProgress = fill;
  screen->NewWeaponPercentText =
      Words(scene, track->gameObject(), "percent", {0, 2}, barSize, 50, kWhite, "0%");
  // The banner over the bar when this victory unlocks the weapon.
  af::GameObject* banner = nullptr;
  // At 190 high and 10 above the bar's centre, the banner hides the whole bar, which is 78 high.
  // It is made after the bar and so drawn over it.
  const af::Vec2 bannerSize{s.x - 60.0f, 190.0f};
  Place(scene, *unlock, "Unlocked", barAt + af::Vec2(0, 10), bannerSize, &banner);
  screen->NewWeaponUnlockedCG = banner->AddComponent<af::CanvasGroup>();
  screen->NewWeaponUnlockedCG->alpha = 0.0f;
  screen->NewWeaponUnlockedCG->blocksRaycasts = false;
  Art(scene, *banner, "back", {0, 0}, bannerSize, "ui/button.svg", false);
  af::Text* t1 =
      Words(scene, *banner, "text1", {0, 45}, {bannerSize.x, 60}, 42, kWhite, v.unlocked1);
  af::Text* t2 = Words(scene, *banner, "text2", {0, -18}, {bannerSize.x, 90}, 70,
                       {1.0f, 0.93f, 0.55f, 1.0f}, v.unlocked2);
  screen->NewWeaponUnlockedWord = t1;
  screen->NewWeaponUnlockedText1 = &t1->rectTransform();
  screen->NewWeaponUnlockedText2 = &t2->rectTransform();
  // Each line has its own scale of zero, so the two can pop in one after the other, apart from the
  // banner's fade.
  t1->transform().localScale = t2->transform().localScale = af::Vec3(0.0f);

  screen->ContinueButton = MakeButton(scene, *panel, "next", v.next, "ui/button.svg");
  screen->ContinueButtonRT = &af::RectTransform::Of(screen->ContinueButton->gameObject());
  screen->ContinueButtonRT->transform().localScale = af::Vec3(0.0f);
  // The listener keeps a bare pointer to the screen; the button hangs below the panel that carries
  // that component, so they share one object tree.
  screen->ContinueButton->onClick.AddListener([screen] { screen->Continue(); });
  StatsButton(scene, *panel, all.stats);

  // The two bursts mirror each other: 2.2 to either side, with directions 20 degrees to each side
  // of 90. They hang from the camera and not from the canvas, so the screen's alpha does not hide
  // them.
  screen->_confetti1 =
      Confetti(scene, view, "Confetti1", v.confettiPosition + af::Vec3(-2.2f, -2.0f, 0), 70.0f);
  screen->_confetti2 =
      Confetti(scene, view, "Confetti2", v.confettiPosition + af::Vec3(2.2f, -2.0f, 0), 110.0f);
  return screen;
}

UI_EndLevel_Defeated* BuildDefeat(af::Scene& scene, af::GameObject& canvas,
                                  const EndScreenValues& all) {
  const DefeatValues& v = all.defeat;
  af::CanvasGroup* group = nullptr;
  af::GameObject* panel = Screen(scene, canvas, "UI_EndLevel_Defeated", all.dim, &group);
  auto* screen = panel->AddComponent<UI_EndLevel_Defeated>();
  screen->canvasGroup = group;
  Title(scene, *panel, v.title, "ui/ribbon_defeat.svg");
  // Placed 170 above the offer text, so moving the offer in the file takes the heart along.
  screen->OfferImage = Art(scene, *panel, "heart", {0, v.offerY + 170}, {230, 230}, "ui/heart.svg");
  screen->OfferText = Words(scene, *panel, "offer", {0, v.offerY}, {1000, 90}, 54, kWhite, v.offer);
  // Both wordings are handed over, as the choice between them depends on the state of the level
  // and is not made here.
  screen->offer = v.offer;
  screen->offerSpent = v.offerSpent;

  af::Image* reviveImage = nullptr;
  af::Button* revive = MakeButton(scene, *panel, "revive", v.revive, "ui/button.svg", &reviveImage);
  // The button's own group, image and grey sprite let the screen change its look without touching
  // the rest of the panel.
  screen->ReviveButtonCG = revive->gameObject().AddComponent<af::CanvasGroup>();
  screen->ReviveButtonImage = reviveImage;
  screen->InActiveSprite = af::Art::LoadSprite("ui/button_grey.svg");
  // The price shown comes from the constant in the screen's class, so there is no second number in
  // the values file to keep in step. The reward on the other button is done the same way.
  GemTag(scene, *revive, v.revive.size, v.revive.fontSize,
         std::to_string(UI_EndLevel_Defeated::kRevivePrice));
  revive->onClick.AddListener([screen] { screen->ReviveButtonClick(); });

  af::GameObject* refusal = nullptr;
  Place(scene, *panel, "refusal", {0, v.refusalY}, {1000, 90}, &refusal);
  // The refusal line has its own group, so it can fade in and out while the screen stays up; it
  // starts transparent and takes no touches.
  screen->RefusalCG = refusal->AddComponent<af::CanvasGroup>();
  screen->RefusalCG->alpha = 0.0f;
  screen->RefusalCG->blocksRaycasts = false;
  Words(scene, *refusal, "text", {0, 0}, {1000, 90}, 52, {1.0f, 0.55f, 0.5f, 1.0f}, v.refusal);

  af::Button* giveUp = MakeButton(scene, *panel, "giveUp", v.giveUp, "ui/button_red.svg");
  screen->ContinueButton = &giveUp->transform();
  screen->ContinueButtonCG = giveUp->gameObject().AddComponent<af::CanvasGroup>();
  // Giving up is not on offer at first: the button is unseen and cannot be pressed until the
  // screen raises both values. Its pulse is off as well until the screen enables it.
  screen->ContinueButtonCG->alpha = 0.0f;
  screen->ContinueButtonCG->interactable = false;
  GemTag(scene, *giveUp, v.giveUp.size, v.giveUp.fontSize * 0.9f,
         fmt::format("+{}", UI_EndLevel_Defeated::kGiveUpReward));
  screen->ContinueButtonAnimator = giveUp->gameObject().AddComponent<UI_ButtonPulse>();
  screen->ContinueButtonAnimator->SetEnabled(false);
  giveUp->onClick.AddListener([screen] { screen->Continue(); });
  StatsButton(scene, *panel, all.stats);
  return screen;
}

UI_EndLevel_NoAmmo* BuildNoAmmo(af::Scene& scene, af::GameObject& canvas,
                                const EndScreenValues& all) {
  const NoAmmoValues& v = all.noAmmo;
  af::CanvasGroup* group = nullptr;
  af::GameObject* panel = Screen(scene, canvas, "UI_EndLevel_NoAmmo", all.dim, &group);
  auto* screen = panel->AddComponent<UI_EndLevel_NoAmmo>();
  screen->canvasGroup = group;
  // The title's text is kept here, unlike on the defeat screen, so the screen can change the word
  // later.
  Title(scene, *panel, v.title, "ui/ribbon_defeat.svg", &screen->TitleText);

  af::GameObject* box = nullptr;
  v.panel.ApplyTo(Place(scene, *panel, "Coins", {0, 0}, {100, 100}, &box));
  const af::Vec2 s = v.panel.size;
  Art(scene, *box, "back", {0, 0}, s, "ui/panel.svg", false);
  Words(scene, *box, "header", {0, s.y * 0.5f - 70}, {s.x - 60, 80}, 50, all.ink, v.panelHeader);
  Art(scene, *box, "coin", {-120, -30}, {150, 150}, "ui/coin.svg");
  // The box begins at -50, right at the coin's edge at -45. With the text set to the left, a
  // longer number grows away from the coin.
  screen->earnedCoinsAtLevelText =
      Words(scene, *box, "earned", {90, -30}, {280, 150}, 110, all.ink, "0");
  screen->earnedCoinsAtLevelText->alignment = af::TextAnchor::MiddleLeft;

  af::Button* next = MakeButton(scene, *panel, "continue", v.continueButton, "ui/button.svg");
  next->onClick.AddListener([screen] { screen->Continue(); });
  // The hint follows the button: its centre lies 60 below the button's lower edge. For a button
  // 160 high at y -500 that is -640.
  Words(scene, *panel, "hint",
        v.continueButton.anchoredPosition - af::Vec2(0, v.continueButton.size.y * 0.5f + 60),
        {1000, 70}, 44, {0.85f, 0.8f, 0.9f, 1.0f}, v.hint);
  StatsButton(scene, *panel, all.stats);
  return screen;
}

// One count under the chart: its icon, the number and what it counts.
af::Text* Count(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 at,
                const char* art, const std::string& label, const StatsValues& v, af::Color ink) {
  // The box is centred on the given point. The icon covers -197 to -93 and both texts start at
  // -85, so the number and its label line up at the left, one above the other.
  af::GameObject* box = nullptr;
  Place(scene, parent, name, at, {400, 130}, &box);
  Art(scene, *box, "icon", {-145, 0}, {104, 104}, art);
  af::Text* value = Words(scene, *box, "value", {60, 18}, {290, 72}, v.countFontSize, ink, "0");
  value->alignment = af::TextAnchor::MiddleLeft;
  af::Text* what =
      Words(scene, *box, "label", {60, -38}, {290, 46}, v.labelFontSize, v.labelColor, label);
  what->alignment = af::TextAnchor::MiddleLeft;
  return value;
}

// Makes the pieces of the panel with their widths and sizes, but leaves most of them at y 0; the
// vertical places depend on how many rows are in use. The row heights and the height limit are
// passed to the panel for that.
UI_StatsPanel* BuildStats(af::Scene& scene, af::GameObject& canvas, const EndScreenValues& all) {
  const StatsValues& v = all.stats;
  af::CanvasGroup* group = nullptr;
  af::GameObject* root = Screen(scene, canvas, "UI_StatsPanel", all.dim, &group);
  // Added before the pieces, because the title, header and totals heights used below are read from
  // this component.
  auto* panel = root->AddComponent<UI_StatsPanel>();
  panel->canvasGroup = group;
  panel->rowHeight = v.rowHeight;
  panel->minRowHeight = v.minRowHeight;
  panel->maxHeight = v.maxHeight;

  const float w = v.width;
  panel->frame =
      &Art(scene, *root, "frame", {0, 0}, {w, 1200}, "ui/stats_panel.svg", false)->rectTransform();
  panel->title = &Words(scene, *root, "title", {0, 0}, {w - 260, panel->titleHeight * 0.7f}, 76,
                        all.ink, v.title)
                      ->rectTransform();

  af::GameObject* close = nullptr;
  const float closeSize = 130.0f;
  // The button straddles the frame's right edge: in a frame 1000 wide its centre is at 441.5 and
  // it reaches 6.5 past the border.
  panel->closeButton = &Place(scene, *root, "stats/close", {w * 0.5f - closeSize * 0.45f, 0},
                              {closeSize, closeSize}, &close);
  auto* closeImage = close->AddComponent<af::Image>();
  closeImage->sprite = af::Art::LoadSprite("menu/close.svg");
  closeImage->preserveAspect = true;
  auto* closeButton = close->AddComponent<af::Button>();
  // Tells the button which image to treat as its face, as this one is put together by hand.
  closeButton->targetGraphic = closeImage;
  closeButton->onClick.AddListener([panel] { panel->Hide(); });

  const float inner = w - 200.0f;  // rows and headers, inside the frame's border
  // Returns the rect, since the panel needs to move the header and not to reword it.
  auto header = [&](const char* name, const std::string& text) {
    af::Text* t = Words(scene, *root, name, {0, 0}, {inner, panel->headerHeight * 0.8f}, 46,
                        v.labelColor, text);
    t->alignment = af::TextAnchor::MiddleLeft;
    return &t->rectTransform();
  };
  panel->nothingText = header("nothing", v.nothing);
  // This line borrows the header's style but stands alone, so its text component is fetched again
  // to be centred.
  af::Text* nothing = panel->nothingText->gameObject().GetComponent<af::Text>();
  nothing->alignment = af::TextAnchor::MiddleCenter;
  panel->weaponsHeader = header("weapons", v.weapons);
  panel->upgradesHeader = header("upgrades", v.upgrades);

  // Rows: the icon, the bar (its track and the fill cut by the share) and the number.
  const float icon = v.rowHeight * 0.86f;
  // The bar takes what the icon and a number column of 240 leave over. With an inner width of 800
  // and rows 100 high, the icon is 86, the bar runs from -298 to 146, and so it is 444 wide with
  // its centre at -76.
  const float valueWidth = 240.0f;
  const float barLeft = -inner * 0.5f + icon + 16.0f;
  const float barRight = inner * 0.5f - valueWidth - 14.0f;
  const af::Vec2 barSize{barRight - barLeft, v.rowHeight * 0.56f};
  const float barX = (barLeft + barRight) * 0.5f;
  // Builds a fixed set of rows ahead of time and appends them to the given list; a count of zero
  // leaves the list empty. The names are the prefix and the index, such as weapon0.
  auto rows = [&](const char* prefix, int count, const char* fillArt,
                  std::vector<UI_StatsPanel::Row>& out) {
    for (int i = 0; i < count; ++i) {
      const std::string name = prefix + std::to_string(i);
      af::GameObject* go = nullptr;
      UI_StatsPanel::Row row;
      row.rt = &Place(scene, *root, name.c_str(), {0, 0}, {inner, v.rowHeight}, &go);
      row.icon = Art(scene, *go, "icon", {-inner * 0.5f + icon * 0.5f, 0}, {icon, icon}, nullptr);
      af::Image* track = Art(scene, *go, "bar", {barX, 0}, barSize, "ui/exp_bar_back.svg", false);
      row.bar = &track->rectTransform();
      // The sizes are stored beside the pointers so that a later layout can start from the
      // original measures instead of ones it has already shrunk.
      row.iconSize = icon;
      row.barHeight = barSize.y;
      row.barRight = barRight;
      row.fontSize = v.valueFontSize;
      row.fill = Art(scene, track->gameObject(), "fill", {0, 0}, barSize, fillArt, false);
      row.fill->type = af::Image::Type::Filled;
      row.fill->fillMethod = af::Image::FillMethod::Horizontal;
      row.fill->fillAmount = 0.0f;
      row.value = Words(scene, *go, "value", {inner * 0.5f - valueWidth * 0.5f, 0},
                        {valueWidth, v.rowHeight * 0.7f}, v.valueFontSize, all.ink, "0");
      row.value->alignment = af::TextAnchor::MiddleRight;
      // Rows start switched off, so those without an entry do not show as empty bars.
      go->SetActive(false);
      out.push_back(row);
    }
  };
  rows("weapon", v.weaponRows, "ui/stats_bar_weapon.svg", panel->weaponRows);
  rows("upgrade", v.upgradeRows, "ui/stats_bar_upgrade.svg", panel->upgradeRows);

  // The counts in two columns, the battle's time last.
  af::GameObject* totals = nullptr;
  panel->totals = &Place(scene, *root, "totals", {0, 0}, {inner, panel->totalsHeight}, &totals);
  const float h = panel->totalsHeight;
  // An image without a sprite, tinted and 8 high, serves as the dividing line near the top of the
  // totals.
  Art(scene, *totals, "rule", {0, h * 0.5f - 14}, {inner, 8}, nullptr)->color = v.labelColor;
  // The column centres lie a quarter of the width from the middle: with 800 that is -200 and 200,
  // which just fits two boxes of 400. Rows step down by 140, leaving 10 between boxes 130 high.
  const float colX = inner * 0.25f;
  panel->rocksText = Count(scene, *totals, "rocks", {-colX, h * 0.5f - 100}, "ui/rock_broken.svg",
                           v.rocks, v, all.ink);
  panel->coinsText =
      Count(scene, *totals, "coins", {colX, h * 0.5f - 100}, "ui/coin.svg", v.coins, v, all.ink);
  panel->gemsText =
      Count(scene, *totals, "gems", {-colX, h * 0.5f - 240}, "ui/gem.svg", v.gems, v, all.ink);
  panel->cardsText = Count(scene, *totals, "cards", {colX, h * 0.5f - 240}, "ui/card_small.svg",
                           v.cards, v, all.ink);
  panel->timeText =
      Count(scene, *totals, "time", {-colX, h * 0.5f - 380}, "ui/clock.svg", v.time, v, all.ink);
  return panel;
}

UI_ExitLevel* BuildExit(af::Scene& scene, af::GameObject& canvas, const EndScreenValues& all) {
  const ExitValues& v = all.exit;
  af::CanvasGroup* group = nullptr;
  af::GameObject* panel = Screen(scene, canvas, "UI_ExitLevel", all.dim, &group);
  auto* screen = panel->AddComponent<UI_ExitLevel>();
  screen->cg = group;
  Title(scene, *panel, v.title, "ui/ribbon_defeat.svg");
  // With an empty text no note object is made, so the file can leave the note out.
  if (!v.note.text.empty())
    Words(scene, *panel, "note", v.note.anchoredPosition, v.note.size, v.note.fontSize, kWhite,
          v.note.text);
  // Leaving goes straight to the game manager, while staying merely closes this prompt.
  MakeButton(scene, *panel, "quit", v.quit, "ui/button_red.svg")->onClick.AddListener([] {
    GameManager::Required().ForceQuitLevel();
  });
  MakeButton(scene, *panel, "stay", v.stay, "ui/button.svg")->onClick.AddListener([screen] {
    screen->Open(false);
  });
  return screen;
}

}  // namespace

// Reads the values once and shares them with the builders. The red-gem counter may be null; if
// given, it is moved into the new canvas. The statistics panel is not in the result, because the
// buttons reach it through its instance.
EndScreens BuildEndScreens(af::Scene& scene, af::Transform& view, UI_RedGemManager* redGems) {
  EndScreenValues values;
  kEndScreenValuesFile.Read(values);
  scene.CreateGameObject("NewWeaponUnlockManager")->AddComponent<NewWeaponUnlockManager>();
  scene.CreateGameObject("RunStats")->AddComponent<RunStats>();

  af::GameObject* canvasObject = scene.CreateGameObject("EndCanvas");
  // Called for its effect alone: it gives the new object the rect that the canvas children are
  // laid out against.
  af::RectTransform::Of(*canvasObject);
  canvasObject->AddComponent<af::Canvas>()->sortingOrder = values.canvasSortingOrder;

  EndScreens out;
  out.noAmmo = BuildNoAmmo(scene, *canvasObject, values);
  out.defeated = BuildDefeat(scene, *canvasObject, values);
  out.victory = BuildVictory(scene, *canvasObject, view, values);
  // A second canvas, because a sorting order belongs to a whole canvas and the prompt needs a
  // different one from the end screens.
  af::GameObject* exitCanvas = scene.CreateGameObject("ExitCanvas");
  af::RectTransform::Of(*exitCanvas);
  exitCanvas->AddComponent<af::Canvas>()->sortingOrder = values.exit.canvasSortingOrder;
  out.exitLevel = BuildExit(scene, *exitCanvas, values);

  // The life counter shows nothing; it is where a life particle flies.
  af::GameObject* lives = nullptr;
  Place(scene, *canvasObject, "UI_LifeManager", {0.0f, 0.0f}, {0.0f, 0.0f}, &lives);
  // Pins the point to 10% of the width and 90% of the height, so it keeps its corner on screens of
  // other shapes.
  af::RectTransform::Of(*lives).anchorMin = af::RectTransform::Of(*lives).anchorMax = {0.1f, 0.9f};
  lives->AddComponent<UI_LifeManager>();
  RegisterEndScreenTemplates();
  // Joining after the three screens puts the counter above their dims, so the player still sees
  // the gems while choosing. The false keeps its local placement, now measured from the new
  // parent.
  if (redGems) redGems->transform().SetParent(&canvasObject->transform(), false);
  // Over everything on the canvas, the red-gem counter too.
  BuildStats(scene, *canvasObject, values);
  return out;
}
