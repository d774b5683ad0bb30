#pragma once
// A list of callbacks invoked together (the game's notifications: level ended, coins
// changed). Listeners are removed by the id AddListener returned.
#include <functional>
#include <utility>
#include <vector>

namespace af {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  int AddListener(Callback cb) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(cb)});
    return id;
  }
  void RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->id == id) {
        listeners_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }
  size_t listenerCount() const { return listeners_.size(); }

  // A listener may add or remove listeners; those added now wait for the next Invoke.
  void Invoke(Args... args) {
    const auto snapshot = listeners_;
    for (const auto& l : snapshot)
      if (Contains(l.id)) l.cb(args...);
  }

 private:
  struct Listener {
    int id;
    Callback cb;
  };
  bool Contains(int id) const {
    for (const auto& l : listeners_)
      if (l.id == id) return true;
    return false;
  }
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace af
