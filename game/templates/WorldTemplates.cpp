/*
 * Builds the level's objects in code: rocks, their meshes, shaft chunks, planks with debris, depth
 * signs and the rock burst. RegisterWorldTemplates registers the shaders and binds the builders to
 * names; each builder later receives an empty root, adds components and wires them to each other
 * through public fields. WorldPicture and BuildHpBar are shared helpers that other templates can
 * call too. The sprite pixel, the plank material and the ore counters are function-local statics,
 * made on first use and then shared by the objects that need them.
 */
#include "game/templates/WorldTemplates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Art.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/enemies/PlankEnemies.h"
#include "game/progression/ExpManager.h"
#include "game/templates/PickableTemplates.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/world/HP_Bar.h"
#include "game/world/LevelItem.h"
#include "game/world/Meters.h"
#include "game/world/OreCounters.h"
#include "game/world/Plank.h"
#include "game/world/PlankParticle.h"
#include "game/world/Rock.h"
#include "game/world/RockChunk.h"
#include "game/world/RockGold.h"
#include "game/world/RockMeshController.h"
#include "game/world/RockMeshes.h"
#include "game/world/WorldShaders.h"

namespace {

// Sizes in scene units at scale 1, for a grid spacing of about 0.5.
constexpr float kRockRadius = RockMeshes::kRockRadius;
constexpr float kPlankWidth = 6.0f;
constexpr float kPlankThickness = 0.35f;
constexpr int kRockSortingOrder = RockMeshes::kRockSortingOrder;
// Reference order for the plank: its debris shares it, the hit-point bar takes the next three, and
// the depth sign and its text take one and two above it.
constexpr int kPlankSortingOrder = 12;

// A single pixel at one pixel per unit gives a sprite one unit square, so an object's scale is its
// size in scene units. The pivot is in the middle of the left edge, so scaling in x grows or
// shrinks it from the left.
const af::SpritePtr& WhitePixel() {
  static const af::SpritePtr sprite = [] {
    auto tex = std::make_shared<af::Texture>(1, 1, af::FilterMode::Point);
    tex->SetPixel(0, 0, af::Color{});
    return af::Sprite::Create(tex, nullptr, {0.0f, 0.5f}, 1.0f);
  }();
  return sprite;
}

// Takes the rock by reference so plain and gold rocks share the same body: the caller adds the
// component it wants and passes it in. The mesh axis is an empty child, with no mesh attached
// here.
void BuildRock(af::GameObject& root, Rock& rock) {
  root.layer = kRockLayer;
  auto* collider = root.AddComponent<af::SphereCollider>();
  collider->radius = kRockRadius;
  rock._meshAxis = &root.scene().CreateGameObject("MeshAxis", &root)->transform();
}

// The renderer gets a mesh at once, so it has something valid to draw before a rock chooses
// another variant.
void BuildMesh(af::GameObject& root) {
  auto* renderer = root.AddComponent<af::MeshRenderer>();
  renderer->mesh = RockMeshes::Variant(RockMeshType::rock, 0);  // each rock dresses its own
  renderer->sortingOrder = kRockSortingOrder;
  auto* mesh = root.AddComponent<RockMeshController>();
  mesh->meshRenderer = renderer;
}

// The chunk's contents hang under a child axis rather than the root.
void BuildChunk(af::GameObject& root) {
  auto* chunk = root.AddComponent<RockChunk>();
  chunk->axis = root.scene().CreateGameObject("Axis", &root);
}

}  // namespace

// Scales the child uniformly so the chosen side measures `size`. A sprite 2 units wide and 1 high
// drawn at size 0.5 gets a scale of 0.5 by height, or 0.25 by its longer side. If the art fails to
// load, the renderer is still returned and the scale is left alone.
af::SpriteRenderer* WorldPicture(af::GameObject& parent, const char* name, const char* art,
                                 float size, int order, PictureFit fit, float sharpness,
                                 af::Vec3 at) {
  af::GameObject* go = parent.scene().CreateGameObject(name, &parent);
  go->transform().localPosition = at;
  auto* sr = go->AddComponent<af::SpriteRenderer>();
  sr->sprite = af::Art::LoadSprite(art, 100.0f, sharpness);
  sr->sortingOrder = order;
  if (sr->sprite) {
    const af::Vec2 s = sr->sprite->worldSize();
    // The floor on the longer side keeps an empty sprite from causing a division by zero.
    const float across = fit == PictureFit::height ? s.y : std::max({s.x, s.y, 1e-4f});
    const float k = size / across;
    go->transform().localScale = af::Vec3(k, k, 1.0f);
  }
  return sr;
}

