#include "engine/audio/SynthQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/audio/Synth.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/Signal.h"

namespace af {
namespace {

SoundRecipe Shot() {
  SoundRecipe r;
  r.wave = SoundRecipe::Wave::Noise;
  r.startHz = 2400.0f;
  r.endHz = 900.0f;
  r.duration = 0.25f;
  SoundRecipe knock;
  knock.wave = SoundRecipe::Wave::Sine;
  knock.duration = 0.1f;
  knock.delay = 0.05f;
  r.layers = {knock};
  return r;
}

// A render that holds the worker until the test lets it go.
struct Gate {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  SynthQueue::Render Hold(float value) {
    return [f = opened, value](std::vector<float>& out, const std::atomic<bool>&) {
      f.wait();
      std::fill(out.begin(), out.end(), value);
    };
  }
};

TEST(SynthQueue, GivesTheClipAtOnceAndTheSameSamplesLater) {
  SynthQueue queue;
  const AudioClipPtr clip = SynthesizeClipAsync(Shot(), 44100, 5, "shot", queue);
  EXPECT_EQ(clip->name, "shot");
  EXPECT_EQ(clip->frames(), SoundSamples(Shot(), 44100));  // known before the samples
  queue.Wait();
  ASSERT_TRUE(clip->ready());
  EXPECT_EQ(queue.pending(), 0u);
  EXPECT_EQ(clip->samples, SynthesizeClip(Shot(), 44100, 5)->samples);
}

TEST(SynthQueue, ShortClipsGoBeforeLongOnes) {
  SynthQueue queue;
  Gate gate;
  const AudioClipPtr first = queue.Enqueue("first", 1000, 10, gate.Hold(0.1f));
  // While the worker is held, a long clip is queued before a short one.
  std::vector<std::string> order;
  std::mutex m;
  auto record = [&](const char* name) {
    return [&, name](std::vector<float>&, const std::atomic<bool>&) {
      std::lock_guard lock(m);
      order.push_back(name);
    };
  };
  queue.Enqueue("music", 1000, 100000, record("music"));
  queue.Enqueue("shot", 1000, 100, record("shot"));
  EXPECT_FALSE(first->ready());
  EXPECT_EQ(queue.pending(), 3u);
  gate.open.set_value();
  queue.Wait();
  EXPECT_TRUE(first->ready());
  EXPECT_EQ(first->samples, std::vector<float>(10, 0.1f));
  EXPECT_EQ(order, (std::vector<std::string>{"shot", "music"}));
}

TEST(SynthQueue, AHeldQueueRendersNothingUntilLetGo) {
  SynthQueue queue;
  queue.Hold(true);
  std::atomic<int> renders{0};
  const AudioClipPtr clip =
      queue.Enqueue("quiet", 1000, 50, [&](std::vector<float>& out, const std::atomic<bool>&) {
        ++renders;
        out.assign(out.size(), 0.25f);
      });
  queue.Wait();  // returns while held: nothing is rendering
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a worker that ignored the hold
  EXPECT_EQ(renders.load(), 0);
  EXPECT_FALSE(clip->ready());
  EXPECT_EQ(clip->frames(), 50u);  // its length is known all the same
  EXPECT_EQ(queue.pending(), 1u);
  queue.Hold(false);
  queue.Wait();
  EXPECT_EQ(renders.load(), 1);
  ASSERT_TRUE(clip->ready());
  EXPECT_EQ(clip->samples, std::vector<float>(50, 0.25f));
}

TEST(SynthQueue, GoingAwayDropsWhatIsLeftWithoutWaitingForIt) {
  AudioClipPtr running, queued;
  std::atomic<bool> started{false}, sawStop{false};
  {
    SynthQueue queue;
    // A long render that gives up when asked, as the music does.
    running =
        queue.Enqueue("long", 1000, 1000, [&](std::vector<float>&, const std::atomic<bool>& stop) {
          started = true;
          while (!stop.load()) std::this_thread::yield();
          sawStop = true;
        });
    queued = queue.Enqueue("never", 1000, 5000, [](std::vector<float>& out, const auto&) {
      out.assign(out.size(), 1.0f);
    });
    while (!started) std::this_thread::yield();
  }
  EXPECT_TRUE(sawStop);
  EXPECT_FALSE(running->ready());
  EXPECT_FALSE(queued->ready());
  EXPECT_EQ(queued->frames(), 5000u);
}

using PendingClipTest = test::AudioFixture;

TEST_F(PendingClipTest, PlaysSilenceForItsLengthUntilItsSamplesAreIn) {
  SynthQueue queue;
  Gate gate;
  // 0.25 s at 48 kHz: 15 frames at 60 frames a second, like the ready clip beside it.
  const AudioClipPtr pending = queue.Enqueue("pending", 48000, 12000, gate.Hold(0.5f));
  const AudioClipPtr ready = test::ToneClip(440.0f, 0.25f);
  AudioSource* a = Source(pending, "a");
  AudioSource* b = Source(ready, "b");
  device->keepOutput = true;
  a->Play();
  b->Play();
  b->mute = true;
  Step();
  EXPECT_EQ(test::Peak(device->output(), 0, device->output().size()), 0.0);
  EXPECT_EQ(a->time(), b->time());
  const int left = FramesUntilStopped(a);
  EXPECT_FALSE(b->isPlaying()) << "both end on the same frame";
  EXPECT_EQ(left, 14);

  // Once rendered, the same clip sounds.
  gate.open.set_value();
  queue.Wait();
  a->Play();
  Step();
  // A constant 0.5 (the mixer's filter rings a little at the onset).
  EXPECT_NEAR(test::Energy(device->output(), 400, 800), 0.25, 1e-3);
}

}  // namespace
}  // namespace af
