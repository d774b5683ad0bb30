/*
 * Keeps the list of enabled canvases and combines canvas-group settings along a line of parents.
 * Both drawing and touch routing start from rootCanvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace af {

namespace {
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> c;
  return c;
}
}  // namespace

void Canvas::Awake() {
  RectTransform::Of(gameObject()).Stretch();
}
void Canvas::OnEnable() {
  Canvases().push_back(this);
}
void Canvas::OnDisable() {
  auto& c = Canvases();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

std::vector<Canvas*> Canvas::rootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : Canvases()) {
    bool nested = false;
    // An enabled canvas at any height above makes this one nested; a disabled one does not count.
    for (GameObject* p = c->gameObject().parent(); p && !nested; p = p->parent())
      if (Canvas* pc = p->GetComponent<Canvas>(); pc && pc->isActiveAndEnabled()) nested = true;
    if (!nested) out.push_back(c);
  }
  // Registration order breaks ties, so equal canvases keep the order they were enabled in.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

CanvasGroup::State CanvasGroup::Apply(State s) const {
  // Starting from the defaults drops what the parents gave: own alpha 0.8 under 0.5 stays 0.8
  // instead of 0.4.
  if (ignoreParentGroups) s = {};
  s.alpha *= alpha;
  s.interactable = s.interactable && interactable;
  s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts;
  return s;
}

CanvasGroup::State CanvasGroup::StateOf(const GameObject& go) {
  std::vector<const CanvasGroup*> chain;
  for (const GameObject* g = &go; g; g = g->parent()) {
    const CanvasGroup* cg = g->GetComponent<CanvasGroup>();
    if (cg && cg->enabled()) {
      chain.push_back(cg);
      if (cg->ignoreParentGroups) break;
    }
  }
  State s;
  // The chain was gathered child first, so it is walked backwards to apply the outermost group
  // first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = (*it)->Apply(s);
  return s;
}

}  // namespace af
