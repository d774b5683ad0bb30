#pragma once
// The main menu's announcements of new content, one panel after another: newly unlocked
// weapons when the menu opens, and new abilities when an arsenal upgrade reaches a perk.
// Which ones were shown is kept in the player record, so each weapon is announced once.
#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "game/content/NewFeatureInfo.h"

namespace af {
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace af
class UI_BackgroundScrollingImage;
class UI_PanelAnimator;

class UI_NewFeature : public af::Singleton<UI_NewFeature> {
 public:
  // Authored references.
  UI_BackgroundScrollingImage* scrollingImage = nullptr;
  const NewFeatureInfoList* _newFeatureInfoList = nullptr;  // not read
  af::Image* _iconImage = nullptr;
  af::Image* _miniIconImage = nullptr;
  af::Transform* _itemAxis = nullptr;
  af::CanvasGroup* _cardCG = nullptr;
  af::CanvasGroup* _cardMiniIconCG = nullptr;
  af::Text* _titleText = nullptr;
  af::Text* _nameText = nullptr;
  UI_PanelAnimator* _animator = nullptr;
  af::Button* _closeButton = nullptr;

  bool orderCoroutineStarted = false;
  bool _justClosed = false;
  std::vector<NewFeatureInfo> newFeaturesToShowOrder;  // the queue
  // The queue ran dry: where the menu's tutorial shows its chest mask.
  af::Event<> onQueueFinished;
  int panelsOpened = 0;  // for reports and tests
  // Names break at spaces into lines of at most this many characters (an ability's description
  // is a sentence; labels do not wrap by themselves).
  size_t nameLineChars = 16;

  // Queues the weapons unlocked since the last announcements; true when it queued any.
  bool Init();
  void AddNewFeatureToOrder(const NewFeatureInfo& newFeatureInfo);
  void Open(const NewFeatureInfo& newFeatureInfo);
  // The panel's close control.
  void Close();
  // The end of the closing animation.
  void Closed();
  void PlaySound();

 private:
  af::Routine Order();
};
