#pragma once
// Helpers of the scene builders for interface screens: placed rectangles, bold labels,
// pictures and labelled buttons named for the screen map. Include only in .cpp files.
#include <string>

#include "engine/core/Math.h"
#include "game/content/SceneValues.h"

namespace af {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace af

namespace ui_build {

inline const af::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The faces of the button and ribbon pictures (ui/button*.svg, ui/ribbon_*.svg), as shares of
// their width: where a label can sit clear of the outline, the round ends and the tails.
inline constexpr float kFaceWidth = 0.8f;
inline constexpr float kRibbonFaceWidth = 0.64f;

// A button's placement, its label and the label's size.
struct ButtonValues : RectValues {
  std::string label;
  float fontSize{};
  template <class V>
  void Fields(V& v) {
    RectValues::Fields(v);
    v("label", label);
    v("fontSize", fontSize);
  }
};

af::RectTransform& Place(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
                         af::Vec2 size, af::GameObject** out = nullptr);
af::Text* Words(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
                af::Vec2 size, float fontSize, af::Color color, const std::string& text);
af::Image* Art(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
               af::Vec2 size, const char* art, bool keepAspect = true);
// A button named for the screen map, with its label (its first child) over its picture.
af::Button* MakeButton(af::Scene& scene, af::GameObject& parent, const char* name,
                       const ButtonValues& v, const char* art, af::Image** image = nullptr);

}  // namespace ui_build
