#pragma once
// The chain between the anchor's hook and the character: its links are laid along the line
// between the two every physics step, so the chain follows every swing. A lost level draws it
// torn, four links short.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class LineRenderer;
class Transform;
}  // namespace af

class RopeRenderer : public af::Component {
 public:
  bool mainMenum = false;
  std::vector<af::Transform*> ChainTransforms;
  af::LineRenderer* RopeLineRenderer = nullptr;
  std::vector<af::Vec3> positions;
  af::Transform* from = nullptr;  // the hook
  af::Transform* to = nullptr;    // where the chain meets the character

  void Start() override;
  void FixedUpdate() override;
  int shownLinks() const { return shown_; }

 private:
  void Lay();
  int shown_ = 0;
};
