#pragma once
// A row of children placed left to right inside the group's rectangle. The UISystem lays
// every group out each frame before drawing; ForceRebuildLayoutImmediate does it at once,
// so positions read in the same frame are already right.
#include "engine/core/Component.h"
#include "engine/render/TextCache.h"

namespace af {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Per-child settings for the layout.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1.0f;  // < 0: the child's own width
  float preferredHeight = -1.0f;
};

class HorizontalLayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;      // set the children's widths (preferred, or own)
  bool childControlHeight = false;     // set their heights to the inner height
  bool childForceExpandWidth = false;  // with control: share out the spare width
  bool reverseArrangement = false;

  // Places the active children now (anchored at the group's top-left).
  void SetLayoutHorizontal();

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<HorizontalLayoutGroup*>& enabledGroups();
};

class LayoutRebuilder {
 public:
  // Lays out every layout group in the subtree of `root`, parents before children.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace af
