#pragma once
// Small builders of interface elements for the menus' scenes and templates: a placed
// rectangle, a label, a picture, a button with its click sound and an alert badge.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace af {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace af
class UI_Alert;

namespace menu_ui {

af::GameObject* Rect(af::GameObject& parent, const std::string& name, af::Vec2 pos, af::Vec2 size);
// Stretched over its parent.
af::GameObject* Layer(af::GameObject& parent, const std::string& name);
af::Text* Label(af::GameObject& parent, const std::string& name, af::Vec2 pos, af::Vec2 size,
                float fontSize, af::Color color, const std::string& text = "");
// `art` under assets/art ("menu/tile.svg"); empty: a plain rectangle of `color`.
af::Image* Picture(af::GameObject& parent, const std::string& name, af::Vec2 pos, af::Vec2 size,
                   const std::string& art, af::Color color = {1, 1, 1, 1});
// A button that plays the click sound; the image on it takes the touches.
af::Button* MakeButton(af::GameObject& parent, const std::string& name, af::Vec2 pos, af::Vec2 size,
                       const std::string& art, std::function<void()> onClick,
                       af::Color color = {1, 1, 1, 1});
// A group that starts hidden (alpha 0, no touches) when `shown` is false.
af::CanvasGroup* Group(af::GameObject& go, bool shown);
UI_Alert* Alert(af::GameObject& parent, af::Vec2 pos, float size = 64.0f);

inline constexpr af::Color kInk{0.16f, 0.11f, 0.2f, 1.0f};
inline constexpr af::Color kCream{1.0f, 0.97f, 0.93f, 1.0f};
inline constexpr af::Color kGold{1.0f, 0.87f, 0.46f, 1.0f};

}  // namespace menu_ui
