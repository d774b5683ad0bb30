// The level played with a synthetic game controller: its events go into the input queue as a
// plugged-in controller's would, and the controller layer plays through pointer and key events
// only. The tests steer the cursor as a player watching it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ItemData.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/flow/TimeController.h"
#include "game/gamepad/GamepadController.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/ExpDrops.h"
#include "game/progression/UI_Card.h"
#include "game/progression/UI_CardMenu.h"
#include "game/tutorial/UI_Tutorial_Ultimate.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;
using DataManagement::UltimateData;

// Every pointer event the game received, in canvas units.
struct PointerLog : af::System {
  af::InputSystem* input = nullptr;
  std::vector<std::pair<af::PointerEventKind, af::Vec2>> events;
  // Copies the frame's events, since the list must span many frames. Positions are turned from
  // screen to canvas units so that they compare directly with cursorPosition and the targets given
  // to SteerTo().
  void BeginFrame() override {
    for (const af::PointerEvent& e : input->pointerEvents())
      events.emplace_back(e.kind, af::Screen::ScreenToCanvas(e.position));
  }
  int Count(af::PointerEventKind kind) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [kind](const auto& e) { return e.first == kind; }));
  }
};

class GamepadPlayTest : public af::test::LevelFixture {
 protected:
  // The base class goes first because input and rt are used right after it. The log gets its input
  // pointer before it is registered, as BeginFrame() reads through it.
  void SetUp() override {
    LevelFixture::SetUp();
    log.input = input.get();
    rt->AddSystem(&log);  // after the input system: sees what it applied
  }
  // The reverse order of SetUp(): rt was handed the address of a member of this fixture, so the
  // log is taken out before the base class tears down.
  void TearDown() override {
    rt->RemoveSystem(&log);
    LevelFixture::TearDown();
  }
  static PDM& Data() { return DataManager<PDM>::Data(); }
  af::SyntheticInput Pad() { return af::SyntheticInput(*input); }
  static GamepadController& Controller() { return *GamepadController::Instance(); }

