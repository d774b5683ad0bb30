/*
 * Places the chain's links, shows or hides them and hands their points to the line renderer; in
 * the main menu the links stay where they are and their local positions are used.
 */
#include "game/combat/RopeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/flow/GameManager.h"

void RopeRenderer::Start() {
  positions.assign(ChainTransforms.size(), af::Vec3(0.0f));
  Lay();
}

void RopeRenderer::FixedUpdate() {
  Lay();
}

void RopeRenderer::Lay() {
  const int n = static_cast<int>(ChainTransforms.size());
  if (!mainMenum && from && to) {
    const af::Vec3 a = from->position(), b = to->position();
    const af::Vec3 d = b - a;
    // A chain hanging straight down gives -90 + 90, so its links stand unturned.
    const float angle = std::atan2(d.y, d.x) * 57.29578f + 90.0f;
    for (int i = 0; i < n; ++i) {
      af::Transform* link = ChainTransforms[i];
      // Half a step in from each end: four links sit at 1/8, 3/8, 5/8 and 7/8.
      link->SetPosition(a + d * ((static_cast<float>(i) + 0.5f) / static_cast<float>(n)));
      link->SetEulerAngles(af::Vec3(0.0f, 0.0f, angle));
    }
  }
  const GameManager* gm = GameManager::Instance();
  shown_ = !mainMenum && gm && gm->defeated ? std::max(0, n - 4) : n;
  positions.resize(shown_);
  for (int i = 0; i < n; ++i) {
    ChainTransforms[i]->gameObject().SetActive(i < shown_);
    if (i < shown_)
      positions[i] = mainMenum ? ChainTransforms[i]->localPosition : ChainTransforms[i]->position();
  }
  if (RopeLineRenderer) RopeLineRenderer->positions = positions;
}
