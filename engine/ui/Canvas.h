#pragma once
// A screen-space interface root drawn over the world, and canvas groups that fade a subtree
// and decide whether it takes touches.
#include <vector>

#include "engine/core/Component.h"

namespace af {

class GameObject;

class Canvas : public Component {
 public:
  // Canvases draw in this order, over the world; higher ones take touches first.
  int sortingOrder = 0;

  // Stretches its RectTransform over the whole canvas.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Enabled canvases without a canvas above them, in drawing order.
  static std::vector<Canvas*> rootCanvases();
};

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;    // buttons under it can be pressed
  bool blocksRaycasts = true;  // false: touches pass through everything under it
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined groups from `go` up to the root (or a group that ignores its parents).
  static State StateOf(const GameObject& go);
  // One group applied on top of the state of its parents.
  State Apply(State parent) const;
};

}  // namespace af