  void Connect() {
    Pad().GamepadConnect();
    Step();
  }
  // Leaves the button held, which is what a drag needs: Down("a"), any number of SteerTo() frames,
  // then Up("a").
  void Down(const char* button) {
    Pad().GamepadButtonDown(button);
    Step();
  }
  void Up(const char* button) {
    Pad().GamepadButtonUp(button);
    Step();
  }
  void Press(const char* button) {
    Down(button);
    Up(button);
  }
  void SyntheticKey(const char* name) {
    Pad().KeyDown(name);
    Step();
    Pad().KeyUp(name);
    Step();
  }
  // Takes a direction with y up and only queues the two axis values; the caller must Step() for
  // them to count. The push then lasts until another value is sent, so each test centres the stick
  // itself.
  void Stick(const char* side, af::Vec2 v) {
    Pad().GamepadAxis(std::string(side) + "x", v.x);
    Pad().GamepadAxis(std::string(side) + "y", -v.y);  // the controller reports y down
  }
  // Pushes the left stick towards `canvas` frame by frame, less as the cursor nears it, and
  // lets go once it is there.
  bool SteerTo(af::Vec2 canvas) {
    for (int i = 0; i < 600; ++i) {
      const af::Vec2 d = canvas - Controller().cursorPosition;
      // Two units count as arrived. Leaving here also keeps glm::normalize below from ever getting
      // a zero vector.
      if (glm::length(d) < 2.0f) {
        Stick("left", af::Vec2(0.0f));
        Step();
        return true;
      }
      const float perFrame = Controller().cursorSpeed * af::Time::unscaledDeltaTime();
      // The part of a full frame's travel still needed. With 5 units left and 20 per frame, want
      // is 0.25 and the stick is pushed to 0.2 + 0.8 * 0.25 = 0.4, which slows the cursor near the
      // target instead of letting it swing past.
      const float want = std::min(1.0f, glm::length(d) / std::max(perFrame, 1e-3f));
      Stick("left", glm::normalize(d) * (0.2f + 0.8f * want));  // past the dead zone
      Step();
    }
    // After 600 frames without arriving, the stick is centred so that a failed steer does not
    // leave it pushed.
    Stick("left", af::Vec2(0.0f));
    return false;
  }
  af::Vec2 CentreOf(const std::string& name) {
    const UiElement& e = Find(name);
    return af::PortraitToCanvas({e.cx(), e.cy()});
  }
  // A level in progress with a pistol on the grid and these ultimates.
  void ResumeLevelWith(std::vector<UltimateData> ultimates) {
    // The save data has to be filled in before StartToLevel(), so that the level starts from it.
    // The pistol on the grid lets a test go straight to START without dragging anything first.
    PDM& d = Data();
    d.levelStarted = true;
    d.rerollNum = 1;
    d.tutorialTapToAimShown = true;
    d.gridDatas = {{ItemID::glock, 2, 1, 0}};
    d.ultimateDatas = std::move(ultimates);
    StartToLevel();
    Step(20);
  }
  // START by the controller, then until the first slot shoots and the panel has slid in.
  void StartShooting() {
    // Needs Connect() first, since START is pressed on the controller. Waiting on shootingStarted
    // rather than a fixed time lets the wait end as soon as the weapon is ready, with 240 frames
    // as the limit.
    Press("y");
    for (int i = 0; i < 240 && !UI_Weapons::Instance()->shootingStarted; ++i) Step();
    ASSERT_TRUE(UI_Weapons::Instance()->shootingStarted);
    Step(15);
  }
  // Searches the save data on every call, so a check reads the present charge count. Returns null
  // when the ultimate has no record.
  static const UltimateData* Record(ItemID id) {
    for (const UltimateData& u : Data().ultimateDatas)
      if (u.itemID == id) return &u;
    return nullptr;
  }
  // The direction from the character to the finger point in the world's x and y, with depth
  // dropped, so it can be compared with a stick direction.
  static af::Vec2 AimDirection() {
    const af::Vec3 c = Character_Controller::Instance()->transform().position();
    const af::Vec3 f = Aim_Controller::Instance()->FingerPoint->position();
    return glm::normalize(af::Vec2(f.x - c.x, f.y - c.y));
  }
  static float DegreesBetween(af::Vec2 a, af::Vec2 b) {
    // The remainder folds the difference into half a turn either way. Angles of 170 and -170
    // degrees differ by 340, which folds to -20 and gives 20, not 340.
    return std::abs(std::remainder(std::atan2(a.y, a.x) - std::atan2(b.y, b.x), 6.2831853f)) *
           57.29578f;
  }

  PointerLog log;
};

TEST_F(GamepadPlayTest, TheCursorPicksAnOfferDragsItOntoTheGridAndStartsTheBattle) {
  PDM& d = Data();
  d.levelStarted = true;
  d.coins = 10;
  StartToLevel();
  Step(20);
  ASSERT_NE(GamepadController::Instance(), nullptr);
  EXPECT_FALSE(Controller().cursor->gameObject().activeInHierarchy()) << "no controller yet";
  Connect();
  EXPECT_TRUE(Controller().cursor->gameObject().activeInHierarchy());
  EXPECT_EQ(Controller().mode, GamepadController::Mode::cursor);

  const af::Vec2 offer = CentreOf(OfferNamed(ItemID::glock));
  // The offer's item is remembered before the drag, so that the check on draggingItem can tell
  // this very pistol from any other item.
  const Item* pistol = nullptr;
  for (const Item* i : NewItemsManager::Instance()->items)
    if (i->itemData->itemID == ItemID::glock) pistol = i;
  ASSERT_TRUE(SteerTo(offer));
  EXPECT_NEAR(Controller().cursor->anchoredPosition.x, offer.x, 2.0f) << "drawn where it is";
  EXPECT_EQ(log.events.size(), 0u) << "moving the cursor alone touches nothing";

  Down("a");
  EXPECT_TRUE(Controller().holding());
  // The held item floats 0.9 world units above the finger: the finger goes that far below.
  const UiElement cell = Find("cell/2,1");
  // The orthographic size is half the view's height in world units, so 960 over twice that size is
  // the number of portrait units per world unit. With a size of 6 it would be 80, and the lift 0.9
  // * 80 = 72.
  const float lift = 0.9f * 960.0f / (2.0f * af::Camera::main()->orthographicSize);
  const af::Vec2 drop = af::PortraitToCanvas({cell.cx(), cell.cy() + lift});
  ASSERT_TRUE(SteerTo(drop));
  GridController* grid = GridController::Instance();
  EXPECT_EQ(grid->draggingItem.get(), pistol) << "A held while the cursor moves drags";
  Step(12);  // the item catches up with the finger
  Up("a");
  Step(15);
  EXPECT_EQ(grid->draggingItem.get(), nullptr);
  // An ASSERT, because the next line reads items[0] and must not run on an empty grid.
  ASSERT_EQ(grid->items.size(), 1u) << "the pistol did not land";
  EXPECT_EQ(grid->items[0]->adressGridCell->adress, (GridAdress{2, 1}));

  // All of it reached the game as one finger's down, moves and up.
  ASSERT_GE(log.events.size(), 3u);
  EXPECT_EQ(log.Count(af::PointerEventKind::Down), 1);
  EXPECT_EQ(log.Count(af::PointerEventKind::Up), 1);
  EXPECT_GT(log.Count(af::PointerEventKind::Move), 3);
  EXPECT_EQ(log.events.front().first, af::PointerEventKind::Down);
  // SteerTo() rests within 2 units of its target, so the tap may be that far from the offer's
  // centre; 3 leaves a little room on top.
  EXPECT_LT(glm::length(log.events.front().second - offer), 3.0f);
  EXPECT_EQ(log.events.back().first, af::PointerEventKind::Up);
  EXPECT_LT(glm::length(log.events.back().second - drop), 3.0f);

  Press("y");  // START
  EXPECT_TRUE(GameManager::Instance()->startButtonPressed);
  Step(60);
  EXPECT_TRUE(GameManager::Instance()->battleStarted);
  EXPECT_EQ(Controller().mode, GamepadController::Mode::aim);
  EXPECT_FALSE(Controller().cursor->gameObject().activeInHierarchy()) << "no cursor in battle";
}

