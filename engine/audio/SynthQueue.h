#pragma once
// Renders clips on a worker thread, so that no frame waits for synthesis. Enqueue hands the
// clip back at once with its final length; the mixer plays it as silence until its samples
// are in. Whatever reads sources (isPlaying, time) sees the same thing either way, so a run
// does not depend on how fast the worker is. Shorter clips go first: a shot should not wait
// behind a music track.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace af {

class SynthQueue {
 public:
  // Fills `out` (already `frames` zeros). `stop` turns true when the queue goes away; a long
  // render may give up then (its clip stays silent).
  using Render = std::function<void(std::vector<float>& out, const std::atomic<bool>& stop)>;

  SynthQueue();
  // Drops what has not started, tells the running render to stop and waits for it.
  ~SynthQueue();
  SynthQueue(const SynthQueue&) = delete;
  SynthQueue& operator=(const SynthQueue&) = delete;

  // The queue the game's clips go through.
  static SynthQueue& Shared();

  // With `sixteenBit`, the clip keeps its samples as pcm16 (music: half the memory).
  AudioClipPtr Enqueue(std::string name, int sampleRate, size_t frames, Render render,
                       bool sixteenBit = false);
  // While held, queued clips wait unrendered (silent, with their length): a run that nobody
  // hears makes no sound. Letting go renders what waited.
  void Hold(bool held);
  bool held() const;
  // Blocks until every clip queued so far is ready (tests and benchmarks); while held, until
  // the one rendering is done.
  void Wait();
  // Clips queued or rendering.
  size_t pending() const;

 private:
  struct Job {
    std::shared_ptr<AudioClip> clip;
    Render render;
    bool sixteenBit;
    uint64_t order;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the worker: a job or the end
  std::condition_variable idle_;  // Wait(): a job done
  std::vector<Job> jobs_;
  size_t running_ = 0;
  uint64_t next_ = 0;
  bool held_ = false;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

// The recipe's clip, rendered on `queue`'s worker; the same samples SynthesizeClip makes.
AudioClipPtr SynthesizeClipAsync(const SoundRecipe& recipe, int sampleRate, uint32_t seed,
                                 std::string name = {}, SynthQueue& queue = SynthQueue::Shared());

}  // namespace af
