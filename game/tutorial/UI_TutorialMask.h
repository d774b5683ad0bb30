#pragma once
// The menu tutorial's spotlight: the screen darkens around one control, the spot closing in on
// it, and only that control takes touches until the step it teaches is done. Each spotlight
// shows once; which were shown is kept in the player record.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "game/content/TutorialMaskType.h"

namespace af {
class CanvasGroup;
class RectTransform;
}  // namespace af

struct TutorialMaskInfo {
  TutorialMaskType tutorialMaskType = TutorialMaskType::chest;
  af::Vec2 spotPosition{0.0f};  // anchored position, canvas units from the centre
  af::Vec2 spotSize{200.0f};
  // The control it lights, by its name on the screen; when that control is shown, the spot
  // takes its place and size instead of the authored ones.
  std::string target;
  template <class V>
  void Fields(V& v) {
    v("tutorialMaskType", tutorialMaskType);
    v("spotPosition", spotPosition);
    v("spotSize", spotSize);
    v("target", target);
  }
};

class UI_TutorialMask : public af::Singleton<UI_TutorialMask> {
 public:
  af::RectTransform* _spotRectTransform_colored = nullptr;
  af::RectTransform* _leftBlackRectTransform_colored = nullptr;
  af::RectTransform* _rightBlackRectTransform_colored = nullptr;
  af::RectTransform* _spotRectTransform_raycastTargeted = nullptr;
  af::RectTransform* _leftBlackRectTransform_raycastTargeted = nullptr;
  af::RectTransform* _rightBlackRectTransform_raycastTargeted = nullptr;
  // Above and below the spot's row: the darkness is whole.
  af::RectTransform* _topBlack = nullptr;
  af::RectTransform* _bottomBlack = nullptr;
  af::CanvasGroup* _canvasGroup = nullptr;
  std::vector<TutorialMaskInfo> _tutorialInfos;
  // Set by the scene: where the control of this name is on the screen, in portrait pixels
  // (x, y, width, height), false when it is not shown; and whether the menu's announcements
  // still play. Without them no control is found and nothing is waited for.
  std::function<bool(const std::string& name, af::Vec4& box)> findControl;
  std::function<bool()> announcing;

  void Show(TutorialMaskType tutorialMaskType);
  void Hide(TutorialMaskType tutorialMaskType);
  // Shows the chest's spotlight once the menu's announcements are closed.
  void ShowAfterAnnouncements();
  // A touch on the darkness. A spotlight whose control cannot do its step (too few gems, a
  // locked tab) must not trap the player: the third such touch lets it go.
  void DarknessTouched();

  void Update() override;
  bool shown() const { return current_ >= 0; }
  TutorialMaskType currentType() const { return static_cast<TutorialMaskType>(current_); }
  // The lit rectangle in canvas units (origin bottom-left), while shown.
  bool SpotRect(af::Vec2& min, af::Vec2& max) const;

 private:
  int current_ = -1;
  // A spotlight whose control is not on the screen yet (a panel sliding in) waits for it.
  int pending_ = -1;
  float pendingFor_ = 0.0f;
  int darkTouches_ = 0;
  af::RoutineHandle routine_;
  af::Routine Shrink();
  void Place(af::Vec2 centre, af::Vec2 size);
  bool Locate(const TutorialMaskInfo& info, af::Vec2& centre, af::Vec2& size) const;
  void Visible(bool on);
};
