#pragma once
// Timed routines: C++20 coroutines that belong to an owner (a component) and are resumed by
// the RoutineScheduler once per frame or once per fixed step.
//
//   af::Routine Blink(Sprite* s) {
//     for (;;) { s->visible = !s->visible; co_await af::WaitSeconds(0.5f); }
//   }
//
// A routine never resumes in the same frame (or fixed step) in which it started waiting, so
// `co_await NextFrame()` always lets one frame pass. Awaiting another Routine runs it as a child
// at once; the caller goes on when the child has finished.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace af {

// Names a started routine. Zero is "no routine"; a handle of an ended routine stays harmless.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : uint8_t {
  None,
  NextFrame,
  ScaledSeconds,
  RealSeconds,
  Until,
  While,
  FixedStep,
  Child,
  Other,
};

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0.0;          // target time of the timed waits
  int64_t since = 0;           // frame (or fixed step) in which the wait began
  std::function<bool()> pred;  // Until / While
  uint64_t other = 0;          // Child / Other: the routine waited for
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    const void* owner = nullptr;
    uint64_t id = 0;
    uint64_t parent = 0;      // routine waiting for this one as its child
    uint64_t lastPass = 0;    // scheduler pass that last resumed it
    uint64_t waitSerial = 0;  // counts its waits: tells the scheduler's old notes from the new
    size_t index = 0;         // slot in the scheduler's list
    bool running = false;     // inside resume(): may not be destroyed now
    bool stopRequested = false;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // A routine that was never started is destroyed with its object.
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  // `co_await SomeRoutine()` inside a routine: runs it as a child and waits for its end.
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Awaitables. Each records its wait on the awaiting routine and suspends it.
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time: stands still while the time scale is 0.
WaitAwaiter WaitSeconds(float seconds);
// Waits `seconds` of real time, whatever the time scale.
WaitAwaiter WaitRealtime(float seconds);
// Checks `pred` once per frame, from the next frame on, and goes on when it holds.
WaitAwaiter WaitUntil(std::function<bool()> pred);
// Checks `pred` once per frame, from the next frame on, and goes on when it fails.
WaitAwaiter WaitWhile(std::function<bool()> pred);
// Resumes in the next frame, after the updates.
WaitAwaiter NextFrame();
// Resumes after the next fixed step's fixed updates.
WaitAwaiter NextFixedStep();
// Waits for a routine started elsewhere to end (or be stopped).
WaitAwaiter WaitFor(RoutineHandle other);

}  // namespace af
