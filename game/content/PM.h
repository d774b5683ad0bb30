#pragma once
// The scene singleton that carries the content catalog: every scene that needs content holds
// one, its Data set to the catalog.
#include "engine/core/Singleton.h"
#include "game/content/PM_Info.h"

class PM : public af::Singleton<PM> {
 public:
  const PM_Info* Data = nullptr;

  // The scene's catalog, or null in a scene without one.
  static const PM_Info* Catalog() {
    const PM* pm = Instance();
    return pm ? pm->Data : nullptr;
  }
};
