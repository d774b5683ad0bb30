/*
 * Draws arrows as children of `axis`, so clearing, hiding and counting them all work through that
 * one parent.
 */
#include "game/backpack/ArrowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

void ArrowController::AddArrow(ArrowDirection arrowDirection, const af::Vec3& position) {
  if (!axis) return;
  af::GameObject* go = af::Instantiate(ArrowPrefab, axis, position);
  if (!go) return;
  float angle = 0.0f;
  // The angles imply a template that points left: turning it by -90 degrees about z makes it point
  // up, and -180 right.
  switch (arrowDirection) {
    case ArrowDirection::left:
      angle = 0.0f;
      break;
    case ArrowDirection::up:
      angle = -90.0f;
      break;
    case ArrowDirection::right:
      angle = -180.0f;
      break;
    case ArrowDirection::down:
      angle = -270.0f;
      break;
  }
  go->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, angle));
}

void ArrowController::ClearArrow() {
  if (!axis) return;
  // The child list is copied first because destroying a child changes the list being walked.
  const auto children = axis->gameObject().children();
  for (af::GameObject* c : children) af::DestroyImmediate(c);
}

void ArrowController::Hide() {
  if (axis) axis->gameObject().SetActive(false);
}

int ArrowController::arrowCount() const {
  return axis ? axis->childCount() : 0;
}
