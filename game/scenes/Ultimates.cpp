/*
 * Assembles the ultimates' objects in the level scene from one set of authored values and stores
 * pointers to them in the components that will drive them. The panel, its lesson and the flash are
 * built in any case; the weapon bar and the character's effects hang on what the battle passes in
 * and are skipped when that is null. Two local helpers make the particle systems and the sprite
 * overlays, and both leave them idle. The finished manager is returned for the caller to
 * initialise.
 */
#include "game/scenes/Ultimates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/Character_Sprites.h"
#include "game/combat/HologramController.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/SceneValues.h"
#include "game/feedback/FX_Lifesteal.h"
#include "game/feedback/FX_Shield.h"
#include "game/scenes/Battle.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/UltimateTemplates.h"
#include "game/tutorial/UI_Tutorial_Ultimate.h"
#include "game/ultimates/UI_UltimateManager.h"

namespace {

// A burst or stream of particles; the numbers are authored in the scene file.
struct ParticleValues {
  // The pairs below are Vec2 only for the file's sake: x and y become the two ends of a start
  // value's range in Particles. Position is local to the parent object.
  af::Vec3 position{};
  bool loop{};
  float duration{};
  af::Vec2 lifetime{};
  af::Vec2 speed{};
  af::Vec2 size{};
  float gravity{};
  float rate{};
  int burst{};
  float radius{};
  float direction{};
  float spread{};
  float endSize{};
  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("loop", loop);
    v("duration", duration);
    v("lifetime", lifetime);
    v("speed", speed);
    v("size", size);
    v("gravity", gravity);
    v("rate", rate);
    v("burst", burst);
    v("radius", radius);
    v("direction", direction);
    v("spread", spread);
    v("endSize", endSize);
  }
};

struct UltimatesValues {
  int canvasSortingOrder{};  // under the level's interface until the battle raises it
  RectValues panel;
  // The panel rests in one of two heights: its authored position is the hidden one, and this is
  // the shown one.
  float panelShownY{};
  float buttonSpacing{};
  RectValues finger;
  RectValues doubleGunBar;
  float hologramHeight{};
  float hologramAlpha{};
  float shieldGlowSize{};
  ParticleValues flame;
  ParticleValues hearts;
  ParticleValues heal;
  ParticleValues flash;
  template <class V>
  void Fields(V& v) {
    v("canvasSortingOrder", canvasSortingOrder);
    v("panel", panel);
    v("panelShownY", panelShownY);
    v("buttonSpacing", buttonSpacing);
    v("finger", finger);
    v("doubleGunBar", doubleGunBar);
    v("hologramHeight", hologramHeight);
    v("hologramAlpha", hologramAlpha);
    v("shieldGlowSize", shieldGlowSize);
    v("flame", flame);
    v("hearts", hearts);
    v("heal", heal);
    v("flash", flash);
  }
};

// The file is named once here and read on each call of BuildUltimates.
const SceneFile<UltimatesValues> kUltimatesValuesFile("ultimates.json");

// Copies the authored numbers into a new particle system on a child object. A null parent would
// put it at the scene's root. The art and the sorting order come from the caller, because they
// depend on the effect and not on the scene file.
af::ParticleSystem* Particles(af::Scene& s, af::GameObject* parent, const char* name,
                              const ParticleValues& v, const char* art, int order) {
  af::GameObject* go = s.CreateGameObject(name, parent);
  go->transform().localPosition = v.position;
  auto* ps = go->AddComponent<af::ParticleSystem>();
  ps->main.loop = v.loop;
  // The effect must wait for its owner to start it; otherwise it would show as soon as the level
  // opens.
  ps->main.playOnAwake = false;
  ps->main.duration = v.duration;
  ps->main.startLifetime = {v.lifetime.x, v.lifetime.y};
  ps->main.startSpeed = {v.speed.x, v.speed.y};
  ps->main.startSize = {v.size.x, v.size.y};
  ps->main.startColor = {1, 1, 1, 1};  // the sprites keep their own colours
  ps->main.gravityModifier = v.gravity;
  ps->emission.rateOverTime = v.rate;
  ps->emission.burstCount = v.burst;
  ps->shape.radius = v.radius;
  ps->shape.direction = v.direction;
  ps->shape.spread = v.spread;
  ps->sizeOverLifetimeEnd = v.endSize;
  ps->sprite = af::Art::LoadSprite(art, 100.0f, 0.5f);
  ps->sortingOrder = order;
  return ps;
}

