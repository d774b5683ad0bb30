/*
 * Checks input scripts, which hold one JSON event per line, from the text to the game's view of
 * the input. ParseInputScript turns the lines into ScriptedEvents or refuses the script with a
 * message that begins with the line number. The play tests hand such events to an InputScript,
 * which feeds them to an InputSystem in the frames they name, and read that system after each
 * Step. The script is added to the runtime before the input system, so that its events are there
 * when the input system begins the frame.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// Two events may share a frame, and the up event at x 0 and y 960 shows that the edges of the
// picture belong to the allowed range.
TEST(InputScriptParse, ReadsPointerAndKeyLinesAndSkipsBlankOnes) {
  std::istringstream in(R"({"frame": 3, "type": "down", "x": 270, "y": 700})"
                        "\n\n"
                        R"({"frame": 3, "type": "move", "x": 271.5, "y": 690})"
                        "\n"
                        R"({"frame": 9, "type": "up", "x": 0, "y": 960})"
                        "\n"
                        R"({"frame": 12, "type": "key", "key": "Space"})"
                        "\n");
  std::vector<af::ScriptedEvent> events;
  std::string error;
  ASSERT_TRUE(af::ParseInputScript(in, events, error)) << error;
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1].kind, af::ScriptedEvent::Kind::Move);
  EXPECT_FLOAT_EQ(events[1].position.x, 271.5f);
  EXPECT_EQ(events[2].frame, 9);
  // The parser stores key names in lower case, whatever the line says.
  EXPECT_EQ(events[3].key, "space");
}

TEST(InputScriptParse, RefusesABadLineWithItsNumber) {
  // Frame 5 is what the frames in the cases are measured against: 4 comes too early, 6 is in
  // order, so a case with 6 can fail only for its other fault.
  const std::string good = R"({"frame": 5, "type": "down", "x": 1, "y": 1})";
  struct Case {
    std::string line;
    std::string message;
  } cases[] = {
      {"not json", "line 2: not a JSON object"},
      {"[1, 2]", "line 2: not a JSON object"},
      {R"({"type": "down", "x": 1, "y": 1})", "line 2: \"frame\" must be a whole number from 0"},
      {R"({"frame": -1, "type": "down", "x": 1, "y": 1})", "line 2: \"frame\" must be"},
      {R"({"frame": 2.5, "type": "down", "x": 1, "y": 1})", "line 2: \"frame\" must be"},
      {R"({"frame": 4, "type": "down", "x": 1, "y": 1})", "line 2: frame 4 comes after frame 5"},
      {R"({"frame": 6, "type": "tap", "x": 1, "y": 1})", "line 2: unknown type \"tap\""},
      {R"({"frame": 6, "type": "down", "y": 1})", "line 2: \"x\" must be a number"},
      {R"({"frame": 6, "type": "down", "x": 541, "y": 1})",
       "line 2: \"x\" must lie between 0 and 540"},
      {R"({"frame": 6, "type": "up", "x": 1, "y": -3})",
       "line 2: \"y\" must lie between 0 and 960"},
      {R"({"frame": 6, "type": "key"})", "line 2: a key event needs \"key\""},
      // Misspelt or foreign names are refused, not dropped.
      {R"({"frame": 6, "type": "down", "x": 1, "y": 1, "X": 2})",
       "line 2: unknown name \"X\" in a down event"},
      {R"({"frame": 6, "type": "key", "key": "v", "down": true})",
       "line 2: unknown name \"down\" in a key event"},
      {R"({"frame": 6, "type": "up", "x": 1, "y": 1, "key": "v"})",
       "line 2: unknown name \"key\" in a up event"},
      // A name no key or controller has would never be heard by the game.
      {R"({"frame": 6, "type": "key", "key": "escpae"})", "line 2: unknown key name \"escpae\""},
      {R"({"frame": 6, "type": "key", "key": "f25"})", "line 2: unknown key name \"f25\""},
      {R"({"frame": 6, "type": "key", "key": "vv"})", "line 2: unknown key name \"vv\""},
      {R"({"frame": 6, "type": "key", "key": " "})", "line 2: unknown key name \" \""},
      {R"({"frame": 6, "type": "pad", "button": "aa", "down": true})",
       "line 2: unknown button \"aa\""},
      {R"({"frame": 6, "type": "pad", "axis": "leftz", "value": 0})",
       "line 2: unknown axis \"leftz\""},
      {R"({"frame": 6, "type": "pad", "button": "a", "down": true, "x": 3})",
       "line 2: unknown name \"x\" in a pad event"},
  };
  for (const Case& c : cases) {
    // The bad line stands between two good ones, so the number in the message must be 2. After
    // frame 6 the third line would be out of order as well, but parsing has to stop at the first
    // bad line.
    std::istringstream in(good + "\n" + c.line + "\n" + good + "\n");
    std::vector<af::ScriptedEvent> events;
    std::string error;
    EXPECT_FALSE(af::ParseInputScript(in, events, error)) << c.line;
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.line << " gave: " << error;
  }
}

TEST(InputScriptParse, KnowsTheNamesTheWindowHears) {
  // The bytes c3 a4 are one letter in UTF-8, so a key of a single character may be longer than one
  // byte.
  for (const char* name : {"v", "9", "`", "\"", "\xc3\xa4", "space", "escape", "return",
                           "left shift", "keypad 5", "keypad enter", "f1", "f12", "f24", "up"})
    EXPECT_TRUE(af::IsKeyName(name)) << name;
  // Function keys run from f1 to f24, and "keypad " needs a key after it. "Space" fails because
  // this check wants lower case; a script may still write it so, as the parser lowers the name
  // first.
  for (const char* name : {"", "vv", "f0", "f25", "f1x", "keypad ", "escpae", "Space"})
    EXPECT_FALSE(af::IsKeyName(name)) << name;
  EXPECT_TRUE(af::IsPadButtonName("dpup") && af::IsPadButtonName("start"));
  // Buttons and axes are separate sets of names: a valid axis is no button, and a valid button is
  // no axis.
  EXPECT_FALSE(af::IsPadButtonName("leftx"));
  EXPECT_TRUE(af::IsPadAxisName("lefttrigger"));
  EXPECT_FALSE(af::IsPadAxisName("a"));
}

// A pad line does one of three things, plug in or out, press or release a button, or push an axis,
// and its kind follows from which of the names it has.
TEST(InputScriptParse, ControllerLinesPlugInPressAndPush) {
  std::istringstream in(R"({"frame": 0, "type": "pad", "connected": true})"
                        "\n"
                        R"({"frame": 1, "type": "pad", "button": "A", "down": true})"
                        "\n"
                        R"({"frame": 1, "type": "pad", "axis": "leftx", "value": -0.75})"
                        "\n"
                        R"({"frame": 2, "type": "pad", "connected": false})"
                        "\n");
  std::vector<af::ScriptedEvent> events;
  std::string error;
  ASSERT_TRUE(af::ParseInputScript(in, events, error)) << error;
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, af::ScriptedEvent::Kind::PadConnected);
  EXPECT_EQ(events[1].kind, af::ScriptedEvent::Kind::PadButton);
  EXPECT_EQ(events[1].key, "a");
  EXPECT_TRUE(events[1].down);
  EXPECT_EQ(events[2].kind, af::ScriptedEvent::Kind::PadAxis);
  EXPECT_FLOAT_EQ(events[2].value, -0.75f);
  EXPECT_EQ(events[3].kind, af::ScriptedEvent::Kind::PadDisconnected);

  // A line with none of the three names, or with "connected" and "button" together, is refused.
  // For an axis, a missing value and one beyond 1 give the same message.
  const struct {
    std::string line, message;
  } bad[] = {
      {R"({"frame": 6, "type": "pad"})", "a pad event needs one of"},
      {R"({"frame": 6, "type": "pad", "connected": true, "button": "a"})",
       "a pad event needs one of"},
      {R"({"frame": 6, "type": "pad", "connected": 1})", "\"connected\" must be true or false"},
      {R"({"frame": 6, "type": "pad", "button": "", "down": true})", "\"button\" must name one"},
      {R"({"frame": 6, "type": "pad", "button": "a"})", "a button event needs \"down\""},
      {R"({"frame": 6, "type": "pad", "axis": "leftx", "value": 1.5})", "an axis event needs"},
      {R"({"frame": 6, "type": "pad", "axis": "leftx"})", "an axis event needs"},
      {R"({"frame": 6, "type": "pad", "axis": 3, "value": 0})", "\"axis\" must name one"},
  };
  for (const auto& c : bad) {
    std::istringstream one(c.line + "\n");
    EXPECT_FALSE(af::ParseInputScript(one, events, error)) << c.line;
    // Each script here is a single line, so the number is 1.
    EXPECT_EQ(error.rfind("line 1: " + c.message, 0), 0u) << c.line << " gave: " << error;
  }
}

// Portrait pixels are 540 x 960 with y down, the canvas is 1080 x 1920 with y up: x doubles and y
// becomes 1920 - 2y. So (123, 456) goes to (246, 1008) and back.
TEST(InputScriptParse, PortraitPixelsMapToTheCanvasAndBack) {
  EXPECT_EQ(af::PortraitToCanvas({0, 0}), af::Vec2(0, 1920));
  EXPECT_EQ(af::PortraitToCanvas({540, 960}), af::Vec2(1080, 0));
  EXPECT_EQ(af::CanvasToPortrait(af::PortraitToCanvas({123, 456})), af::Vec2(123, 456));
}

class InputScriptPlay : public af::test::RuntimeFixture {};

TEST_F(InputScriptPlay, EventsArriveInTheFrameTheyNameAndKeysAreReleasedNext) {
  af::InputSystem input;
  std::vector<af::ScriptedEvent> events(3);
  events[0] = {2, af::ScriptedEvent::Kind::Down, {270, 480}, ""};
  events[1] = {4, af::ScriptedEvent::Kind::Up, {270, 480}, ""};
  // A key event has no release of its own: the script lets the key go in the next frame, so v is
  // held in frame 4 alone.
  events[2] = {4, af::ScriptedEvent::Kind::Key, {}, "v"};
  af::InputScript script(input, events);
  rt->AddSystem(&script);
  rt->AddSystem(&input);
  std::vector<int> downs, ups, keys, keysHeld;
  // Frames count from 0, so the first Step is frame 0. Seven steps go past the last event, where a
  // key that stayed held would show in frames 5 and 6.
  for (int f = 0; f < 7; ++f) {
    Step();
    if (input.pressedThisFrame()) downs.push_back(f);
    if (input.releasedThisFrame()) ups.push_back(f);
    if (input.keyDown("v")) keys.push_back(f);
    if (input.key("v")) keysHeld.push_back(f);
  }
  EXPECT_EQ(downs, std::vector<int>{2});
  EXPECT_EQ(ups, std::vector<int>{4});
  EXPECT_EQ(keys, std::vector<int>{4});
  EXPECT_EQ(keysHeld, std::vector<int>{4});
  EXPECT_TRUE(script.finished());
  // Both systems are locals of this test while the runtime belongs to the fixture and lives on, so
  // they must be taken out before they are destroyed.
  rt->RemoveSystem(&input);
  rt->RemoveSystem(&script);
}

TEST_F(InputScriptPlay, ControllerEventsArriveInTheirFramesAndStayUntilChanged) {
  af::InputSystem input;
  std::vector<af::ScriptedEvent> events(5);
  // The frame is left at its default, and the controller is expected from frame 0 on.
  events[0].kind = af::ScriptedEvent::Kind::PadConnected;
  // After the name come the pressed state, which a button event uses, and the value, which an axis
  // event uses.
  events[1] = {1, af::ScriptedEvent::Kind::PadButton, {}, "a", true, 0.0f};
  events[2] = {1, af::ScriptedEvent::Kind::PadAxis, {}, "lefty", false, 1.0f};
  events[3] = {3, af::ScriptedEvent::Kind::PadButton, {}, "a", false, 0.0f};
  events[4] = {4, af::ScriptedEvent::Kind::PadDisconnected, {}, "", false, 0.0f};
  af::InputScript script(input, events);
  rt->AddSystem(&script);
  rt->AddSystem(&input);
  std::vector<int> held, pushed, connected;
  for (int f = 0; f < 6; ++f) {
    Step();
    if (input.gamepad().button("a")) held.push_back(f);
    if (input.gamepad().axis("lefty") > 0.99f) pushed.push_back(f);
    if (input.gamepad().count() == 1) connected.push_back(f);
  }
  // Unlike a key, a button stays down until its own release: pressed in frame 1, let go in frame
  // 3, held in 1 and 2.
  EXPECT_EQ(held, (std::vector<int>{1, 2}));
  // No event sets the axis back, so the push lasts until the unplugging in frame 4.
  EXPECT_EQ(pushed, (std::vector<int>{1, 2, 3})) << "until the controller is unplugged";
  EXPECT_EQ(connected, (std::vector<int>{0, 1, 2, 3}));
  rt->RemoveSystem(&input);
  rt->RemoveSystem(&script);
}

}  // namespace