TEST_F(GamepadPlayTest, XRerollsInTheBackpack) {
  PDM& d = Data();
  d.levelStarted = true;
  d.coins = 10;
  StartToLevel();
  Step(20);
  Connect();
  // One press must mean one reroll: the 10 coins go down to 0 and rerollNum comes to 2.
  Press("x");
  Step(5);
  EXPECT_EQ(Data().coins, 0) << "the reroll was paid";
  EXPECT_EQ(Data().rerollNum, 2);
}

TEST_F(GamepadPlayTest, AStickAimsWhereItPointsAndLettingGoHandsBackToTheAutomaticAim) {
  ResumeLevelWith({});
  Connect();
  StartShooting();
  Aim_Controller* aim = Aim_Controller::Instance();
  log.events.clear();  // START was a tap
  const struct {
    const char* stick;
    af::Vec2 direction;
  } pushes[] = {{"right", {1.0f, 0.0f}},
                {"right", {-0.7f, 0.7f}},
                {"right", {0.0f, -1.0f}},
                {"left", {-1.0f, -0.3f}},
                {"right", {0.5f, -0.86f}}};
  for (const auto& p : pushes) {
    Stick(p.stick, p.direction * 0.9f);
    // Eight frames give the aim time to turn to the new direction before its angle is measured.
    Step(8);
    EXPECT_TRUE(af::Input::GetMouseButton(0)) << p.stick << " stick: a finger is held";
    EXPECT_TRUE(aim->mouseIsDown);
    EXPECT_FALSE(aim->afk);
    EXPECT_LT(DegreesBetween(AimDirection(), glm::normalize(p.direction)), 8.0f)
        << p.stick << " stick at " << p.direction.x << ", " << p.direction.y;
    // Only queued, with no Step() before the next push, so the release and the new push fall into
    // the same frame, even when the other stick takes over. That is why the whole series must
    // count as a single Down.
    Stick(p.stick, af::Vec2(0.0f));
  }
  EXPECT_EQ(log.Count(af::PointerEventKind::Down), 1) << "one hold while a stick is pushed";
  // The last release is still waiting in the queue. The first frame takes it in, and the second
  // leaves room for the finger to lift.
  Step();
  Step();
  EXPECT_FALSE(af::Input::GetMouseButton(0)) << "the stick let go: the finger lifts";
  EXPECT_TRUE(aim->afk);
  Step(90);
  EXPECT_GT(aim->afkTimer, 1.0f) << "and the automatic aim has the gun";
}

