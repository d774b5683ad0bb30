// The SDL window backend under Xvfb: events in, frames out.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowBackend.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

// Logs focus and pause callbacks as words in the order they arrive, so one string comparison
// checks both the sequence and the absence of repeats.
class Notes : public Component {
 public:
  std::string log;
  void OnApplicationFocus(bool f) override { log += f ? "focus " : "blur "; }
  void OnApplicationPause(bool p) override { log += p ? "pause " : "resume "; }
};

// Runs a real window and renderer around the runtime; the parameter is the name of the render
// driver. Input reaches a test in two stages: PumpEvents takes the events from SDL, then a step or
// frame makes them visible through Input.
class WindowTest : public test::RuntimeFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    WindowOptions o;
    o.renderDriver = GetParam();
    window = std::make_unique<WindowBackend>(o);
    ASSERT_TRUE(window->ok()) << window->error();
    render = std::make_unique<RenderSystem>(window->CreateRenderDevice());
    // The drawing tests read sizes and pixels back through lastFrame().
    render->SetKeepLastFrame(true);
    window->SetInput(&input);
    rt->AddSystem(&input);
    rt->AddSystem(render.get());
    notes = Make("Notes")->AddComponent<Notes>();
    auto* cam = Make("Camera")->AddComponent<Camera>();
    // Opaque red tells the game area apart from the black bars and from the green interface image.
    cam->backgroundColor = {1, 0, 0, 1};
    Step();  // Start has run: notifications reach the component
    // Pumping first moves what the window system has waiting into SDL's queue, where the flush can
    // drop it. Otherwise a late focus event could end up in the log that a test compares.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
  }
  void TearDown() override {
    // The runtime was given plain pointers to both systems, so they are taken out before anything
    // they rely on is destroyed.
    rt->RemoveSystem(render.get());
    rt->RemoveSystem(&input);
    RuntimeFixture::TearDown();
    render.reset();  // before the window it draws into
    window.reset();
    // The screen size is static and outlives the fixture, so it is put back for the next test.
    Screen::SetSize(540, 960);
  }
  // Queues a copy of the event addressed to window 1. SDL_Event is a union in which window, key
  // and mouse button events keep the window ID at the same place, so one assignment serves them
  // all. SDL_PushEvent returns 1 only when the event was really queued, not filtered out.
  void Push(SDL_Event e) {
    e.window.windowID = 1;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  std::unique_ptr<WindowBackend> window;
  std::unique_ptr<RenderSystem> render;
  InputSystem input;
  Notes* notes = nullptr;
};

TEST_P(WindowTest, DrawsFramesOfTheWindowSize) {
  ASSERT_TRUE(window->PumpEvents(*rt));
  rt->Frame(window->NextFrameTime());
  const Bitmap& f = render->lastFrame();
  EXPECT_EQ(f.width, 540);
  EXPECT_EQ(f.height, 960);
  const Color c = f.At(270, 480);
  EXPECT_GT(c.r, 0.95f);
  EXPECT_LT(c.g, 0.05f);
  window->Present(*rt);
}

TEST_P(WindowTest, MouseButtonsBecomeTheTouchWithYUp) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 160;
  Push(e);
  ASSERT_TRUE(window->PumpEvents(*rt));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL counts y down from the top edge and Input counts it up from the bottom, so 160 becomes
  // 800.
  EXPECT_EQ(Input::mousePosition(), Vec3(100, 960 - 160, 0));
  // The release reuses the press event, so button and position carry over unchanged.
  e.type = SDL_MOUSEBUTTONUP;
  Push(e);
  window->PumpEvents(*rt);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_P(WindowTest, KeysFocusPauseAndQuit) {
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_SPACE;
  Push(k);
  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  // All five events are queued before a single pump, so the log also proves that they are
  // delivered in order: five events, four notifications.
  for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                   SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    w.window.event = ev;
    Push(w);
  }
  ASSERT_TRUE(window->PumpEvents(*rt));
  Step();
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_EQ(notes->log, "blur pause resume focus ");  // a second minimise is no second pause

  SDL_Event q{};
  q.type = SDL_QUIT;
  Push(q);
  // A quit is reported twice: by the pump's return value and by the runtime's own flag.
  EXPECT_FALSE(window->PumpEvents(*rt));
  EXPECT_TRUE(rt->quitRequested());
}