HP_Bar* BuildHpBar(af::GameObject& parent, af::Vec3 at, af::Vec2 size, af::Color color,
                   int sortingOrder) {
  af::Scene& scene = parent.scene();
  af::GameObject* barObject = scene.CreateGameObject("HP_Bar", &parent);
  barObject->transform().localPosition = at;
  auto* bar = barObject->AddComponent<HP_Bar>();
  bar->axis = scene.CreateGameObject("Axis", barObject);
  // The fills start at their left edge, so the axis moves half a width left to centre the bar. For
  // a size of 1.6 by 0.12 the axis is at x = -0.8, and a fill at scale 1 covers -0.8 to 0.8; at x
  // scale 0.5 it would cover -0.8 to 0.
  bar->axis->transform().localPosition = af::Vec3(-size.x * 0.5f, 0.0f, 0.0f);
  bar->axis->transform().localScale = af::Vec3(size.x, size.y, 1.0f);
  // Each fill is a child of the axis and inherits the bar's size, so a local x scale is a plain
  // fraction of the full width.
  auto fill = [&](const char* name, const af::Color& c, int order) {
    af::GameObject* go = scene.CreateGameObject(name, bar->axis);
    auto* sr = go->AddComponent<af::SpriteRenderer>();
    sr->sprite = WhitePixel();
    sr->color = c;
    sr->sortingOrder = order;
    return &go->transform();
  };
  // The background is never resized, so its transform is not kept. The orders put the value over
  // the delayed trail and both over the background.
  fill("Back", af::Color{0.1f, 0.08f, 0.08f, 0.8f}, sortingOrder + 1);
  bar->delay = fill("Delay", af::Color{1.0f, 0.85f, 0.4f, 1.0f}, sortingOrder + 2);
  bar->value = fill("Value", color, sortingOrder + 3);
  // Only the axis is switched off. The object with HP_Bar stays active, so the component can still
  // be reached and can switch the axis on.
  bar->axis->SetActive(false);
  return bar;
}

namespace {

// Puts the collider and the logic on the root and the visible mesh on a child. The plank uses the
// rock layer, so it collides by the same layer rules as rocks.
void BuildPlank(af::GameObject& root) {
  root.layer = kRockLayer;
  auto* plank = root.AddComponent<Plank>();
  // Handed over as a function, so the plank code need not know the enemy code.
  plank->releaseEnemies = ReleasePlankEnemies;
  auto* box = root.AddComponent<af::BoxCollider>();
  box->size = af::Vec3(kPlankWidth, kPlankThickness, 1.0f);
  plank->_boxCollider = box;

  af::GameObject* meshObject = root.scene().CreateGameObject("Mesh", &root);
  auto* renderer = meshObject->AddComponent<af::MeshRenderer>();
  renderer->mesh = af::Mesh::Grid(kPlankWidth, kPlankThickness);
  renderer->sortingOrder = kPlankSortingOrder;
  // Made with the first plank and reused by later ones, so the SVG is loaded only once. A change
  // to this material shows on every plank that uses it.
  static const af::MaterialPtr material = [] {
    auto m = std::make_shared<af::Material>("Rock");
    m->SetColor("_Color", af::Color{0.78f, 0.55f, 0.33f, 1.0f});
    m->SetTexture("_Texture", af::Art::LoadSvg(af::Paths::AssetsPath() + "/art/world/plank.svg"));
    return m;
  }();
  renderer->sharedMaterial = material;
  auto* mesh = meshObject->AddComponent<RockMeshController>();
  mesh->meshRenderer = renderer;
  mesh->rockMeshType = RockMeshType::enemy;  // not pooled: it goes with the plank
  plank->_rockMeshController = mesh;
  // A bar of two fills above the plank and its chest, hidden until the plank is hurt.
  plank->_HP_Bar = BuildHpBar(root, af::Vec3(0.0f, 1.05f, 0.0f), af::Vec2(1.6f, 0.12f),
                              af::Color{0.9f, 0.2f, 0.2f, 1.0f}, kPlankSortingOrder);

  // Debris: pieces along the plank that fly off when it breaks. Like broken gold they pass
  // through rock and bounce off the walls.
  af::GameObject* particles = root.scene().CreateGameObject("Particles", &root);
  const af::SpritePtr splinter = af::Art::LoadSprite("world/plank_splinter.svg", 100.0f, 2.0f);
  constexpr int kPieces = 8;
  // The pieces sit at the centres of eight equal slices of 0.75 units: the first at -3 + 6 * 0.5 /
  // 8 = -2.625, the last at 2.625.
  for (int i = 0; i < kPieces; ++i) {
    af::GameObject* piece = root.scene().CreateGameObject("Piece", particles);
    piece->layer = RockGold::kBrokenLayer;
    const float x = -kPlankWidth * 0.5f + kPlankWidth * (i + 0.5f) / kPieces;
    // Even pieces sit 0.04 low and odd ones 0.04 high, while the tilt cycles through -12, 0 and 12
    // degrees, so the row looks broken rather than ruled.
    piece->transform().localPosition = af::Vec3(x, (i % 2) * 0.08f - 0.04f, 0.0f);
    piece->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, (i % 3 - 1) * 12.0f));
    auto* sr = piece->AddComponent<af::SpriteRenderer>();
    sr->sprite = splinter;
    sr->sortingOrder = kPlankSortingOrder;
    if (splinter) {
      // Makes each splinter 0.8 units wide, slightly more than the 0.75 between centres, so
      // neighbours overlap and leave no gaps.
      const float k = 0.8f / splinter->worldSize().x;
      piece->transform().localScale = af::Vec3(k, k, 1.0f);
    }
    piece->AddComponent<af::BoxCollider>()->size = af::Vec3(1.28f, 0.48f, 1.0f);
    auto* rb = piece->AddComponent<af::Rigidbody>();
    piece->AddComponent<PlankParticle>()->_rb = rb;
  }
  // One switch on the parent holds back all the pieces, bodies included, until the debris is
  // wanted.
  particles->SetActive(false);
  plank->Particles = particles;
  // Comes last, when the plank's own fields are already wired.
  BuildPlankReward(root, *plank);
}

