/*
 * Builds the floating texts from authored values. Registration reads the JSON into nested value
 * structs, then gives the three template builders their own part of it, captured by copy. When a
 * template is instantiated, its builder adds the text and picture components first and the
 * controlling component last, because the controller is handed pointers to them along with its
 * FloatAnimation. The two world texts use TextMesh and pass false for the unscaled flag; the popup
 * uses canvas components and passes true.
 */
#include "game/templates/FeedbackTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SceneValues.h"
#include "game/currencies/UI_PopupText.h"
#include "game/feedback/DamageText.h"
#include "game/feedback/FX_InfoText.h"

namespace {

struct AnimationValues {
  float duration{};
  float rise{};
  float fadeFrom{};
  // The visitor gets a key and a reference to the member, so one list serves whatever walks the
  // struct. The string is the name looked up in the data; renaming a member leaves the file format
  // alone, while changing a string does not.
  template <class V>
  void Fields(V& v) {
    v("duration", duration);
    v("rise", rise);
    v("fadeFrom", fadeFrom);
  }
  // The braces fill FloatAnimation by position, so the order here has to follow that type's own
  // order. The flag is not authored: the builder picks it for its kind of text.
  FloatAnimation Make(bool unscaled) const { return {duration, rise, fadeFrom, unscaled}; }
};

struct DamageTextValues {
  float fontSize{};
  bool bold{};
  int sortingOrder{};
  AnimationValues animation;
  template <class V>
  void Fields(V& v) {
    v("fontSize", fontSize);
    v("bold", bold);
    v("sortingOrder", sortingOrder);
    // A nested struct is passed like a plain value, so the visitor has to descend into its own
    // Fields.
    v("animation", animation);
  }
};

struct InfoTextValues {
  float fontSize{};
  bool bold{};
  af::Color color;
  int sortingOrder{};
  af::Vec3 textOffset{};
  std::string icon;
  float iconPixelsPerUnit{};
  af::Vec3 iconOffset{};
  float iconScale{};
  AnimationValues animation;
  template <class V>
  void Fields(V& v) {
    v("fontSize", fontSize);
    v("bold", bold);
    v("color", color);
    v("sortingOrder", sortingOrder);
    v("textOffset", textOffset);
    v("icon", icon);
    v("iconPixelsPerUnit", iconPixelsPerUnit);
    v("iconOffset", iconOffset);
    v("iconScale", iconScale);
    v("animation", animation);
  }
};

struct PopupTextValues {
  af::Vec2 size{};
  af::Vec2 anchoredPosition{};
  float fontSize{};
  bool bold{};
  af::Color color;
  af::Color background{};
  AnimationValues animation;
  template <class V>
  void Fields(V& v) {
    v("size", size);
    v("anchoredPosition", anchoredPosition);
    v("fontSize", fontSize);
    v("bold", bold);
    v("color", color);
    v("background", background);
    v("animation", animation);
  }
};

// Mirrors the top level of the file: one object per template, keyed by these three names.
struct FloatingTextValues {
  DamageTextValues damageText;
  InfoTextValues fx_InfoText;
  PopupTextValues popupText;
  template <class V>
  void Fields(V& v) {
    v("damageText", damageText);
    v("fx_InfoText", fx_InfoText);
    v("popupText", popupText);
  }
};

const SceneFile<FloatingTextValues> kFloatingTextValuesFile("floating_texts.json");

}  // namespace

void RegisterFeedbackTemplates() {
  FloatingTextValues values;
  // Reading happens in the call and not at static initialisation, so registering again picks up
  // the file's present contents.
  kFloatingTextValuesFile.Read(values);

  // The capture copies this part of the values. A reference would dangle, since the local struct
  // is gone by the time a template is built.
  af::RegisterTemplate("DamageText", [v = values.damageText](af::GameObject& root) {
    auto* label = root.AddComponent<af::TextMesh>();
    // Font sizes are authored in font units; the factor shared with FX_InfoText turns them into
    // world units, so equal sizes match between both world texts.
    label->characterSize = v.fontSize * FX_InfoText::kWorldUnitsPerFontSize;
    label->bold = v.bold;
    label->sortingOrder = v.sortingOrder;
    auto* text = root.AddComponent<DamageText>();
    text->damageText = label;
    text->animation = v.animation.Make(false);
  });

  af::RegisterTemplate("FX_InfoText", [v = values.fx_InfoText](af::GameObject& root) {
    af::Scene& scene = root.scene();
    af::GameObject* textObject = scene.CreateGameObject("text", &root);
    textObject->transform().localPosition = v.textOffset;
    auto* label = textObject->AddComponent<af::TextMesh>();
    label->characterSize = v.fontSize * FX_InfoText::kWorldUnitsPerFontSize;
    label->bold = v.bold;
    label->color = v.color;
    label->sortingOrder = v.sortingOrder;
    // Anchored at its left edge, the text grows to the right with its length, and the gap to the
    // icon beside it stays the same.
    label->anchor = af::TextAnchor::MiddleLeft;
    label->alignment = af::TextAlignment::Left;

    af::GameObject* iconObject = scene.CreateGameObject("icon", &root);
    iconObject->transform().localPosition = v.iconOffset;
    // One number fills x, y and z, so the icon keeps its proportions.
    iconObject->transform().localScale = af::Vec3(v.iconScale);
    auto* icon = iconObject->AddComponent<af::SpriteRenderer>();
    icon->sprite = af::Art::LoadSprite(v.icon, v.iconPixelsPerUnit);
    icon->sortingOrder = v.sortingOrder;

    auto* info = root.AddComponent<FX_InfoText>();
    info->damageText = label;
    info->coinSprite = icon;
    info->animation = v.animation.Make(false);
  });

  af::RegisterTemplate("UI_PopupText", [v = values.popupText](af::GameObject& root) {
    auto& rect = af::RectTransform::Of(root);
    rect.sizeDelta = v.size;
    rect.anchoredPosition = v.anchoredPosition;
    auto* group = root.AddComponent<af::CanvasGroup>();
    // The popup lies over the menus, so neither the group nor its two graphics may catch touches
    // meant for the buttons below.
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* background = root.AddComponent<af::Image>();
    background->color = v.background;
    background->raycastTarget = false;

    af::GameObject* textObject = root.scene().CreateGameObject("text", &root);
    // The label takes its size from the root, so the authored size governs both the background and
    // the text area.
    af::RectTransform::Of(*textObject).Stretch();
    auto* label = textObject->AddComponent<af::Text>();
    label->fontSize = v.fontSize;
    label->bold = v.bold;
    label->color = v.color;
    label->raycastTarget = false;

    auto* popup = root.AddComponent<UI_PopupText>();
    popup->text = label;
    popup->canvasGroup = group;
    // True asks for unscaled time, so the popup's animation does not depend on the game's time
    // scale.
    popup->animation = v.animation.Make(true);
  });
}
