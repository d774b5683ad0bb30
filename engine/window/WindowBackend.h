#pragma once
// The SDL window: a resizable portrait window whose renderer draws the frame, the mouse and
// touch screen as the primary touch, keys, game controllers (opened when plugged in, closed when
// unplugged), focus, minimise and quit, F11 or Alt+Enter for full screen, and frame pacing to
// Application::targetFrameRate with vsync off.
#include <memory>
#include <string>

#include "engine/app/Backend.h"
#include "engine/render/RenderDevice.h"

namespace af {

class InputSystem;

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "anchorfall";
  // The desktop's name for the program (X11 window class, Wayland app id): the name of its
  // desktop entry, so that a desktop can match the window to its menu entry and icon.
  std::string appId;
  // An SVG file drawn as the window's icon; empty: none.
  std::string iconSvg;
  bool hidden = false;
  // SDL render driver ("software", "opengl", ...); empty: SDL_RENDER_DRIVER or SDL's choice.
  std::string renderDriver;
};

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const WindowOptions& options = {});
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // False when no window could be opened (no display); error() says why.
  bool ok() const;
  const std::string& error() const;
  // The device drawing into this window. Destroy it (the RenderSystem) before the backend.
  std::unique_ptr<RenderDevice> CreateRenderDevice();
  // Where touches, keys and controller events go.
  void SetInput(InputSystem* input);
  // Game controllers open now.
  int controllerCount() const;

  bool PumpEvents(Runtime& rt) override;
  float NextFrameTime() override;
  void Present(Runtime& rt) override;
  bool headless() const override { return false; }

  void SetFullscreen(bool on);
  bool fullscreen() const;
  std::string rendererName() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace af
