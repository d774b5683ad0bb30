// One rendered frame of what a battle shows at once: 300 rock polygons of the visible band,
// 300 sprites and 40 text labels, at 540 x 960. Text is rendered once and cached; geometry
// goes to the device in batches. Devices: the null one (headless runs), SDL's software
// renderer into memory, and SDL windows (software and OpenGL; these need a display, e.g.
// xvfb-run -a, and are skipped without one).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Core.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/window/WindowBackend.h"

namespace {

using namespace af;

struct Battle {
  Runtime rt{3};
  Scene* scene = nullptr;

  Battle() {
    scene = &rt.CreateScene("Battle", 0);
    GameObject* cam = scene->CreateGameObject("Camera");
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->orthographicSize = 8.0f;
    Rng rng(11);
    // Rocks: a 15 x 20 band of 7-sided polygons over the shaft, one material per section.
    std::vector<MaterialPtr> sections;
    for (int i = 0; i < 4; ++i) {
      auto m = std::make_shared<Material>();
      m->SetColor(Color{0.4f + 0.1f * i, 0.35f, 0.3f, 1});
      sections.push_back(m);
    }
    for (int i = 0; i < 300; ++i) {
      GameObject* go = scene->CreateGameObject("Rock");
      go->transform().localPosition = {-2.8f + 0.4f * (i % 15), -7.6f + 0.8f * (i / 15), 0};
      std::vector<Vec2> pts;
      for (int k = 0; k < 7; ++k) {
        const float a = 6.2831853f * k / 7;
        const float r = 0.25f * rng.Range(0.8f, 1.0f);
        pts.push_back({r * std::cos(a), r * std::sin(a)});
      }
      auto* mr = go->AddComponent<MeshRenderer>();
      mr->mesh = Mesh::Polygon(pts);
      mr->sharedMaterial = sections[(i / 75) % 4];
    }
    // Sprites: bullets, pickups and enemies, from two SVG textures.
    const SpritePtr gem = Art::LoadSprite("demo/gem.svg", 300.0f, 1.0f);
    const SpritePtr star = Art::LoadSprite("demo/star.svg", 300.0f, 1.0f);
    for (int i = 0; i < 300; ++i) {
      GameObject* go = scene->CreateGameObject("Sprite");
      go->transform().localPosition = {rng.Range(-4.0f, 4.0f), rng.Range(-7.0f, 7.0f), 0};
      auto* sr = go->AddComponent<SpriteRenderer>();
      sr->sprite = i < 150 ? gem : star;  // grouped by texture, as sorting orders group them
      sr->sortingOrder = i < 150 ? 1 : 2;
    }
    for (int i = 0; i < 40; ++i) {
      GameObject* go = scene->CreateGameObject("Label");
      go->transform().localPosition = {rng.Range(-3.5f, 3.5f), rng.Range(-7.0f, 7.0f), 0};
      auto* tm = go->AddComponent<TextMesh>();
      tm->text = std::to_string(100 + 37 * i);
      tm->characterSize = 0.35f;
      tm->sortingOrder = 3;
    }
    rt.Frame(1.0f / 60);  // Awake and Start
  }
};

void RunFrames(benchmark::State& state, RenderSystem& render, WindowBackend* window, Battle& b) {
  render.Render();  // uploads textures and renders the labels once
  for (auto _ : state) {
    render.Render();
    if (window) window->Present(b.rt);
  }
  state.counters["draw_calls"] = render.stats().drawCalls;
  state.counters["renderers"] = render.stats().renderers;
}

void BM_FrameNull(benchmark::State& state) {
  Battle b;
  RenderSystem render(CreateNullDevice(540, 960));
  RunFrames(state, render, nullptr, b);
}
BENCHMARK(BM_FrameNull)->Unit(benchmark::kMillisecond);

void BM_FrameSoftwareOffscreen(benchmark::State& state) {
  Battle b;
  RenderSystem render(CreateOffscreenDevice(540, 960));
  RunFrames(state, render, nullptr, b);
}
BENCHMARK(BM_FrameSoftwareOffscreen)->Unit(benchmark::kMillisecond);

void WindowFrame(benchmark::State& state, const char* driver) {
  Battle b;
  WindowOptions o;
  o.renderDriver = driver;
  WindowBackend window(o);
  if (!window.ok()) {
    state.SkipWithError(("no window: " + window.error()).c_str());
    return;
  }
  if (window.rendererName() != driver) {
    state.SkipWithError(
        ("asked for " + std::string(driver) + ", got " + window.rendererName()).c_str());
    return;
  }
  // Measure the drawing and presenting, not the 60 fps pacing.
  const int fps = Application::targetFrameRate;
  Application::targetFrameRate = 0;
  {
    RenderSystem render(window.CreateRenderDevice());
    RunFrames(state, render, &window, b);
  }
  Application::targetFrameRate = fps;
}

void BM_FrameSoftwareWindow(benchmark::State& state) {
  WindowFrame(state, "software");
}
BENCHMARK(BM_FrameSoftwareWindow)->Unit(benchmark::kMillisecond);

void BM_FrameOpenGLWindow(benchmark::State& state) {
  WindowFrame(state, "opengl");
}
BENCHMARK(BM_FrameOpenGLWindow)->Unit(benchmark::kMillisecond);

}  // namespace
