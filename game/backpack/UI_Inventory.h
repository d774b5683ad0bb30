#pragma once
// The backpack screen's controls: the reroll and start buttons with their active and
// inactive looks, and the info card shown while an item is held.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"

namespace af {
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace af
class ItemData;

class UI_Inventory : public af::Singleton<UI_Inventory> {
 public:
  af::Image* RerollButtonImage = nullptr;
  af::Image* StartButtonImage = nullptr;
  af::Button* RerollButton = nullptr;
  af::Button* StartButton = nullptr;
  af::SpritePtr RerollButtonActiveSprite, StartButtonActiveSprite, ButtonInActiveSprite;
  af::Color ButtonColorActive{1, 1, 1, 1};
  af::Color ButtonColorInactive{0.85f, 0.85f, 0.85f, 1};
  // The screen's own group: hidden with the backpack at the battle start.
  af::CanvasGroup* screenCG = nullptr;

  af::CanvasGroup* infoCG = nullptr;
  af::Image* InfoIcon = nullptr;
  af::Text* titleText = nullptr;
  af::Text* descriptionText = nullptr;
  af::Text* valueText = nullptr;
  af::Transform* InfoTransform = nullptr;

  void ShowInfo(const ItemData* itemData, int level);
  void HideInfo();
  void UpdateRerollButton();
  void UpdateStartButton();
  void Hide();

  // The value line of the info card.
  static std::string ValueText(const ItemData& itemData, int level);

  void OnEnable() override;
  void OnDisable() override;

 private:
  af::Routine PopIn();
  af::RoutineHandle popIn_;
  int coinsListener_ = 0;
  int gridListener_ = 0;
};

// A press on the reroll button while coins are short explains itself with a popup. Only a
// refused press: a reroll that went through may leave too few coins for the next one, and the
// button then turns inactive before this handler sees the click.
class UI_RerollRefusal : public af::Component,
                         public af::IPointerDownHandler,
                         public af::IPointerClickHandler {
 public:
  af::Button* button = nullptr;
  void OnPointerDown(af::PointerEventData& e) override;
  void OnPointerClick(af::PointerEventData& e) override;

 private:
  bool refusedAtPress_ = false;
};
