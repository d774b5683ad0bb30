#pragma once
// A scene singleton: one component of kind T per scene, reached as T::Instance(). It is found
// on first use among the components on active objects of the loaded scenes, and forgotten when
// destroyed. Nothing creates or registers instances: the scene holds exactly one. A miss is
// remembered until a singleton component is added or an object holding one becomes active.
#include "engine/core/Runtime.h"

namespace af {

template <class T>
class Singleton : public Component {
 public:
  bool IsSceneSingleton() const override { return true; }

  static T* Instance() {
    if (T* t = instance_.get()) return t;
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return nullptr;
    // A scene without one is searched again only once something new could be found.
    if (missVersion_ == rt->findVersion()) return nullptr;
    T* found = rt->FindFirstActive<T>();
    instance_ = found;
    if (!found) {
      missVersion_ = rt->findVersion();
    }
    return found;
  }

 private:
  static inline Ref<T> instance_;
  static inline uint64_t missVersion_ = 0;
};

}  // namespace af
