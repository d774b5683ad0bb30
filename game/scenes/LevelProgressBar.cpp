/*
 * Builds two things that share one values file: the bar on the canvas and a scrolling background
 * under the view. The chest mark is registered as a template first, and the bar's component is
 * given that template's name, the tracked transform, the arrow and the parent for the marks. The
 * background's sprite renderer and its scroller share one material, so a change the scroller makes
 * to it shows on screen. The returned pointers let the caller reach both parts later.
 */
#include "game/scenes/LevelProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SceneValues.h"
#include "game/world/BackgroundScroller.h"
#include "game/world/LevelBackground.h"
#include "game/world/UI_LevelProgress.h"

namespace {

// Used both to register the template and as ChestImagePrefab; the two must stay equal, or the bar
// would ask for a mark nobody registered.
constexpr const char* kMarkTemplate = "UI_LevelProgressChest";

struct ProgressValues {
  RectValues bar;
  af::Vec2 trackSize{};
  af::Vec2 arrowSize{};
  af::Vec2 markSize{};
  af::Vec2 endIconSize{};
  af::Vec3 backgroundPosition{};  // relative to the camera
  af::Vec2 backgroundSize{};
  int backgroundSortingOrder{};  // just under the backpack's panel
  af::Vec2 backgroundRepeats{};
  float backgroundScrollSpeed{};
  template <class V>
  void Fields(V& v) {
    v("bar", bar);
    v("trackSize", trackSize);
    v("arrowSize", arrowSize);
    v("markSize", markSize);
    v("endIconSize", endIconSize);
    v("backgroundPosition", backgroundPosition);
    v("backgroundSize", backgroundSize);
    v("backgroundSortingOrder", backgroundSortingOrder);
    v("backgroundRepeats", backgroundRepeats);
    v("backgroundScrollSpeed", backgroundScrollSpeed);
  }
};

const SceneFile<ProgressValues> kProgressValuesFile("level_progress.json");

// Makes one picture under `parent` at an offset from its anchor. Aspect is preserved by default,
// so `size` is a box the art fits inside; the track turns that off to fill its box exactly.
af::Image* Icon(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 at,
                af::Vec2 size, const char* art) {
  af::GameObject* go = scene.CreateGameObject(name, &parent);
  auto& r = af::RectTransform::Of(*go);
  r.anchoredPosition = at;
  r.sizeDelta = size;
  auto* image = go->AddComponent<af::Image>();
  image->sprite = af::Art::LoadSprite(art);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

}  // namespace

LevelProgressBar BuildLevelProgressBar(af::Scene& scene, af::GameObject& canvas,
                                       af::Transform& tracked, af::Transform& view) {
  ProgressValues v;
  kProgressValuesFile.Read(v);
  // Copied out because the template's lambda may run long after this function has returned and `v`
  // is gone.
  const af::Vec2 markSize = v.markSize;
  af::RegisterTemplate(kMarkTemplate, [markSize](af::GameObject& root) {
    af::RectTransform::Of(root).sizeDelta = markSize;
    auto* image = root.AddComponent<af::Image>();
    image->sprite = af::Art::LoadSprite("world/chest.svg");
    image->preserveAspect = true;
    image->raycastTarget = false;
  });

  LevelProgressBar out;
  af::GameObject* bar = scene.CreateGameObject("UI_LevelProgress", &canvas);
  v.bar.ApplyTo(af::RectTransform::Of(*bar));
  auto* group = bar->AddComponent<af::CanvasGroup>();
  group->alpha = 0.0f;  // shown when the battle starts
  group->interactable = false;
  group->blocksRaycasts = false;
  af::Image* track = Icon(scene, *bar, "track", {0, 0}, v.trackSize, "ui/progress_bar.svg");
  track->preserveAspect = false;
  // The end icons and the arrow's start are measured from this constant, not from trackSize, so a
  // track of another height in the file would no longer meet them. With endIconSize.y at 40, the
  // anchor's centre is 20 above the upper end, and the boss's centre 18 below the lower end,
  // overlapping it slightly.
  const float end = UI_LevelProgress::kHalfHeight;
  Icon(scene, *bar, "top", {0, end + v.endIconSize.y * 0.5f}, v.endIconSize, "world/anchor.svg");
  Icon(scene, *bar, "boss", {0, -end - v.endIconSize.y * 0.45f}, v.endIconSize, "world/boss.svg");
  af::GameObject* marks = scene.CreateGameObject("Chests", bar);
  af::RectTransform::Of(*marks).Stretch();
  // Made after the chest marks' parent, so it is drawn over them, and starts at the top end of the
  // track.
  af::Image* arrow = Icon(scene, *bar, "arrow", {0, end}, v.arrowSize, "ui/progress_marker.svg");

  out.progress = bar->AddComponent<UI_LevelProgress>();
  out.progress->_arrowRT = &arrow->rectTransform();
  out.progress->_Point = &tracked;
  out.progress->_ChestsParent = &af::RectTransform::Of(*marks);
  out.progress->ChestImagePrefab = kMarkTemplate;
  out.progress->_canvasGroup = group;

  af::GameObject* back = scene.CreateGameObject("LevelBackground", &view.gameObject());
  back->transform().localPosition = v.backgroundPosition;
  auto* sr = back->AddComponent<af::SpriteRenderer>();
  sr->sprite = af::Art::LoadSprite("world/level_background.svg", 100.0f, 0.5f);
  sr->sortingOrder = v.backgroundSortingOrder;
  // Each axis is scaled by itself, so the art is stretched to the size in the file: a 10 by 20
  // sprite asked to cover 5 by 30 gets scale 0.5 by 1.5. Without a sprite there is no size to
  // divide by and the scale stays as it was.
  if (sr->sprite) {
    const af::Vec2 s = sr->sprite->worldSize();
    back->transform().localScale =
        af::Vec3(v.backgroundSize.x / s.x, v.backgroundSize.y / s.y, 1.0f);
  }
  // Its stone drifts slowly upwards while the player packs.
  auto material = std::make_shared<af::Material>("Wall");
  // Repeat is needed because the background shows the texture several times over and scrolls past
  // its edge. If the picture can't be loaded, the material is still made, without a base map.
  if (af::TexturePtr texture =
          af::Art::LoadSvg(af::Paths::AssetsPath() + "/art/world/level_background.svg")) {
    texture->wrapMode = af::WrapMode::Repeat;
    material->SetTexture("_BaseMap", std::move(texture));
  }
  material->SetColor("_BaseColor", af::Color{1.0f, 1.0f, 1.0f, 1.0f});
  // The first two numbers are the tiling and the last two the offset: repeats of 2 and 3 lay the
  // picture twice across and three times up, starting from no offset.
  material->SetVector("_BaseMap_ST", af::Vec4(v.backgroundRepeats.x, v.backgroundRepeats.y, 0, 0));
  sr->sharedMaterial = material;
  auto* scroller = back->AddComponent<BackgroundScroller>();
  scroller->backgroundMaterial = material;
  scroller->speed = v.backgroundScrollSpeed;
  out.background = back->AddComponent<LevelBackground>();
  out.background->Background = sr;
  return out;
}
