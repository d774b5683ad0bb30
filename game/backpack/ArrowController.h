#pragma once
// The arrows on the grid that show each contact between an upgrade and a weapon.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace af {
class Transform;
}

enum class ArrowDirection { left = 0, up = 1, right = 2, down = 3 };

class ArrowController : public af::Singleton<ArrowController> {
 public:
  af::Transform* axis = nullptr;  // parent of every arrow
  std::string ArrowPrefab = "Arrow";

  void AddArrow(ArrowDirection arrowDirection, const af::Vec3& position);
  void ClearArrow();
  void Hide();
  int arrowCount() const;
};