TEST_F(GamepadPlayTest, FaceButtonsAndShouldersFireTheUltimatesInThePanelsOrder) {
  ResumeLevelWith({{ItemID::extraDamage, 1, 1, 0.0f},
                   {ItemID::shield, 1, 1, 0.0f},
                   {ItemID::lifesteal, 1, 1, 0.0f}});
  Connect();
  StartShooting();
  // The panel as the player sees it, left to right.
  std::vector<UiElement> buttons;
  for (const UiElement& e : CollectUiElements())
    if (e.name.rfind("ultimate/", 0) == 0) buttons.push_back(e);
  ASSERT_EQ(buttons.size(), 3u);
  // Sorted by x because the order in which the elements are collected need not be the order on the
  // screen, and the buttons are defined by their place from left to right.
  std::sort(buttons.begin(), buttons.end(), [](auto& a, auto& b) { return a.x < b.x; });
  // Finds the ultimate behind a button by rebuilding its element name, then reads its remaining
  // charges. An unknown name gives -1, which fails the checks for 0 as well as those for 1.
  auto ready = [](const UiElement& e) {
    for (ItemID id : {ItemID::extraDamage, ItemID::shield, ItemID::lifesteal})
      if (e.name == "ultimate/" + std::string(af::content::EnumName(id)))
        return Record(id)->readyButtonsCount;
    return -1;
  };

  // The stick stays pushed through all the presses below, so each tap on a button has to interrupt
  // the held aim and then give it back.
  Stick("right", {0.0f, -1.0f});  // aiming all the while
  Step(3);
  Press("y");
  EXPECT_EQ(ready(buttons[1]), 0) << "Y fires the second button";
  EXPECT_EQ(ready(buttons[0]), 1);
  EXPECT_EQ(ready(buttons[2]), 1);
  Step(3);
  EXPECT_TRUE(af::Input::GetMouseButton(0)) << "the aim is held again after the tap";

  // The d-pad frames a button for A; leftshoulder is the third (there is no fourth to tap).
  EXPECT_FALSE(Controller().frame->gameObject().activeInHierarchy());
  // Nothing is framed at first, so the first push to the right lands on button 0 and not on button
  // 1.
  Press("dpright");
  EXPECT_EQ(Controller().selectedUltimate, 0);
  EXPECT_TRUE(Controller().frame->gameObject().activeInHierarchy());
  Press("a");
  EXPECT_EQ(ready(buttons[0]), 0);
  Press("leftshoulder");
  EXPECT_EQ(ready(buttons[2]), 0);
  // With three buttons this has nothing to fire, so the charges must all stay at 0.
  Press("rightshoulder");
  Step(5);
  for (const UiElement& b : buttons) EXPECT_EQ(ready(b), 0) << b.name;
  Press("b");
  EXPECT_EQ(Controller().selectedUltimate, -1);
  EXPECT_FALSE(Controller().frame->gameObject().activeInHierarchy()) << "B takes the frame away";
}

