#include "engine/window/WindowBackend.h"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Art.h"
#include "engine/render/sdl/SdlDevice.h"

namespace af {

using WallClock = std::chrono::steady_clock;

struct WindowBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  InputSystem* input = nullptr;
  std::string error;
  bool fullscreen = false;
  SDL_Rect windowed{};  // where the window was before full screen
  bool minimised = false;
  bool videoInit = false;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  WallClock::time_point frameStart{};
  bool first = true;
  bool controllersInit = false;
  std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers;  // by instance id

  void OpenController(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
      log::Warning("Game controller {} not opened: {}", deviceIndex, SDL_GetError());
      return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (!controllers.emplace(id, c).second) {
      SDL_GameControllerClose(c);  // announced twice (at start-up SDL may): already open
      return;
    }
    const char* name = SDL_GameControllerName(c);
    log::Info("Game controller connected: {}", name ? name : "unnamed");
    if (input) input->QueueGamepadConnected(id);
  }
  void CloseController(SDL_JoystickID id) {
    const auto it = controllers.find(id);
    if (it == controllers.end()) return;
    SDL_GameControllerClose(it->second);
    controllers.erase(it);
    log::Info("Game controller disconnected");
    if (input) input->QueueGamepadDisconnected(id);
  }

  // Window coordinates (y down) to screen pixels (y up); HiDPI outputs have more pixels.
  Vec2 ToScreen(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const float sx = static_cast<float>(ow) / ww, sy = static_cast<float>(oh) / wh;
    return {x * sx, oh - y * sy};
  }
  Vec2 FingerToScreen(float nx, float ny) const {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return {nx * ow, (1.0f - ny) * oh};
  }
};

namespace {
// Rasterised for the window only, not kept in the art cache.
void SetIcon(SDL_Window* window, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream svg;
  svg << in.rdbuf();
  const TexturePtr tex = in ? Art::RasterizeSvg(svg.str(), 0.5f) : nullptr;
  if (!tex) {
    log::Warning("No window icon: cannot draw {}", path);
    return;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(tex->pixels().data(), tex->width(), tex->height(), 32,
                                         tex->width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}
}  // namespace

WindowBackend::WindowBackend(const WindowOptions& o) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  // Touches arrive as touches only, not also as a mouse (and the other way round).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (!o.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, o.renderDriver.c_str());
  if (!o.appId.empty()) {
    // Read when the video subsystem starts; a value the user set wins.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", o.appId.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", o.appId.c_str(), 0);
    SDL_SetHint("SDL_APP_ID", o.appId.c_str());
  }
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  const bool displayNamed = (x11 && *x11) || (wayland && *wayland);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    m.error = std::string(displayNamed ? "" : "no display: ") + "SDL video: " + SDL_GetError();
    return;
  }
  m.videoInit = true;
  // Without a display SDL falls back to its offscreen driver, and the game would run unseen.
  // Only a driver asked for by name (SDL_VIDEODRIVER) may draw nowhere.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && *asked)) {
    m.error = displayNamed ? "no display: the one DISPLAY or WAYLAND_DISPLAY names is not reachable"
                           : "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  m.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              o.width, o.height, flags);
  if (!m.window) {
    m.error = std::string("SDL window: ") + SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(m.window, 90, 160);
  if (!o.iconSvg.empty()) SetIcon(m.window, o.iconSvg);
  // The software renderer draws into the window's surface, which SDL would otherwise back
  // with a GL texture, loading a GL driver (60 MB with Mesa) only to show the pixels.
  const auto softwareSurface = [] { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); };
  const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (renderDriver && SDL_strcasecmp(renderDriver, "software") == 0) softwareSurface();
  m.renderer = SDL_CreateRenderer(m.window, -1, 0);
  if (!m.renderer) {
    log::Warning("No accelerated renderer ({}); using the software one", SDL_GetError());
    softwareSurface();
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!m.renderer) {
    m.error = std::string("SDL renderer: ") + SDL_GetError();
    return;
  }
  Application::SetUrlOpener(&Application::OpenInBrowser);
  // Controllers plugged in already are announced as added by SDL's first event pump.
  m.controllersInit = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!m.controllersInit) log::Warning("No game controllers: {}", SDL_GetError());
  log::Info("Window {}x{}, renderer {}", o.width, o.height, rendererName());
}

