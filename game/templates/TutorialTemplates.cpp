/*
 * Builds the tutorial's on-screen hints and registers them under four template names. Registration
 * only stores the builders, so a hint's objects come into being when its template is instantiated.
 * Two templates are lesson sets: stage captions and sliding fingers are made as hidden children
 * and handed to a Tutorial_Game_Object through its slots. The other two are a tapping hand with a
 * caption, visible from the start. The hints let touches through, so the player can do what they
 * describe while they are on screen.
 */
#include "game/templates/TutorialTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialFinger.h"
#include "game/tutorial/Tutorial_Game_Object.h"

namespace {

const af::Color kCream{1.0f, 0.96f, 0.88f, 1.0f};

// The caption plate over the shaft, under the counters and above the card a held item shows:
// the grid, the row and a held item stay in sight.
af::GameObject* Caption(af::GameObject& parent, const std::string& name, const std::string& words) {
  // Hangs from the top centre of the parent, 250 units below its edge. The object is returned so
  // that a lesson set can hide it and keep it in a slot; TapFinger ignores the result and leaves
  // it showing.
  af::GameObject* go = parent.scene().CreateGameObject(name, &parent);
  auto& r = af::RectTransform::Of(*go);
  r.anchorMin = r.anchorMax = {0.5f, 1.0f};
  r.pivot = {0.5f, 1.0f};
  r.anchoredPosition = {0.0f, -250.0f};
  r.sizeDelta = {980.0f, 180.0f};
  auto* plate = go->AddComponent<af::Image>();
  plate->sprite = af::Art::LoadSprite("tutorial/caption.svg", 100.0f, 0.5f);
  plate->raycastTarget = false;
  af::GameObject* label = parent.scene().CreateGameObject("text", go);
  auto& lr = af::RectTransform::Of(*label);
  lr.Stretch();
  // With stretched anchors this size is relative to the plate: the text gets 980 - 60 = 920 by 180
  // - 30 = 150 units, a margin of 30 at the sides and 15 above and below.
  lr.sizeDelta = {-60.0f, -30.0f};
  auto* text = label->AddComponent<af::Text>();
  text->text = words;
  text->fontSize = 50.0f;
  text->bold = true;
  text->color = kCream;
  text->raycastTarget = false;
  return go;
}

// Returns the picture and, when `rect` is not null, also writes its transform there, so the
// caller's component can move the hand.
af::Image* Hand(af::GameObject& parent, af::RectTransform** rect) {
  af::GameObject* go = parent.scene().CreateGameObject("hand", &parent);
  auto& r = af::RectTransform::Of(*go);
  // Anchored to the parent's bottom left corner, so positions count from that corner and, through
  // the pivot, place the fingertip and not the picture's middle.
  r.anchorMin = r.anchorMax = {0.0f, 0.0f};
  r.pivot = {0.45f, 0.97f};  // the fingertip
  r.sizeDelta = {170.0f, 170.0f};
  auto* image = go->AddComponent<af::Image>();
  image->sprite = af::Art::LoadSprite("ultimates/finger.svg", 100.0f, 0.5f);
  image->preserveAspect = true;
  image->raycastTarget = false;
  if (rect) *rect = &r;
  return image;
}

// The target mark is created before the hand, and both share the bottom left anchor, so one
// coordinate means the same spot for either. The whole finger starts inactive and has to be
// activated to be seen.
TutorialFinger* SlidingFinger(af::GameObject& parent, int stage) {
  af::GameObject* go =
      parent.scene().CreateGameObject("Stage_" + std::to_string(stage) + "_Finger", &parent);
  af::RectTransform::Of(*go).Stretch();
  auto* finger = go->AddComponent<TutorialFinger>();
  af::GameObject* mark = parent.scene().CreateGameObject("target", go);
  auto& mr = af::RectTransform::Of(*mark);
  mr.anchorMin = mr.anchorMax = {0.0f, 0.0f};
  mr.sizeDelta = {120.0f, 120.0f};
  finger->target = mark->AddComponent<af::Image>();
  finger->target->sprite = af::Art::LoadSprite("tutorial/target.svg", 100.0f, 0.5f);
  finger->target->raycastTarget = false;
  finger->image = Hand(*go, &finger->hand);
  go->SetActive(false);
  return finger;
}

void HintSet(af::GameObject& root, const std::vector<std::string>& captions,
             const std::string& rowCaption = "") {
  af::RectTransform::Of(root).Stretch();
  auto* group = root.AddComponent<af::CanvasGroup>();
  // Touches have to reach the backpack and the items under the hints, since the player drags them
  // while a hint shows.
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* set = root.AddComponent<Tutorial_Game_Object>();
  // The stage count follows from the list, so the captions' order is the lesson's order. Names
  // count from 1 and slots from 0: captions[0] becomes Stage_1_Item in Stage_Item[0].
  set->stages = static_cast<int>(captions.size());
  for (size_t i = 0; i < captions.size(); ++i) {
    const int stage = static_cast<int>(i) + 1;
    af::GameObject* hint = Caption(root, "Stage_" + std::to_string(stage) + "_Item", captions[i]);
    hint->SetActive(false);
    set->Stage_Item[i] = hint;
    set->Stage_Finger[i] = SlidingFinger(root, stage);
  }
  // The row hint is optional. The first lesson passes no row caption, so its Row_Item and
  // Row_Finger are not filled here.
  if (!rowCaption.empty()) {
    set->Row_Item = Caption(root, "Row_Item", rowCaption);
    set->Row_Item->SetActive(false);
    // Stage 0 only serves to build a name, which the next line replaces.
    set->Row_Finger = SlidingFinger(root, 0);
    set->Row_Finger->gameObject().name = "Row_Finger";
  }
}

// Unlike a lesson set, nothing is deactivated here: the hand and its caption show as soon as the
// template is instantiated.
void TapFinger(af::GameObject& root, const std::string& caption) {
  af::RectTransform::Of(root).Stretch();
  auto* group = root.AddComponent<af::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* finger = root.AddComponent<TutorialTapFinger>();
  Hand(root, &finger->hand);
  // Pointing down at the button from above it.
  finger->hand->gameObject().transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  if (!caption.empty()) Caption(root, "caption", caption);
}

}  // namespace

void RegisterTutorialTemplates() {
  af::RegisterTemplate("Tutorial_Game_Object", [](af::GameObject& root) {
    HintSet(root, {"Drag the pistol\ninto the backpack", "Now drag the saw in",
                   "Put the saw next to the pistol:\nupgrades work beside a weapon"});
  });
  af::RegisterTemplate("Tutorial_2_Game_Object", [](af::GameObject& root) {
    HintSet(root,
            {"Drop the space item on\nlocked cells to open them",
             "Drop a pistol on the pistol\nto merge them"},
            "Put the new items\ninto the backpack");
  });
  af::RegisterTemplate("UI_TutorialFinger",
                       [](af::GameObject& root) { TapFinger(root, "Ready? Tap START!"); });
  af::RegisterTemplate("UI_TutorialFinger_Reroll",
                       [](af::GameObject& root) { TapFinger(root, "Reroll for new items"); });
}
