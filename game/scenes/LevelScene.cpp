#include "game/scenes/LevelScene.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Character_Controller.h"
#include "game/content/ContentLibrary.h"
#include "game/content/PM.h"
#include "game/content/SceneValues.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/BackgroundMusic.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadingScreen.h"
#include "game/flow/MainAnchor.h"
#include "game/flow/TimeController.h"
#include "game/scenes/Backpack.h"
#include "game/scenes/Battle.h"
#include "game/scenes/EndScreens.h"
#include "game/scenes/Gamepad.h"
#include "game/scenes/LevelFlow.h"
#include "game/scenes/LevelHud.h"
#include "game/scenes/LevelProgressBar.h"
#include "game/scenes/LevelWorld.h"
#include "game/scenes/Menu.h"
#include "game/scenes/Progression.h"
#include "game/scenes/Tutorial.h"
#include "game/scenes/Ultimates.h"
#include "game/templates/WorldTemplates.h"

namespace {

struct CameraValues {
  float orthographicSize{};
  af::Vec3 localPosition{};
  af::Color backgroundColor{};
  float shakeSpeed{};
  float shakeMaxAmplitudeX{};
  float shakeMaxAmplitudeY{};
  template <class V>
  void Fields(V& v) {
    v("orthographicSize", orthographicSize);
    v("localPosition", localPosition);
    v("backgroundColor", backgroundColor);
    v("shakeSpeed", shakeSpeed);
    v("shakeMaxAmplitudeX", shakeMaxAmplitudeX);
    v("shakeMaxAmplitudeY", shakeMaxAmplitudeY);
  }
};

// How the anchor is drawn: its picture, the chain it is lowered on (rising out of view) and the
// short chain below it whose last link is the hook the character hangs from. Local positions
// and lengths in scene units, relative to the anchor object.
struct AnchorArtValues {
  af::Vec2 position{};
  float height{};
  float ringY{};   // top of the ring, where the chain above is fastened
  float crownY{};  // bottom of the crown, where the chain below starts
  int linksAbove{};
  float linksAboveFade{};  // opacity of the highest link
  int linksBelow{};
  float linkHeight{};
  float linkStep{};  // links overlap, each through the next
  int sortingOrder{};
  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("height", height);
    v("ringY", ringY);
    v("crownY", crownY);
    v("linksAbove", linksAbove);
    v("linksAboveFade", linksAboveFade);
    v("linksBelow", linksBelow);
    v("linkHeight", linkHeight);
    v("linkStep", linkStep);
    v("sortingOrder", sortingOrder);
  }
};

struct AnchorValues {
  af::Vec3 position{};
  float speed{};
  af::Vec3 checkerCenter{};
  af::Vec3 checkerSize{};
  AnchorArtValues art;
  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("speed", speed);
    v("checkerCenter", checkerCenter);
    v("checkerSize", checkerSize);
    v("art", art);
  }
};

struct LevelSceneValues {
  CameraValues camera;
  AnchorValues anchor;
  template <class V>
  void Fields(V& v) {
    v("camera", camera);
    v("anchor", anchor);
  }
};

const SceneFile<LevelSceneValues> kLevelSceneValuesFile("level.json");

}  // namespace

void BuildCommon(af::Scene& scene, af::MusicKind music) {
  af::GameObject* pm = scene.CreateGameObject("PM");
  pm->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
  // The manager finds its sound table itself when it wakes.
  if (!AudioManager::Instance())
    scene.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
  BackgroundMusic* bm = BackgroundMusic::Instance();
  if (!bm) bm = scene.CreateGameObject("BackgroundMusic")->AddComponent<BackgroundMusic>();
  // Awake (which makes the source) runs when the scene wakes; start the track a frame later,
  // so the first frame of a scene is on screen before the track is synthesised.
  struct StartMusic : af::Component {
    af::MusicKind kind = af::MusicKind::Menu;
    void Start() override { StartRoutine(PlayAfterAFrame()); }
    af::Routine PlayAfterAFrame() {
      co_await af::NextFrame();
      if (BackgroundMusic* m = BackgroundMusic::Instance()) m->Play(kind);
      af::Destroy(this);
    }
  };
  scene.CreateGameObject("MusicStarter")->AddComponent<StartMusic>()->kind = music;
}

