#pragma once
// A list of listeners to call (a button's onClick). Listeners may add or remove listeners
// while it is invoked; those changes count from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace af {

template <class... A>
class Event {
 public:
  int AddListener(std::function<void(A...)> fn) {
    listeners_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void RemoveListener(int handle) {
    std::erase_if(listeners_, [handle](const Slot& s) { return s.handle == handle; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void Invoke(A... args) {
    const auto copy = listeners_;
    for (const Slot& s : copy) s.fn(args...);
  }

 private:
  struct Slot {
    int handle;
    std::function<void(A...)> fn;
  };
  std::vector<Slot> listeners_;
  int next_ = 1;
};

}  // namespace af
