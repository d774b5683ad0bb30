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
    Vec2 size = rt->rect().size();
    if (childControlWidth && le && le->enabled() && le->preferredWidth >= 0)
      size.x = le->preferredWidth;
    if (childControlHeight) {
      size.y = r.height - padding.top - padding.bottom;
      if (le && le->enabled() && le->preferredHeight >= 0) size.y = le->preferredHeight;
    }
    kids.push_back({rt, size.x, size.y});
  }
  if (kids.empty()) return;
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());

  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  float total = spacing * static_cast<float>(kids.size() - 1);
  for (const Child& k : kids) total += k.w;
  if (childControlWidth && childForceExpandWidth && total < innerW) {
    const float extra = (innerW - total) / static_cast<float>(kids.size());
    for (Child& k : kids) k.w += extra;
    total = innerW;
  }
  const Vec2 align = AnchorPivot(childAlignment);  // x: 0 left .. 1 right; y: 1 top .. 0 bottom
  float x = padding.left + (innerW - total) * align.x;
  // Children are anchored at the group's top-left corner; positions are from there.
  for (const Child& k : kids) {
    const float top = -padding.top - (innerH - k.h) * (1.0f - align.y);
    RectTransform& c = *k.rt;
    c.anchorMin = c.anchorMax = {0.0f, 1.0f};
    c.sizeDelta = {k.w, k.h};
    c.anchoredPosition = {x + k.w * c.pivot.x, top - k.h * (1.0f - c.pivot.y)};
    x += k.w + spacing;
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  RebuildTree(root.gameObject());
}

}  // namespace af