namespace {

void BuildLoading(af::Scene& scene, bool first) {
  BuildCommon(scene, af::MusicKind::Menu);
  af::GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().localPosition = af::Vec3(0, 0, -10);
  camera->AddComponent<af::Camera>()->backgroundColor = af::Color{0.1f, 0.08f, 0.12f, 1.0f};

  af::GameObject* canvasGo = scene.CreateGameObject("Canvas");
  canvasGo->AddComponent<af::Canvas>();
  af::RectTransform::Of(*canvasGo).Stretch();

  af::GameObject* back = scene.CreateGameObject("ProgressBack", canvasGo);
  auto& brt = af::RectTransform::Of(*back);
  brt.anchoredPosition = af::Vec2(0, -300);
  brt.sizeDelta = af::Vec2(700, 48);
  back->AddComponent<af::Image>()->color = af::Color{0.25f, 0.2f, 0.28f, 1.0f};

  af::GameObject* fill = scene.CreateGameObject("Progress", back);
  af::RectTransform::Of(*fill).Stretch();
  auto* image = fill->AddComponent<af::Image>();
  image->color = af::Color{1.0f, 0.82f, 0.3f, 1.0f};
  image->type = af::Image::Type::Filled;
  image->fillMethod = af::Image::FillMethod::Horizontal;
  image->fillAmount = 0.0f;

  af::GameObject* title = scene.CreateGameObject("Title", canvasGo);
  auto& trt = af::RectTransform::Of(*title);
  trt.anchoredPosition = af::Vec2(0, 200);
  trt.sizeDelta = af::Vec2(1000, 200);
  auto* text = title->AddComponent<af::Text>();
  text->text = "anchor<color=#FFDF75>fall</color>";
  text->fontSize = 120;
  text->bold = true;

  af::GameObject* emblem = scene.CreateGameObject("Anchor", canvasGo);
  auto& ert = af::RectTransform::Of(*emblem);
  ert.anchoredPosition = af::Vec2(0, 520);
  ert.sizeDelta = af::Vec2(360, 360);
  auto* emblemImage = emblem->AddComponent<af::Image>();
  emblemImage->sprite = af::Art::LoadSprite("world/anchor.svg");
  emblemImage->preserveAspect = true;

  auto* loading = scene.CreateGameObject("LoadingScreen")->AddComponent<LoadingScreen>();
  loading->firstLoadingScene = first;
  loading->progressImage = image;
}

// A column of `count` chain links from `startY` going `direction` (+1 up, -1 down) under
// `parent`; every other link is seen edge-on, and their opacity runs from 1 to `lastAlpha`.
// Returns the y of the far end of the last link.
float BuildChain(af::Scene& scene, af::GameObject& parent, const AnchorArtValues& v, int count,
                 float startY, float direction, float lastAlpha) {
  const af::SpritePtr link = af::Art::LoadSprite("world/chain_link.svg", 100.0f);
  if (!link) return startY;
  const float scale = v.linkHeight / link->worldSize().y;
  float y = startY;
  for (int i = 0; i < count; ++i) {
    af::GameObject* go = scene.CreateGameObject("Link", &parent);
    go->transform().localPosition = af::Vec3(v.position.x, y + direction * v.linkHeight * 0.5f, 0);
    go->transform().localScale = af::Vec3(scale * (i % 2 ? 0.5f : 1.0f), scale, 1.0f);
    auto* sr = go->AddComponent<af::SpriteRenderer>();
    sr->sprite = link;
    sr->sortingOrder = v.sortingOrder - (i % 2);  // edge-on links pass behind the others
    if (count > 1) sr->color.a = 1.0f + (lastAlpha - 1.0f) * static_cast<float>(i) / (count - 1);
    y += direction * v.linkStep;
  }
  return y + direction * (v.linkHeight - v.linkStep);
}

// The anchor's picture and chains. The character hangs from the returned hook, the last
// object under `chains` at the bottom of the chain, which leaves with the chains when the
// battle ends.
af::Transform* BuildAnchorArt(af::Scene& scene, af::GameObject& anchor, af::Transform& chains,
                              const AnchorArtValues& v) {
  af::GameObject* art = scene.CreateGameObject("AnchorArt", &anchor);
  art->transform().localPosition = af::Vec3(v.position, 0.0f);
  if (af::SpritePtr sprite = af::Art::LoadSprite("world/anchor.svg", 100.0f)) {
    const float scale = v.height / sprite->worldSize().y;
    art->transform().localScale = af::Vec3(scale, scale, 1.0f);
    auto* sr = art->AddComponent<af::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = v.sortingOrder + 1;  // over the chain's first links
  }
  // The chain it is lowered on fades out upwards before it reaches the counters.
  BuildChain(scene, anchor, v, v.linksAbove, v.ringY - v.linkHeight * 0.25f, 1.0f,
             v.linksAboveFade);
  const float bottom = BuildChain(scene, chains.gameObject(), v, v.linksBelow,
                                  v.crownY + v.linkHeight * 0.25f, -1.0f, 1.0f);
  af::GameObject* hook = scene.CreateGameObject("CharacterHook", &chains.gameObject());
  hook->transform().localPosition = af::Vec3(v.position.x, bottom, 0.0f);
  return &hook->transform();
}

}  // namespace