WindowBackend::~WindowBackend() {
  Impl& m = *impl_;
  Application::SetUrlOpener(nullptr);
  for (const auto& [id, c] : m.controllers) SDL_GameControllerClose(c);
  m.controllers.clear();
  if (m.controllersInit) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  if (m.window) SDL_DestroyWindow(m.window);
  if (m.videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowBackend::ok() const {
  return impl_->renderer != nullptr;
}
const std::string& WindowBackend::error() const {
  return impl_->error;
}
void WindowBackend::SetInput(InputSystem* input) {
  impl_->input = input;
  if (input)
    for (const auto& [id, c] : impl_->controllers) input->QueueGamepadConnected(id);
}

int WindowBackend::controllerCount() const {
  return static_cast<int>(impl_->controllers.size());
}

std::unique_ptr<RenderDevice> WindowBackend::CreateRenderDevice() {
  return impl_->renderer ? CreateSdlDevice(impl_->renderer) : CreateNullDevice();
}

std::string WindowBackend::rendererName() const {
  SDL_RendererInfo info{};
  if (impl_->renderer && SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name)
    return info.name;
  return "none";
}

bool WindowBackend::fullscreen() const {
  return impl_->fullscreen;
}
// Full screen is a borderless window over the whole display rather than SDL's full-screen
// mode: under X11 that mode only asks the window manager, and where none honours it (or there
// is none) SDL still reports the display's size while the window keeps its own, so frames were
// drawn for a screen the window does not have (a zoomed crop, and garbage read back).
void WindowBackend::SetFullscreen(bool on) {
  Impl& m = *impl_;
  if (!m.window || on == m.fullscreen) return;
  if (on) {
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(m.window);
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
      log::Warning("No full screen: {}", SDL_GetError());
      return;
    }
    SDL_GetWindowPosition(m.window, &m.windowed.x, &m.windowed.y);
    SDL_GetWindowSize(m.window, &m.windowed.w, &m.windowed.h);
    SDL_SetWindowBordered(m.window, SDL_FALSE);
    SDL_SetWindowResizable(m.window, SDL_FALSE);
    SDL_SetWindowPosition(m.window, bounds.x, bounds.y);
    SDL_SetWindowSize(m.window, bounds.w, bounds.h);
    SDL_RaiseWindow(m.window);
  } else {
    SDL_SetWindowBordered(m.window, SDL_TRUE);
    SDL_SetWindowResizable(m.window, SDL_TRUE);
    SDL_SetWindowSize(m.window, m.windowed.w, m.windowed.h);
    SDL_SetWindowPosition(m.window, m.windowed.x, m.windowed.y);
  }
  m.fullscreen = on;
}

bool WindowBackend::PumpEvents(Runtime& rt) {
  Impl& m = *impl_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        rt.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            rt.BroadcastFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            rt.BroadcastFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!m.minimised) rt.BroadcastPause(true);
            m.minimised = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            if (m.minimised) rt.BroadcastPause(false);
            m.minimised = false;
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (m.input && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          m.input->QueuePointer(
              e.type == SDL_MOUSEBUTTONDOWN ? PointerEventKind::Down : PointerEventKind::Up,
              m.ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (m.input && e.motion.which != SDL_TOUCH_MOUSEID)
          m.input->QueuePointer(PointerEventKind::Move, m.ToScreen(e.motion.x, e.motion.y));
        break;
      // The first finger down is the primary touch until it lifts; others are ignored.
      case SDL_FINGERDOWN:
        if (m.input && !m.fingerDown) {
          m.fingerDown = true;
          m.finger = e.tfinger.fingerId;
          m.input->QueuePointer(PointerEventKind::Down, m.FingerToScreen(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERMOTION:
        if (m.input && m.fingerDown && e.tfinger.fingerId == m.finger)
          m.input->QueuePointer(PointerEventKind::Move, m.FingerToScreen(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (m.input && m.fingerDown && e.tfinger.fingerId == m.finger) {
          m.fingerDown = false;
          m.input->QueuePointer(PointerEventKind::Up, m.FingerToScreen(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11 ||
            (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
          SetFullscreen(!m.fullscreen);
          break;
        }
        if (m.input) m.input->QueueKey(SDL_GetKeyName(e.key.keysym.sym), true);
        break;
      case SDL_KEYUP:
        if (m.input) m.input->QueueKey(SDL_GetKeyName(e.key.keysym.sym), false);
        break;
      // Plugged in while running (hot-plug) or before the start: opened, and closed on removal.
      case SDL_CONTROLLERDEVICEADDED:
        m.OpenController(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        m.CloseController(e.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (m.input && m.controllers.count(e.cbutton.which))
          if (const char* name = SDL_GameControllerGetStringForButton(
                  static_cast<SDL_GameControllerButton>(e.cbutton.button)))
            m.input->QueueGamepadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN, e.cbutton.which);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (m.input && m.controllers.count(e.caxis.which))
          if (const char* name = SDL_GameControllerGetStringForAxis(
                  static_cast<SDL_GameControllerAxis>(e.caxis.axis)))
            m.input->QueueGamepadAxis(
                name, e.caxis.value >= 0 ? e.caxis.value / 32767.0f : e.caxis.value / 32768.0f,
                e.caxis.which);
        break;
      default:
        break;
    }
  }
  return !rt.quitRequested();
}

float WindowBackend::NextFrameTime() {
  Impl& m = *impl_;
  const WallClock::time_point now = WallClock::now();
  float dt = 1.0f / 60.0f;
  if (!m.first) dt = std::chrono::duration<float>(now - m.frameStart).count();
  m.first = false;
  m.frameStart = now;
  return dt;
}

void WindowBackend::Present(Runtime&) {
  Impl& m = *impl_;
  if (m.renderer) SDL_RenderPresent(m.renderer);
  const int fps = Application::targetFrameRate;
  if (fps <= 0) return;
  // Sleep most of the remaining frame, then yield up to the deadline: sleep alone
  // overshoots by up to a millisecond or more.
  const auto deadline = m.frameStart + std::chrono::duration_cast<WallClock::duration>(
                                           std::chrono::duration<double>(1.0 / fps));
  const auto margin = std::chrono::microseconds(1500);
  if (WallClock::now() + margin < deadline) std::this_thread::sleep_until(deadline - margin);
  while (WallClock::now() < deadline) std::this_thread::yield();
}

}  // namespace af
