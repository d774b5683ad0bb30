#pragma once
// A row of children placed left to right inside the group's rectangle. Before drawing, the
// UISystem lays out each group whose row changed since its last pass (its own size or
// settings, a child's activity, placement, size or layout settings, children added or
// removed); ForceRebuildLayoutImmediate does it at once, so positions read in the same frame
// are already right.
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
  // The same, unless nothing it reads changed since a pass that moved nothing. True when it
  // laid out.
  bool LayoutIfChanged();

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<HorizontalLayoutGroup*>& enabledGroups();

 private:
  // Everything a pass reads, and each child's placement: equal to the last pass's result, a
  // pass would write what is there already.
  struct ChildState {
    const GameObject* go;
    const RectTransform* rt;
    bool active;
    signed char element;  // -1 none or disabled, 0 in the layout, 1 ignored
    float preferredWidth, preferredHeight;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    bool operator==(const ChildState&) const = default;
  };
  struct State {
    RectOffset padding;
    float spacing;
    TextAnchor childAlignment;
    bool flags[4];
    Vec2 size;
    std::vector<ChildState> children;
  };
  void Read(State& out) const;
  static bool Same(const State& a, const State& b);
  State last_;
  State scratch_;
  bool settled_ = false;  // the last pass moved nothing and nothing changed since
};

class LayoutRebuilder {
 public:
  // Lays out every layout group in the subtree of `root`, parents before children.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace af