// Makes a sprite to be laid over its parent, scaled to a wanted height in the parent's units.
af::SpriteRenderer* Overlay(af::Scene& s, af::GameObject& parent, const char* name, const char* art,
                            float height, int order) {
  af::GameObject* go = s.CreateGameObject(name, &parent);
  auto* sr = go->AddComponent<af::SpriteRenderer>();
  sr->sprite = af::Art::LoadSprite(art, 100.0f, 0.5f);
  sr->sortingOrder = order;
  // Hidden twice over: fully transparent and disabled. Whoever shows the overlay has to enable it
  // as well as raise its alpha.
  sr->color.a = 0.0f;
  sr->SetEnabled(false);
  if (sr->sprite) {
    // One factor for both axes keeps the picture's proportions: art 2 units high with a wanted
    // height of 3 gives k = 1.5, so its width grows by half too. Without a sprite there is no size
    // to divide by, and the scale stays as it was.
    const float k = height / sr->sprite->worldSize().y;
    go->transform().localScale = af::Vec3(k, k, 1.0f);
  }
  return sr;
}

}  // namespace

UI_UltimateManager* BuildUltimates(af::Scene& scene, const Battle& battle,
                                   af::GameObject& hudCanvas) {
  UltimatesValues v;
  // Must come before the first use of v, whose fields are all zero or empty until the file is
  // read.
  kUltimatesValuesFile.Read(v);
  RegisterUltimateTemplates();

  // The panel's own canvas.
  af::GameObject* canvasGo = scene.CreateGameObject("UltimateCanvas");
  auto* canvas = canvasGo->AddComponent<af::Canvas>();
  canvas->sortingOrder = v.canvasSortingOrder;
  af::RectTransform::Of(*canvasGo).Stretch();
  af::GameObject* panel = scene.CreateGameObject("UI_UltimateManager", canvasGo);
  v.panel.ApplyTo(af::RectTransform::Of(*panel));
  auto* manager = panel->AddComponent<UI_UltimateManager>();
  manager->rectTransform = &af::RectTransform::Of(*panel);
  manager->_Canvas = canvas;
  // Taken from the same values that placed the panel just above, so the panel begins exactly at
  // its hidden height.
  manager->hiddenY = v.panel.anchoredPosition.y;
  manager->shownY = v.panelShownY;
  manager->contentWidth = v.panel.size.x;
  manager->_CG = panel->AddComponent<af::CanvasGroup>();
  // A material made here for the manager, separate from those of the hologram and the shield
  // below, so a change to one does not show on the others.
  manager->UI_Ultimate_Material = std::make_shared<af::Material>();
  auto* row = panel->AddComponent<af::HorizontalLayoutGroup>();
  row->spacing = v.buttonSpacing;
  row->childAlignment = af::TextAnchor::MiddleCenter;
  // The content is the panel itself, the object that carries the layout group, so buttons added
  // under it are spaced and centred by the row.
  manager->_ContentTransform = &panel->transform();

  // A sibling of the panel and not its child, so the lesson is neither moved with the panel nor
  // placed by its row. Being created later, it comes after the panel in the canvas.
  af::GameObject* lesson = scene.CreateGameObject("UI_Tutorial_Ultimate", canvasGo);
  af::RectTransform::Of(*lesson).Stretch();
  auto* tutorial = lesson->AddComponent<UI_Tutorial_Ultimate>();
  tutorial->_CG = lesson->AddComponent<af::CanvasGroup>();
  tutorial->_CG->alpha = 0.0f;
  // The lesson covers the whole canvas, so even while invisible it would take the touches meant
  // for the buttons if it blocked raycasts.
  tutorial->_CG->blocksRaycasts = false;
  af::GameObject* finger = scene.CreateGameObject("Finger", lesson);
  v.finger.ApplyTo(af::RectTransform::Of(*finger));
  auto* hand = finger->AddComponent<af::Image>();
  hand->sprite = af::Art::LoadSprite("ultimates/finger.svg", 100.0f, 0.5f);
  hand->preserveAspect = true;
  hand->raycastTarget = false;
  tutorial->Finger = &af::RectTransform::Of(*finger);

  // The weapon ultimate's bar sits over the slot strip.
  if (UI_Weapons* weapons = battle.weapons) {
    // The bar goes on the HUD canvas passed in, not on the ultimates' canvas, so it is sorted with
    // the rest of that interface.
    af::GameObject* bar = scene.CreateGameObject("DoubleGunPanel", &hudCanvas);
    v.doubleGunBar.ApplyTo(af::RectTransform::Of(*bar));
    auto* back = bar->AddComponent<af::Image>();
    back->sprite = af::Art::LoadSprite("ui/exp_bar_back.svg", 100.0f, 0.5f);
    back->raycastTarget = false;
    af::GameObject* fill = scene.CreateGameObject("Fill", bar);
    // The fill covers the whole back, and the filled image type shows a horizontal share of it.
    // Progress is thus a change of fill amount and the rectangle keeps its size.
    af::RectTransform::Of(*fill).Stretch();
    auto* image = fill->AddComponent<af::Image>();
    image->sprite = af::Art::LoadSprite("ultimates/bar_fill.svg", 100.0f, 0.5f);
    image->type = af::Image::Type::Filled;
    image->fillMethod = af::Image::FillMethod::Horizontal;
    image->raycastTarget = false;
    weapons->_doubleGunPanel = bar;
    weapons->_doubleGunFill = image;
    // Switched off once it is wired; the weapons component holds the pointer it needs to switch
    // the bar on.
    bar->SetActive(false);
  }

  // The character's effects.
  if (Character_Controller* ch = battle.character) {
    af::GameObject& body = ch->gameObject();
    // The flame and the hearts need the sprite rig to hold them. A character without one still
    // gets the hologram, the shield and the healing burst.
    if (auto* rig = body.GetComponent<Character_Sprites>()) {
      // Behind the character: it burns round it rather than over its face.
      rig->FX_Fire =
          Particles(scene, &body, "FX_Fire", v.flame, "ultimates/flame.svg", kCharacterOrder - 1);
      rig->FX_Hearts =
          Particles(scene, &body, "FX_Hearts", v.hearts, "ui/heart.svg", kCharacterOrder + 9);
    }
    auto* holo = body.AddComponent<HologramController>();
    holo->material = std::make_shared<af::Material>();
    // Sorting orders are offsets from the character's: flame -1, shield glow +6, hologram +7,
    // hearts and healing +9. Keep them relative, so the effects follow if the character's order
    // changes.
    holo->renderers.push_back(Overlay(scene, body, "Hologram", "ultimates/hologram.svg",
                                      v.hologramHeight, kCharacterOrder + 7));
    // Goes with the renderer pushed just before, so both lists hold their entry at the same index.
    // Another renderer needs its alpha pushed too.
    holo->fullAlpha.push_back(v.hologramAlpha);
    auto* shield = body.AddComponent<FX_Shield>();
    shield->material = std::make_shared<af::Material>();
    shield->glow = Overlay(scene, body, "FX_Shield", "ultimates/shield_glow.svg", v.shieldGlowSize,
                           kCharacterOrder + 6);
    // The component sits on an object of its own and its particles on a child called Burst, so the
    // burst's authored position is an offset from the character.
    af::GameObject* healGo = scene.CreateGameObject("FX_Lifesteal", &body);
    healGo->AddComponent<FX_Lifesteal>()->_particleSystem =
        Particles(scene, healGo, "Burst", v.heal, "ultimates/heal.svg", kCharacterOrder + 9);
  }
  // Made without a parent, unlike the character's effects, so it does not move with the body and
  // exists even when the battle has no character.
  af::GameObject* flashGo = scene.CreateGameObject("FX_Flash");
  flashGo->AddComponent<FX_Flash>()->_particleSystem =
      Particles(scene, flashGo, "Burst", v.flash, "ultimates/spark.svg", 4800);
  return manager;
}