void BuildFirstLoadingScene(af::Scene& scene) {
  BuildLoading(scene, true);
}
void BuildLoadingScene(af::Scene& scene) {
  BuildLoading(scene, false);
}

void BuildLevelScene(af::Scene& scene) {
  LevelSceneValues values;
  kLevelSceneValuesFile.Read(values);
  BuildCommon(scene, af::MusicKind::Level);

  af::GameObject* managers = scene.CreateGameObject("GameManager");
  WireLevelFlow(*managers->AddComponent<GameManager>());
  scene.CreateGameObject("TimeController")->AddComponent<TimeController>();

  // The anchor carries the view: the camera hangs from it, so it follows the descent.
  af::GameObject* anchorGo = scene.CreateGameObject("MainAnchor");
  anchorGo->transform().localPosition = values.anchor.position;
  auto* anchor = anchorGo->AddComponent<MainAnchor>();
  anchor->speed = values.anchor.speed;
  af::GameObject* checker = scene.CreateGameObject("Checker", anchorGo);
  checker->transform().localPosition = values.anchor.checkerCenter;
  auto* box = checker->AddComponent<af::BoxCollider>();
  box->isTrigger = true;
  box->size = values.anchor.checkerSize;
  anchor->checkerCollder = box;
  anchor->rocksLayerMask = 1u << kRockLayer;
  anchor->Chains = &scene.CreateGameObject("Chains", anchorGo)->transform();
  af::Transform* hook = BuildAnchorArt(scene, *anchorGo, *anchor->Chains, values.anchor.art);

  af::GameObject* cameraGo = scene.CreateGameObject("Main Camera", anchorGo);
  cameraGo->tag = "MainCamera";
  cameraGo->transform().localPosition = values.camera.localPosition;
  auto* camera = cameraGo->AddComponent<af::Camera>();
  camera->orthographicSize = values.camera.orthographicSize;
  camera->backgroundColor = values.camera.backgroundColor;
  auto* shake = cameraGo->AddComponent<CameraController>();
  shake->shakeSpeed = values.camera.shakeSpeed;
  shake->shakeMaxAmplitudeX = values.camera.shakeMaxAmplitudeX;
  shake->shakeMaxAmplitudeY = values.camera.shakeMaxAmplitudeY;
  anchor->camTransform = &cameraGo->transform();

  const LevelWorld world = BuildLevelWorld(scene, cameraGo->transform());
  WireAnchor(*anchor, world.wallLeft, world.wallRight);
  anchor->BottomLine = world.bottomLine;
  anchor->WallTopBoxCollider = world.wallTop;

  const LevelHud hud = BuildLevelHud(scene);
  const Backpack backpack = BuildBackpack(scene, cameraGo->transform(), hud.canvas->gameObject());
  const Battle battle = BuildBattle(scene, *hook, cameraGo->transform(), hud.canvas->gameObject());
  BuildProgression(scene, hud.canvas->gameObject(), cameraGo->transform());
  BuildUltimates(scene, battle, hud.canvas->gameObject());
  BuildLevelTutorial(scene, BuildLevelSettings(scene));
  if (battle.character)
    BuildLevelProgressBar(scene, hud.canvas->gameObject(), battle.character->transform(),
                          cameraGo->transform());
  BuildEndScreens(scene, cameraGo->transform(), hud.redGems);
  BuildGamepad(scene);
  if (GameManager* gm = managers->GetComponent<GameManager>()) {
    gm->ArrowTransform = backpack.startArrow;
    gm->TouchPanel = battle.touchPanel;
  }
}

void RegisterScenes(af::SceneManager& scenes) {
  scenes.Register(0, "FirstLoading", BuildFirstLoadingScene);
  scenes.Register(1, "Menu", BuildMenuScene);
  scenes.Register(2, "Loading", BuildLoadingScene);
  scenes.Register(3, "Level", BuildLevelScene);
}