// Full screen keeps the 9:16 game area letterboxed in the middle of the screen, the interface
// drawn over it, and the frame read back is the whole output.
TEST_P(WindowTest, FullScreenLetterboxesTheGameAndItsInterface) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* img = Make("Image", canvas);
  RectTransform& r = RectTransform::Of(*img);
  // Anchors and pivot at (0, 1) pin the image to the top left corner of the canvas.
  r.anchorMin = r.anchorMax = r.pivot = {0, 1};
  r.sizeDelta = {200, 200};
  img->AddComponent<Image>()->color = {0, 1, 0, 1};
  UISystem ui(render.get(), &input);
  rt->AddSystem(&ui);
  SDL_DisplayMode mode{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0) << SDL_GetError();
  window->SetFullscreen(true);
  ASSERT_TRUE(window->fullscreen());
  // A window manager may apply the size change some time after the request, so several frames run
  // and only the last one is examined.
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(window->PumpEvents(*rt));
    rt->Frame(window->NextFrameTime());
    window->Present(*rt);
  }
  // This system lives on the test's stack, so the runtime has to let go of it before the test
  // returns.
  rt->RemoveSystem(&ui);
  const Bitmap& f = render->lastFrame();
  ASSERT_EQ(f.width, mode.w);  // the whole screen
  ASSERT_EQ(f.height, mode.h);
  // On a 1920 x 1080 screen a full-height 9:16 area is 607.5 pixels wide and starts near x = 656.
  // The points sampled below need a screen wider than 9:16: only then are the bars at the sides
  // and the top of the game area at y = 0.
  const PixelRect game = Screen::Letterbox(mode.w, mode.h);
  const int left = static_cast<int>(game.x), right = static_cast<int>(game.x + game.width);
  auto expect = [&](int x, int y, Color want, const char* what) {
    const Color c = f.At(x, y);
    EXPECT_NEAR(c.r, want.r, 0.05f) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.g, want.g, 0.05f) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.b, want.b, 0.05f) << what << " at " << x << "," << y;
  };
  const int midY = mode.h / 2;
  expect(left / 2, midY, {0, 0, 0, 1}, "bar on the left");
  expect((right + mode.w) / 2, midY, {0, 0, 0, 1}, "bar on the right");
  expect(mode.w / 2, midY, {1, 0, 0, 1}, "camera background in the middle");
  // 200 canvas units of 1080 across the game area, from its top-left corner.
  const int side = static_cast<int>(200.0f * game.width / 1080.0f);
  // Bitmap rows count from the top, so an image at the top of the canvas is found at a small y.
  expect(left + side / 2, side / 2, {0, 1, 0, 1}, "interface image");
  // Ten pixels past the edge keeps the sample clear of rounding in the computed side.
  expect(left + side + 10, side / 2, {1, 0, 0, 1}, "beside the interface image");

  window->SetFullscreen(false);
  EXPECT_FALSE(window->fullscreen());
  ASSERT_TRUE(window->PumpEvents(*rt));
  rt->Frame(window->NextFrameTime());
  EXPECT_EQ(render->lastFrame().width, 540) << "back to the window's own size";
  EXPECT_EQ(render->lastFrame().height, 960);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowTest, ::testing::Values("software", "opengl"));

