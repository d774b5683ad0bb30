/*
 * Turns world depth into a position on the progress bar. Init fixes the depth range and places the
 * plank marks once, so the level's border and plank positions must be set before it runs. After
 * that, each Update moves the arrow and passes the same progress to the backdrop.
 */
#include "game/world/UI_LevelProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/LevelController.h"
#include "game/world/SceneBackground.h"

// A progress of 0.25 gives 405 - 810 x 0.25 = 202.5.
float UI_LevelProgress::BarY(float progress) {
  return kHalfHeight - 2.0f * kHalfHeight * std::clamp(progress, 0.0f, 1.0f);
}

void UI_LevelProgress::Init() {
  if (inited) return;
  startPoint = kStartPoint;
  const LevelController* level = LevelController::Instance();
  // Without a level the span becomes 1, which keeps the division in UpdateInfo defined.
  endPoint = level ? level->border_y_min : startPoint - 1.0f;
  if (_canvasGroup) _canvasGroup->alpha = 1.0f;
  const float span = startPoint - endPoint;
  const float arrowX = _arrowRT ? _arrowRT->anchoredPosition.x : 0.0f;
  if (level && _ChestsParent && span != 0.0f)
    for (const af::Vec3& plank : level->plankPositions) {
      af::GameObject* mark = af::Instantiate(ChestImagePrefab, &_ChestsParent->transform());
      if (!mark) continue;
      // Marks share the arrow's x and sit 3 world units deeper than their plank: over a span of
      // 100, a plank 47 below the start gets progress 0.5, the bar's middle.
      af::RectTransform::Of(*mark).anchoredPosition = {arrowX,
                                                       BarY((startPoint - plank.y + 3.0f) / span)};
      chestList.emplace_back(mark);
    }
  CheckChests();
  inited = true;
}

void UI_LevelProgress::CheckChests() {
  const auto& planksHP = DataManagement::DataManager<DataManagement::PDM>::Data().planksHP;
  for (size_t i = 0; i < chestList.size() && i < planksHP.size(); ++i)
    if (af::GameObject* mark = chestList[i].get()) mark->SetActive(planksHP[i] > 0.0f);
}

void UI_LevelProgress::UpdateInfo() {
  if (!_Point) return;
  const float span = startPoint - endPoint;
  t = span != 0.0f ? (startPoint - _Point->position().y) / span : 0.0f;
  // BarY clamps for the arrow; the backdrop gets t as it is, possibly outside 0..1.
  if (_arrowRT) _arrowRT->anchoredPosition.y = BarY(t);
  if (SceneBackground* bg = SceneBackground::Instance()) bg->UpdateInfo(t);
}

void UI_LevelProgress::Update() {
  if (inited) UpdateInfo();
}
