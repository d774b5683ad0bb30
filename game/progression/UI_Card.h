#pragma once
// One card of the level-up menu: shows a perk card by its rarity and buys it when tapped.
#include <cstddef>

#include "engine/core/Component.h"

namespace af {
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace af

class CardInfo;

class UI_Card : public af::Component {
 public:
  af::Transform* axis = nullptr;  // scaled by the open and close animations
  af::Button* Button = nullptr;
  af::CanvasGroup* ContentCanvasGroup = nullptr;
  af::CanvasGroup* MiniIconCanvasGroup = nullptr;
  af::Image* IconImage = nullptr;
  af::Image* MiniIconImage = nullptr;
  af::Image* BackgroundImage = nullptr;
  af::Text* TitleText = nullptr;
  af::Text* DescriptionText = nullptr;
  af::Text* RarityText = nullptr;
  af::Image* GlowImage = nullptr;
  const CardInfo* cardInfo = nullptr;  // null once taken
  size_t descriptionWidth = 16;        // characters per line of the texts

  void SetContent(const CardInfo* card);
  // The button's handler.
  void Buy();
  void OpenAnim(float delay);
  void CloseAnim();
  // Shrunk away at once, until OpenAnim brings it in with its content.
  void HideNow();

 private:
  af::Routine Open(float delay);
  af::Routine Close();
};
