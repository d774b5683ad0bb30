// Mixing cost of one 60 Hz frame of sound, and rendering clips from recipes.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Music.h"
#include "engine/audio/Synth.h"
#include "engine/core/Core.h"

namespace {

// 32 sources at once (a heavy volley), varied pitches, through the low-pass.
void BM_MixOneFrame32Sources(benchmark::State& state) {
  af::Runtime rt;
  af::Scene& scene = rt.CreateScene("Bench", 0);
  af::AudioMixer mixer(48000);
  mixer.SetFloat("cutoff", static_cast<float>(state.range(0)));
  af::SoundRecipe r;
  r.duration = 2.0f;
  auto clip = af::SynthesizeClip(r, 44100);
  std::vector<af::AudioSource*> sources;
  for (int i = 0; i < 32; ++i) {
    auto* s = scene.CreateGameObject("s")->AddComponent<af::AudioSource>();
    s->clip = clip;
    s->pitch = 0.8f + 0.02f * i;
    s->volume = 0.1f;
    s->loop = true;
    s->Play();
  }
  std::vector<float> out(800);  // one frame at 60 Hz
  for (auto _ : state) {
    mixer.Render(out.data(), out.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 32 * 800);
}
BENCHMARK(BM_MixOneFrame32Sources)->Arg(22000)->Arg(350)->Unit(benchmark::kMicrosecond);

void BM_SynthesizeShot(benchmark::State& state) {
  af::SoundRecipe r;
  r.startHz = 900.0f;
  r.endHz = 200.0f;
  r.noise = 0.4f;
  r.duration = 0.25f;
  for (auto _ : state) benchmark::DoNotOptimize(af::SynthesizeClip(r, 44100));
}
BENCHMARK(BM_SynthesizeShot)->Unit(benchmark::kMicrosecond);

void BM_GenerateLevelMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(af::GenerateMusic(af::MusicKind::Level));
}
BENCHMARK(BM_GenerateLevelMusic)->Unit(benchmark::kMillisecond);

}  // namespace
