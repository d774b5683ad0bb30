#pragma once
// A scene singleton: one component of kind T per scene, reached as T::Instance(). It is found
// on first use among the components on active objects of the loaded scenes, and forgotten when
// destroyed. Nothing creates or registers instances: the scene holds exactly one. A miss is
// remembered until a singleton component is added or an object holding one becomes active.
//
// Instance() is for the optional ones (nullptr when the scene has none); Required() for those
// the caller's scene must have: a missing one is a wiring fault, so it stops the program with
// a line that names the kind and the scenes, instead of a control that silently does nothing.
#include <typeinfo>

#include "engine/core/Runtime.h"

namespace af {

namespace detail {
[[noreturn]] void MissingSingleton(const std::type_info& kind);
}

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

  static T& Required() {
    if (T* t = Instance()) return *t;
    detail::MissingSingleton(typeid(T));
  }

 private:
  static inline Ref<T> instance_;
  static inline uint64_t missVersion_ = 0;
};

}  // namespace af
