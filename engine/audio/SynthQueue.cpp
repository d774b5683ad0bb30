/*
 * Hands out clips at once with their final length while one worker thread fills in the samples
 * later. Callers push jobs under the mutex; the worker picks one, renders it with the mutex
 * released, then publishes the clip through its atomic ready flag. The queue, the running count
 * and the hold flag are shared under that mutex, and two condition variables signal new work and
 * finished work.
 */
#include "engine/audio/SynthQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace af {

// The thread is the last member declared, so the mutex, conditions and flags Run() uses exist
// before it starts.
SynthQueue::SynthQueue() : worker_([this] { Run(); }) {}

SynthQueue::~SynthQueue() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the worker cannot miss the wake-up between testing its condition and
    // going to sleep.
    stop_.store(true);
    jobs_.clear();
  }
  wake_.notify_all();
  worker_.join();
}

SynthQueue& SynthQueue::Shared() {
  static SynthQueue queue;
  return queue;
}

AudioClipPtr SynthQueue::Enqueue(std::string name, int sampleRate, size_t frames, Render render,
                                 bool sixteenBit) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  if (frames == 0 || !render) return clip;  // empty and ready
  clip->pendingFrames_ = frames;
  clip->ready_.store(false, std::memory_order_relaxed);
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({clip, std::move(render), sixteenBit, next_++});
  }
  wake_.notify_one();
  return clip;
}

void SynthQueue::Hold(bool held) {
  {
    std::lock_guard lock(mutex_);
    held_ = held;
  }
  wake_.notify_one();
  // Holding alone can satisfy Wait(), even with jobs still queued.
  idle_.notify_all();
}

bool SynthQueue::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

void SynthQueue::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (held_ || jobs_.empty()) && running_ == 0; });
}

size_t SynthQueue::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + running_;
}

void SynthQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_.load() || (!held_ && !jobs_.empty()); });
    if (stop_.load()) return;
    // The shortest first, then the oldest.
    auto it = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
      // 4410 frames queued eighth go before 44100 queued first; equal lengths keep their queue
      // order.
      return a.clip->pendingFrames_ != b.clip->pendingFrames_
                 ? a.clip->pendingFrames_ < b.clip->pendingFrames_
                 : a.order < b.order;
    });
    Job job = std::move(*it);
    jobs_.erase(it);
    // Counted before unlocking, so pending() and Wait() never see the job in neither place.
    ++running_;
    lock.unlock();
    // Nothing else touches a pending clip's samples until it is marked ready.
    AudioClip& clip = *job.clip;
    bool done = false;
    try {
      clip.samples.assign(clip.pendingFrames_, 0.0f);
      job.render(clip.samples, stop_);
      clip.samples.resize(clip.pendingFrames_, 0.0f);  // the length promised stays the length
      if (job.sixteenBit) {
        clip.pcm16.resize(clip.samples.size());
        // Clamped before scaling: 1.5 gives 32767, 0.5 gives 16384, -1 gives -32767.
        for (size_t i = 0; i < clip.samples.size(); ++i)
          clip.pcm16[i] = static_cast<int16_t>(
              std::lround(std::clamp(clip.samples[i], -1.0f, 1.0f) * 32767.0f));
        // Swapping with an empty vector frees the float memory, which clear() would keep.
        std::vector<float>().swap(clip.samples);
      }
      // A render told to stop may have left its samples half done.
      done = !stop_.load();
    } catch (const std::exception&) {
      // Out of memory: the clip stays silent rather than taking the game down.
    }
    if (done) clip.ready_.store(true, std::memory_order_release);
    job = {};
    lock.lock();
    --running_;
    idle_.notify_all();
  }
}

AudioClipPtr SynthesizeClipAsync(const SoundRecipe& recipe, int sampleRate, uint32_t seed,
                                 std::string name, SynthQueue& queue) {
  // The length is computed on the calling thread; the recipe is captured by value, so the caller's
  // may go away before rendering.
  return queue.Enqueue(
      std::move(name), sampleRate, SoundSamples(recipe, sampleRate),
      [recipe, sampleRate, seed](std::vector<float>& out, const std::atomic<bool>&) {
        RenderSamples(recipe, sampleRate, seed, out.data(), out.size());
      });
}

}  // namespace af
