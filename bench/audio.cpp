// Mixing cost of one 60 Hz frame of sound, rendering clips from recipes, and what synthesis
// still costs the frames of a start-up now that it runs on the worker.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Music.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthQueue.h"
#include "engine/core/Core.h"
#include "game/content/ContentLibrary.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/BackgroundMusic.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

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

// What each track would cost a frame that rendered it in place.
void BM_GenerateMusic(benchmark::State& state) {
  const auto kind = state.range(0) ? af::MusicKind::Level : af::MusicKind::Menu;
  for (auto _ : state) benchmark::DoNotOptimize(af::GenerateMusic(kind));
}
BENCHMARK(BM_GenerateMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the first plays of every sound would cost if each rendered its clip in place.
void BM_SynthesizeSoundTable(benchmark::State& state) {
  const AudioClipsData* table = ContentLibrary::Current().GetAudioClipsData();
  double worst = 0.0;
  for (auto _ : state) {
    for (const AudioInfo& info : table->audioInfos())
      for (const af::SoundRecipe& r : info.clips) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(af::SynthesizeClip(r, AudioManager::kClipRate));
        worst = std::max(
            worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                       .count());
      }
  }
  state.counters["worst_clip_ms"] = worst;
}
BENCHMARK(BM_SynthesizeSoundTable)->Unit(benchmark::kMillisecond);

// A start-up as the game runs it, with the null device: the sound manager and the music
// player wake in the first frame, the menu track starts in the second, every sound type is
// played for the first time over the next forty, and the level's track starts at frame 120.
// The iteration time is the worst frame after the first; the first frame and the time until
// the worker had everything ready are counters. One iteration: only the first use of each
// track renders it.
void BM_StartUpFrames(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  ContentLibrary::Current();  // content loading is not what is measured here
  for (auto _ : state) {
    DataManagement::DataManager<DataManagement::PDM>::Clear();
    af::Runtime rt(1);
    af::AudioSystem audio(rt);
    af::Scene& scene = rt.CreateScene("Bench", 0);
    BackgroundMusic* music = nullptr;
    double first = 0.0, worst = 0.0;
    const auto start = Clock::now();
    for (int frame = 0; frame < 240; ++frame) {
      const auto t0 = Clock::now();
      if (frame == 0) {
        scene.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        music = scene.CreateGameObject("BackgroundMusic")->AddComponent<BackgroundMusic>();
      }
      if (frame == 1) music->Play(af::MusicKind::Menu);
      if (frame >= 2 && frame < 42) AudioManager::PlayClip(static_cast<AudioType>(frame - 1));
      if (frame == 120) music->Play(af::MusicKind::Level);
      rt.Frame(1.0f / 60.0f);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      if (frame == 0)
        first = ms;
      else
        worst = std::max(worst, ms);
    }
    af::SynthQueue::Shared().Wait();
    state.SetIterationTime(worst / 1000.0);
    state.counters["first_frame_ms"] = first;
    state.counters["worst_frame_ms"] = worst;
    state.counters["all_ready_ms"] =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
}
BENCHMARK(BM_StartUpFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
