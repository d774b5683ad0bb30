#pragma once
// The bar at the side of the battle screen: an arrow for the character's depth between the
// top of the level and the bottom of the shaft, and a mark for every plank still standing
// (each plank carries a reward chest). It also drives the backdrop's colour along the level.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace af

class UI_LevelProgress : public af::Singleton<UI_LevelProgress> {
 public:
  static constexpr float kStartPoint = -8.65667f;  // world y of progress 0
  static constexpr float kHalfHeight = 405.0f;     // the bar runs from +405 (top) to -405

  // Authored references.
  af::RectTransform* _arrowRT = nullptr;
  af::Transform* _Point = nullptr;  // whose depth is tracked
  af::RectTransform* _ChestsParent = nullptr;
  std::string ChestImagePrefab;  // template of a plank mark
  af::CanvasGroup* _canvasGroup = nullptr;

  float startPoint = 0.0f;
  float endPoint = 0.0f;
  bool inited = false;
  std::vector<af::Ref<af::GameObject>> chestList;  // in the order of the level's plankPositions
  float t = 0.0f;                                  // the last progress

  // Once, when the battle starts.
  void Init();
  // Shows the marks of the planks whose saved hit points are above 0.
  void CheckChests();
  void UpdateInfo();
  void Update() override;

  // The bar's y of a progress value: +405 at 0, -405 at 1, clamped.
  static float BarY(float progress);
};