TEST_F(GamepadPlayTest, InTheCardMenuTheDpadAndStickPickACardAndATakesIt) {
  ResumeLevelWith({});
  Connect();
  StartShooting();
  Stick("right", {1.0f, 0.0f});  // held through the level-up: the menu lifts the finger
  Step(3);
  ASSERT_TRUE(af::Input::GetMouseButton(0));
  // The drops appear where the character stands, with enough experience to bring up the card menu.
  ExpDrops::FromEnemy(Character_Controller::Instance()->transform().position(), 100.0f);
  UI_CardMenu* menu = UI_CardMenu::Instance();
  // Being open is not enough: the canvas must also take raycasts and the first card must be
  // interactable before a press on a card can count.
  for (int i = 0; i < 600 && !(menu->menuOpened && menu->_canvasGroup->blocksRaycasts &&
                               menu->UI_Cards[0]->Button->interactable);
       ++i)
    Step();
  Stick("right", af::Vec2(0.0f));
  ASSERT_TRUE(menu->menuOpened);
  Step(30);
  EXPECT_EQ(Controller().mode, GamepadController::Mode::cards);
  EXPECT_FALSE(af::Input::GetMouseButton(0));
  EXPECT_EQ(Controller().selectedCard, 1) << "the middle card first";
  ASSERT_TRUE(Controller().frame->gameObject().activeInHierarchy());
  const UiElement middle = Find("card/1");
  const af::Vec2 framed = Controller().frame->anchoredPosition;
  EXPECT_NEAR(framed.x, af::PortraitToCanvas({middle.cx(), middle.cy()}).x, 1.0f)
      << "the frame is round the picked card";

  Press("dpleft");
  EXPECT_EQ(Controller().selectedCard, 0);
  Press("dpleft");
  EXPECT_EQ(Controller().selectedCard, 0) << "no card further left";
  // The selection starts at card 0, so two flicks must end on card 2. Centring the stick for a
  // frame between them is what makes the second push a new one.
  for (int flick = 0; flick < 2; ++flick) {
    Stick("left", {1.0f, 0.0f});
    Step(4);  // held: one step per push, not one per frame
    Stick("left", af::Vec2(0.0f));
    Step();
  }
  EXPECT_EQ(Controller().selectedCard, 2);
  // Read before A is pressed, so that the card taken is compared with what was on show at the
  // time.
  const CardInfo* picked = menu->UI_Cards[2]->cardInfo;
  ASSERT_NE(picked, nullptr);
  Press("a");
  ASSERT_EQ(menu->cardsTaken.size(), 1u);
  EXPECT_EQ(menu->cardsTaken[0], picked);
  for (int i = 0; i < 600 && menu->menuOpened; ++i) Step();
  EXPECT_FALSE(menu->menuOpened);
  Step(2);
  EXPECT_EQ(Controller().mode, GamepadController::Mode::aim) << "back to the battle";
}

TEST_F(GamepadPlayTest, UnpluggingMidDragDropsTheItemAndPluggingInAgainPlaysOn) {
  PDM& d = Data();
  d.levelStarted = true;
  StartToLevel();
  Step(20);
  Connect();
  const af::Vec2 offer = CentreOf(OfferNamed(ItemID::glock));
  ASSERT_TRUE(SteerTo(offer));
  Down("a");
  // Moving away from the offer with A held is what turns the press into a drag, checked just
  // below.
  ASSERT_TRUE(SteerTo(offer + af::Vec2(0.0f, 200.0f)));
  GridController* grid = GridController::Instance();
  ASSERT_NE(grid->draggingItem.get(), nullptr);

  // No Up("a") is sent, so the finger can only lift because the controller layer itself lets go on
  // the disconnect.
  Pad().GamepadDisconnect();
  Step(2);
  EXPECT_FALSE(af::Input::GetMouseButton(0)) << "the finger lifted with the controller";
  EXPECT_EQ(grid->draggingItem.get(), nullptr) << "and the item was dropped as by a finger";
  EXPECT_FALSE(Controller().holding());
  EXPECT_FALSE(Controller().cursor->gameObject().activeInHierarchy());
  Step(20);

  // A button of the unplugged controller still in flight presses nothing.
  Pad().GamepadButtonDown("a");
  Step(2);
  EXPECT_FALSE(af::Input::GetMouseButton(0));

  Connect();
  EXPECT_TRUE(Controller().cursor->gameObject().activeInHierarchy());
  Down("a");
  Step();
  EXPECT_TRUE(af::Input::GetMouseButton(0)) << "the new controller's A is the finger";
  Up("a");
  Step();
  EXPECT_FALSE(af::Input::GetMouseButton(0));
}

TEST_F(GamepadPlayTest, UnpluggingMidAimLetsGoOfTheAim) {
  ResumeLevelWith({});
  Connect();
  StartShooting();
  Stick("right", {1.0f, 0.0f});
  Step(3);
  ASSERT_TRUE(af::Input::GetMouseButton(0));
  // The stick is never centred here either: the disconnect alone must end the hold and return the
  // gun to the automatic aim.
  Pad().GamepadDisconnect();
  Step(2);
  EXPECT_FALSE(af::Input::GetMouseButton(0));
  EXPECT_TRUE(Aim_Controller::Instance()->afk);
}

