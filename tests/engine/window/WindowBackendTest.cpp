// The SDL window backend under Xvfb: events in, frames out.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/WindowBackend.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

class Notes : public Component {
 public:
  std::string log;
  void OnApplicationFocus(bool f) override { log += f ? "focus " : "blur "; }
  void OnApplicationPause(bool p) override { log += p ? "pause " : "resume "; }
};

class WindowTest : public test::RuntimeFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    WindowOptions o;
    o.renderDriver = GetParam();
    window = std::make_unique<WindowBackend>(o);
    ASSERT_TRUE(window->ok()) << window->error();
    render = std::make_unique<RenderSystem>(window->CreateRenderDevice());
    render->SetKeepLastFrame(true);
    window->SetInput(&input);
    rt->AddSystem(&input);
    rt->AddSystem(render.get());
    notes = Make("Notes")->AddComponent<Notes>();
    auto* cam = Make("Camera")->AddComponent<Camera>();
    cam->backgroundColor = {1, 0, 0, 1};
    Step();  // Start has run: notifications reach the component
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
  }
  void TearDown() override {
    rt->RemoveSystem(render.get());
    rt->RemoveSystem(&input);
    RuntimeFixture::TearDown();
    render.reset();  // before the window it draws into
    window.reset();
    Screen::SetSize(540, 960);
  }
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
  EXPECT_EQ(Input::mousePosition(), Vec3(100, 960 - 160, 0));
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
  EXPECT_FALSE(window->PumpEvents(*rt));
  EXPECT_TRUE(rt->quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowTest, ::testing::Values("software", "opengl"));

}  // namespace
}  // namespace af