// A sign with the depth written on it; the player's record depth in gold.
void BuildMeters(af::GameObject& root, af::Color textColor) {
  af::GameObject* sign = root.scene().CreateGameObject("Sign", &root);
  auto* sr = sign->AddComponent<af::SpriteRenderer>();
  sr->sprite = af::Art::LoadSprite("world/depth_marker.svg", 100.0f, 2.0f);
  sr->sortingOrder = kPlankSortingOrder + 1;
  if (sr->sprite) {
    // Fits the sign to 1.1 units across whatever the size of its artwork.
    const float k = 1.1f / sr->sprite->worldSize().x;
    sign->transform().localScale = af::Vec3(k, k, 1.0f);
  }
  af::GameObject* text = root.scene().CreateGameObject("Text", &root);
  auto* label = text->AddComponent<af::TextMesh>();
  label->characterSize = 0.22f;
  label->bold = true;
  label->sortingOrder = kPlankSortingOrder + 2;
  label->color = textColor;
  // No text is written here; the Meters component receives the label to fill in.
  root.AddComponent<Meters>()->meterText = label;
}

void BuildRockExplosion(af::GameObject& root) {
  auto* ps = root.AddComponent<af::ParticleSystem>();
  ps->main.duration = 0.5f;
  ps->main.loop = false;
  ps->main.playOnAwake = false;  // the rock sets the colour, then plays it
  ps->main.startLifetime = {0.3f, 0.6f};
  ps->main.startSpeed = {1.5f, 3.5f};
  ps->main.startSize = {0.08f, 0.18f};
  ps->main.gravityModifier = 0.6f;
  ps->main.maxParticles = 24;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.burstCount = 12;
  ps->shape.radius = 0.15f;
  ps->sortingOrder = kRockSortingOrder + 5;
  // The countdown starts when the object is built, not when it is played. Emission lasts 0.5
  // seconds and a particle at most 0.6, so 1.5 leaves about 0.4 to spare if play follows at once.
  af::Destroy(&root, 1.5f);
}

// The experience bar and the coin pigs, looked up as each ore needs them.
const OreCounters& OreCountersOfTheLevel() {
  // One set of callbacks serves every gold rock. They look the managers up at each call instead of
  // keeping pointers, so they still work after a manager is replaced. With no manager, the point
  // is null and the amounts are dropped.
  static const OreCounters counters{[] {
                                      ExpManager* exp = ExpManager::Instance();
                                      return exp ? exp->Point : nullptr;
                                    },
                                    [](float amount) {
                                      if (ExpManager* exp = ExpManager::Instance())
                                        exp->AddExpAir(amount);
                                    },
                                    [](float amount) {
                                      if (ExpManager* exp = ExpManager::Instance())
                                        exp->AddExp(amount);
                                    },
                                    [](int amount) {
                                      if (UI_Pigs* pigs = UI_Pigs::Instance())
                                        pigs->AddCoin(amount);
                                    }};
  return counters;
}

}  // namespace

void RegisterWorldTemplates() {
  RegisterWorldShaders();
  af::RegisterTemplate("Rock",
                       [](af::GameObject& root) { BuildRock(root, *root.AddComponent<Rock>()); });
  af::RegisterTemplate("RockGold", [](af::GameObject& root) {
    auto* rock = root.AddComponent<RockGold>();
    // The address stays valid because the counters are a static that lives until the program ends.
    rock->counters = &OreCountersOfTheLevel();
    rock->oreType = OreType::gold;
    BuildRock(root, *rock);
  });
  af::RegisterTemplate("RockMeshController", BuildMesh);
  af::RegisterTemplate("RockChunk", BuildChunk);
  af::RegisterTemplate("Plank", BuildPlank);
  af::RegisterTemplate("FX_RockExplosion", BuildRockExplosion);
  af::RegisterTemplate("Meters", [](af::GameObject& r) { BuildMeters(r, af::Color{1, 1, 1, 1}); });
  af::RegisterTemplate("MetersRecord", [](af::GameObject& r) {
    BuildMeters(r, af::Color{1.0f, 0.84f, 0.3f, 1.0f});
  });
  af::RegisterTemplate("LevelItem", [](af::GameObject& root) { root.AddComponent<LevelItem>(); });
}
