/*
 * Places a group's children in a row and works out when that can be skipped. SetLayoutHorizontal
 * measures the children that take part, then writes their anchors, sizes and positions. A pass
 * that changes no placement stores a snapshot in last_, and LayoutIfChanged then lays out again
 * only once a fresh snapshot differs from it. Enabled groups keep themselves in one shared list,
 * while a forced rebuild walks the object tree and ignores the snapshots.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace af {

namespace {
std::vector<HorizontalLayoutGroup*>& Groups() {
  static std::vector<HorizontalLayoutGroup*> g;
  return g;
}

// A group goes before the objects below it, because a nested group's rectangle may depend on the
// size its parent group has just given it. An inactive object ends the walk for its whole subtree.
void RebuildTree(GameObject& go) {
  if (!go.activeInHierarchy()) return;
  for (auto* g : go.GetComponents<HorizontalLayoutGroup>())
    if (g->isActiveAndEnabled()) g->SetLayoutHorizontal();
  for (GameObject* c : go.children()) RebuildTree(*c);
}
}  // namespace

void HorizontalLayoutGroup::OnEnable() {
  Groups().push_back(this);
}
void HorizontalLayoutGroup::OnDisable() {
  auto& g = Groups();
  g.erase(std::remove(g.begin(), g.end(), this), g.end());
}
const std::vector<HorizontalLayoutGroup*>& HorizontalLayoutGroup::enabledGroups() {
  return Groups();
}

void HorizontalLayoutGroup::Read(State& out) const {
  const RectTransform* self = gameObject().GetComponent<RectTransform>();
  out.padding = padding;
  out.spacing = spacing;
  out.childAlignment = childAlignment;
  out.flags[0] = childControlWidth;
  out.flags[1] = childControlHeight;
  out.flags[2] = childForceExpandWidth;
  out.flags[3] = reverseArrangement;
  out.size = self ? self->rect().size() : Vec2(-1.0f);
  out.children.clear();
  for (const GameObject* c : gameObject().children()) {
    // Zeroed first, so that fields left unread for lack of a component compare equal from one
    // snapshot to the next.
    ChildState k{};
    k.go = c;
    k.active = c->activeSelf();
    if (const auto* rt = c->GetComponent<RectTransform>()) {
      k.rt = rt;
      k.anchorMin = rt->anchorMin;
      k.anchorMax = rt->anchorMax;
      k.pivot = rt->pivot;
      k.sizeDelta = rt->sizeDelta;
      k.anchoredPosition = rt->anchoredPosition;
    }
    const auto* le = c->GetComponent<LayoutElement>();
    k.element = !le || !le->enabled() ? -1 : le->ignoreLayout ? 1 : 0;
    if (k.element == 0) {
      k.preferredWidth = le->preferredWidth;
      k.preferredHeight = le->preferredHeight;
    }
    out.children.push_back(k);
  }
}

bool HorizontalLayoutGroup::Same(const State& a, const State& b) {
  // State has no equality of its own: a field added to it must be compared here too. Floats are
  // compared exactly.
  return a.padding.left == b.padding.left && a.padding.right == b.padding.right &&
         a.padding.top == b.padding.top && a.padding.bottom == b.padding.bottom &&
         a.spacing == b.spacing && a.childAlignment == b.childAlignment &&
         std::equal(a.flags, a.flags + 4, b.flags) && a.size == b.size && a.children == b.children;
}

bool HorizontalLayoutGroup::LayoutIfChanged() {
  if (settled_) {
    Read(scratch_);
    if (Same(scratch_, last_)) return false;
  }
  SetLayoutHorizontal();
  return true;
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
  RectTransform& self = RectTransform::Of(gameObject());
  const Rect r = self.rect();
  struct Child {
    RectTransform* rt;
    float w, h;
  };
  std::vector<Child> kids;
  for (GameObject* c : gameObject().children()) {
    if (!c->activeSelf()) continue;
    auto* rt = c->GetComponent<RectTransform>();
    if (!rt) continue;
    const auto* le = c->GetComponent<LayoutElement>();
    if (le && le->enabled() && le->ignoreLayout) continue;
    // The child's rectangle in this one's, without walking up the tree again.
    Vec2 size = rt->RectIn(r).size();
    if (childControlWidth && le && le->enabled() && le->preferredWidth >= 0)
      size.x = le->preferredWidth;
    if (childControlHeight) {
      size.y = r.height - padding.top - padding.bottom;
      if (le && le->enabled() && le->preferredHeight >= 0) size.y = le->preferredHeight;
    }
    kids.push_back({rt, size.x, size.y});
  }
  bool moved = false;
  if (!kids.empty()) {
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    // n children have n - 1 gaps. The empty case is kept out above, since size() is unsigned and 0
    // - 1 would wrap.
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (const Child& k : kids) total += k.w;
    if (childControlWidth && childForceExpandWidth && total < innerW) {
      // Inner width 300 and three children of 50 without spacing: each gains 50. A child without a
      // preferred width starts the next pass at 100, so the total is already 300 and nothing more
      // is added.
      const float extra = (innerW - total) / static_cast<float>(kids.size());
      for (Child& k : kids) k.w += extra;
      total = innerW;
    }
    const Vec2 align = AnchorPivot(childAlignment);  // x: 0 left .. 1 right; y: 1 top .. 0 bottom
    // Inner width 300, total 200, left padding 10, centred: the row starts at 60.
    float x = padding.left + (innerW - total) * align.x;
    // Children are anchored at the group's top-left corner; positions are from there.
    for (const Child& k : kids) {
      // Heights run down from the group's top edge as negative values: padding 10, inner height
      // 100, child 40 and align.y 0.5 give -40.
      const float top = -padding.top - (innerH - k.h) * (1.0f - align.y);
      RectTransform& c = *k.rt;
      const Vec2 corner{0.0f, 1.0f}, size{k.w, k.h};
      const Vec2 at{x + k.w * c.pivot.x, top - k.h * (1.0f - c.pivot.y)};
      moved = moved || c.anchorMin != corner || c.anchorMax != corner || c.sizeDelta != size ||
              c.anchoredPosition != at;
      c.anchorMin = c.anchorMax = corner;
      c.sizeDelta = size;
      c.anchoredPosition = at;
      x += k.w + spacing;
    }
  }
  // A pass that moved something may move it again from where it put it (sizes that depend on
  // the last pass): only one that moved nothing is a resting point to skip from.
  settled_ = !moved;
  // last_ may be stale while settled_ is false, which is why LayoutIfChanged tests settled_ before
  // comparing.
  if (settled_) Read(last_);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  RebuildTree(root.gameObject());
}

}  // namespace af