// Controllers through SDL's own virtual device, plugged in and out while the window runs.
class WindowControllerTest : public WindowTest {
 protected:
  // Records the motor strengths of each rumble as low and high frequency pairs. The virtual device
  // keeps a plain pointer to it, so it must outlive the device.
  struct Rumbles {
    std::vector<std::pair<Uint16, Uint16>> got;
  };
  // Static because SDL calls it through a C function pointer; the user argument is the
  // descriptor's userdata, and returning 0 reports success.
  static int Rumble(void* user, Uint16 low, Uint16 high) {
    static_cast<Rumbles*>(user)->got.emplace_back(low, high);
    return 0;
  }
  // Plugs in a controller with every button and axis; returns its device index.
  int Plug(Rumbles& rumbles) {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit for each axis: with six axes the mask is (1 << 6) - 1 = 63.
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.name = "test pad";
    d.userdata = &rumbles;
    d.Rumble = &WindowControllerTest::Rumble;
    const int index = SDL_JoystickAttachVirtualEx(&d);
    // A fatal assertion cannot be used in a function that returns a value, so callers check the
    // index themselves.
    EXPECT_GE(index, 0) << SDL_GetError();
    return index;
  }
  // Events of the SDL side in, applied to the input state.
  void Pump() {
    ASSERT_TRUE(window->PumpEvents(*rt));
    Step();
  }
};

TEST_P(WindowControllerTest, APluggedControllerIsReadRumblesAndIsReleasedWhenUnplugged) {
  Rumbles rumbles;
  const int index = Plug(rumbles);
  ASSERT_GE(index, 0);
  Pump();
  ASSERT_EQ(window->controllerCount(), 1);
  EXPECT_EQ(Input::gamepadCount(), 1);
  // The virtual setters need an open joystick, so the test holds its own handle beside the
  // backend's.
  SDL_Joystick* joy = SDL_JoystickOpen(index);
  ASSERT_NE(joy, nullptr) << SDL_GetError();

  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Pump();
  EXPECT_TRUE(Input::GetGamepadButtonDown("a"));
  EXPECT_TRUE(Input::GetGamepadButton("dpup"));
  EXPECT_FALSE(Input::GetGamepadButton("b"));
  // The raw range is lopsided, -32768 to 32767, yet both ends must read as exactly -1 and 1.
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis("leftx"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis("lefty"), -1.0f) << "pushed up, as SDL reports it";
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis("righttrigger"), 1.0f);
  EXPECT_GT(Input::GetGamepadStick("left").y, 0.0f) << "the stick reads y up";

  // The haptic pulses go to the controller's motors.
  ASSERT_TRUE(Haptics::UseControllers(true));
  Haptics::Medium();
  ASSERT_EQ(rumbles.got.size(), 1u);
  EXPECT_GT(rumbles.got[0].first, 0);
  EXPECT_GT(rumbles.got[0].second, 0);

  // Gives back the test's own handle before the device is detached.
  SDL_JoystickClose(joy);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  Pump();
  EXPECT_EQ(window->controllerCount(), 0);
  EXPECT_EQ(Input::gamepadCount(), 0);
  // The release shows only in the frame that applies the unplugging, which is the single step
  // inside Pump.
  EXPECT_TRUE(Input::GetGamepadButtonUp("a")) << "unplugging releases what was held";
  EXPECT_FALSE(Input::GetGamepadButton("dpup"));
  EXPECT_EQ(Input::GetGamepadAxis("leftx"), 0.0f);

  // Plugged in again while running: a new controller, and it is the one that rumbles.
  Rumbles second;
  const int again = Plug(second);
  ASSERT_GE(again, 0);
  Pump();
  EXPECT_EQ(Input::gamepadCount(), 1);
  // UseControllers is not called again, so the setting has to survive the unplugging. Separate
  // records show which device received the pulse: the first must stay at one.
  Haptics::Light();
  EXPECT_EQ(second.got.size(), 1u);
  EXPECT_EQ(rumbles.got.size(), 1u);
  // Haptics is static, so the setting is undone for later tests.
  EXPECT_TRUE(Haptics::UseControllers(false));
  // The device points at a local record, so it is detached before that record goes out of scope.
  SDL_JoystickDetachVirtual(again);
  Pump();
  EXPECT_EQ(Input::gamepadCount(), 0);
}

// This is a suite of its own, which the instantiation above does not reach. Its test reads no
// drawn frame, so one driver is enough.
INSTANTIATE_TEST_SUITE_P(Software, WindowControllerTest, ::testing::Values("software"));

}  // namespace
}  // namespace af