TEST_F(GamepadPlayTest, StartIsEscapeAndAPauseGivesTheCursorBack) {
  ResumeLevelWith({{ItemID::extraDamage, 1, 1, 0.0f}});
  Connect();
  StartShooting();
  Press("start");
  Step(2);
  ASSERT_NE(UI_SettingsMenu::Instance(), nullptr);
  EXPECT_TRUE(UI_SettingsMenu::Instance()->opened()) << "the settings open, as with Escape";
  EXPECT_EQ(Controller().mode, GamepadController::Mode::cursor);
  EXPECT_TRUE(Controller().cursor->gameObject().activeInHierarchy());
  // The ultimate has its one charge, so a count still at 1 means that the open settings held the
  // press back. The same button spends that charge once the menu is closed.
  Press("x");
  Step(2);
  EXPECT_EQ(Record(ItemID::extraDamage)->readyButtonsCount, 1) << "no ultimate from under it";
  EXPECT_TRUE(UI_SettingsMenu::Instance()->opened());
  ASSERT_TRUE(SteerTo(CentreOf("settings/close")));
  Press("a");
  Step(20);
  EXPECT_FALSE(UI_SettingsMenu::Instance()->opened()) << "closed by the cursor and A";
  EXPECT_EQ(Controller().mode, GamepadController::Mode::aim);
  Press("x");
  EXPECT_EQ(Record(ItemID::extraDamage)->readyButtonsCount, 0) << "and X fires again";
}

// The first level's lessons, played with the controller: the three guided placements by the
// cursor and A, and the ultimate lesson, which stands the game still, answered with X.
class GamepadLessonTest : public GamepadPlayTest {
 protected:
  // Set in the constructor because GoogleTest runs it before SetUp(), so the flag is in place for
  // all of the fixture's set-up.
  GamepadLessonTest() { lessons = true; }
};

TEST_F(GamepadLessonTest, TheFirstLessonsArePlayedWithTheController) {
  StartToLevel();
  Step(30);
  Connect();
  GridController* grid = GridController::Instance();
  const float lift = 0.9f * 960.0f / (2.0f * af::Camera::main()->orthographicSize);
  // One whole drag by element names. Both ends are looked up when they are needed, as an item
  // placed by one drag can be the start of the next. The 12 frames let the item catch up with the
  // finger, the 40 let it settle after the drop.
  auto drag = [&](const std::string& from, const std::string& to) {
    ASSERT_TRUE(SteerTo(CentreOf(from)));
    Down("a");
    const UiElement cell = Find(to);
    ASSERT_TRUE(SteerTo(af::PortraitToCanvas({cell.cx(), cell.cy() + lift})));
    Step(12);
    Up("a");
    Step(40);
  };
  drag(OfferNamed(ItemID::glock), "cell/1,1");
  drag(OfferNamed(ItemID::saw), "cell/3,2");
  // Moves the item just placed at 3,2 instead of taking a new offer, so three drags leave two
  // items on the grid.
  drag("item/3,2", "cell/2,1");
  ASSERT_EQ(grid->items.size(), 2u) << "the lesson's placements";
  ASSERT_TRUE(grid->CanStartBattle());

  SyntheticKey("9");  // every item's ultimate, one charge each
  Press("y");
  Step(90);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  Stick("right", {0.0f, -1.0f});  // the first touch
  Step(5);
  Stick("right", af::Vec2(0.0f));
  Step(5);
  const UI_Tutorial_Ultimate* hint = UI_Tutorial_Ultimate::Instance();
  ASSERT_NE(hint, nullptr);
  // The anchor is put at the depth directly, which brings the lesson up without playing all the
  // way down.
  MainAnchor::Instance()->transform().SetPosition({0.0f, -6.0f, 0.0f});  // deep enough
  Step(3);
  ASSERT_EQ(hint->_CG->alpha, 1.0f);
  ASSERT_EQ(TimeController::timeScale(), 0.0f) << "the game waits for the lesson";
  EXPECT_EQ(Controller().mode, GamepadController::Mode::cursor);
  // The mode is cursor here, as under the open settings, yet X must still fire: the lesson waits
  // for an ultimate while the game's time stands still.
  Press("x");
  Step(3);
  EXPECT_TRUE(Data().tutorialUltimateShown) << "X fired an ultimate";
  EXPECT_EQ(hint->_CG->alpha, 0.0f);
  EXPECT_GT(TimeController::timeScale(), 0.0f);
}

}  // namespace
