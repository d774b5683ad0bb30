#pragma once
// A label with the number of the level about to be played (the player record's level,
// shown from 1); in the level scene it keeps the level played once that level has ended.
#include <string>

#include "engine/core/Component.h"

namespace af {
class Text;
}

class UI_LevelNumber : public af::Component {
 public:
  af::Text* text = nullptr;
  std::string prefix = "LEVEL ";

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
  int shown_ = -1;
};
