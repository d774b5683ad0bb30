#pragma once
// The marker that slides under the selected tab: it dips, moves across and rises again.
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/time/Routine.h"

namespace af {
class RectTransform;
}

class UI_SelecttedButtonBackground : public af::Singleton<UI_SelecttedButtonBackground> {
 public:
  af::RectTransform* rt = nullptr;
  std::vector<float> _x_positions;  // the marker's x for each tab index

  static constexpr float kUpY = -13.5f;
  static constexpr float kDownY = -79.2f;
  static constexpr float kStepTime = 0.07f;

  // Ignored unless num is 0 to 4 and has a position.
  void Move(int num);

 private:
  af::Routine MoveRoutine(float x);
  af::RoutineHandle move_;
};
