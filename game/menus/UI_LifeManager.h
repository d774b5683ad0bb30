#pragma once
// The life counter of the level scene. Lives have no effect on play: it only marks where a
// life particle flies to.
#include "engine/core/Singleton.h"

namespace af {
class Text;
}

class UI_LifeManager : public af::Singleton<UI_LifeManager> {
 public:
  af::Text* _LifeCountText = nullptr;  // not written

  void Init() {}
  void UpdateInfo1() {}
};
