#pragma once
// Menu panels are shown and hidden through canvas groups: alpha 1 with input, or alpha 0
// without input and without blocking touches.
#include "engine/ui/Canvas.h"

inline void ShowPanel(af::CanvasGroup* g, bool shown) {
  if (!g) return;
  g->alpha = shown ? 1.0f : 0.0f;
  g->interactable = shown;
  g->blocksRaycasts = shown;
}

inline bool PanelShown(const af::CanvasGroup* g) {
  return g && g->alpha > 0.0f && g->interactable;
}
