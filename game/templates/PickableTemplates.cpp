/*
 * Builds the chests, the rewards that fly out of them and the flash, with sizes from
 * pickables.json. BuildChest is shared by three registered templates and by BuildPlankReward,
 * which adds a chained chest to an existing plank and stores the callbacks that ready and open it.
 * Rewards are sprites under a PickableFly component. Values, textures and chest materials are
 * cached for the whole run, so chests with the same picture share one material.
 */
#include "game/templates/PickableTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Art.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/SceneValues.h"
#include "game/pickables/Pickable.h"
#include "game/pickables/PickableFlash.h"
#include "game/pickables/PickableFly.h"
#include "game/pickables/PickableMeshController.h"
#include "game/pickables/PlankReward.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/WorldTemplates.h"
#include "game/world/HP_Bar.h"
#include "game/world/Plank.h"
#include "game/world/RockGold.h"
#include "game/world/RockMeshes.h"

namespace {

// Draw orders: the secret chest under the rocks that hide it, the others over them; a plank's
// chest over its plank; rewards in flight over everything in the shaft.
constexpr int kChestOrder = 20;
// One step below the rocks, so an unbroken rock covers the chest.
constexpr int kSecretChestOrder = RockMeshes::kRockSortingOrder - 1;
// The order leaves room on both sides: chain links are drawn at 13 and the health bar starts at
// 16.
constexpr int kPlankChestOrder = 14;
// An item reward uses this order and the two above it; the flash uses the one below, so it stays
// behind the rewards.
constexpr int kRewardOrder = kBulletOrder + 4;
constexpr af::Color kBarColor{1.0f, 0.78f, 0.2f, 1.0f};

struct ChestValues {
  float width{}, radius{}, hpBarY{}, itemAxisY{};
  template <class V>
  void Fields(V& v) {
    v("width", width);
    v("radius", radius);
    v("hpBarY", hpBarY);
    v("itemAxisY", itemAxisY);
  }
};
struct PlankChestValues {
  float width{}, y{}, chainLinkHeight{};
  int chainLinks{};
  template <class V>
  void Fields(V& v) {
    v("width", width);
    v("y", y);
    v("chainLinks", chainLinks);
    v("chainLinkHeight", chainLinkHeight);
  }
};
struct RewardValues {
  float coin{}, gem{}, key{}, life{}, item{};
  template <class V>
  void Fields(V& v) {
    v("coin", coin);
    v("gem", gem);
    v("key", key);
    v("life", life);
    v("item", item);
  }
};
struct PickableValues {
  // The three chest kinds have the same fields but separate entries, so each can be tuned alone.
  // The plank's chest derives its measures from a width instead.
  ChestValues chest;
  ChestValues secretChest{};
  ChestValues bigChest{};
  PlankChestValues plankChest;
  RewardValues reward;
  float flashSize{};
  template <class V>
  void Fields(V& v) {
    v("chest", chest);
    v("secretChest", secretChest);
    v("bigChest", bigChest);
    v("plankChest", plankChest);
    v("reward", reward);
    v("flashSize", flashSize);
  }
};

const SceneFile<PickableValues> kPickableValuesFile("pickables.json");

// The file is read on the first call and kept, so later edits to it have no effect until the
// program restarts, even if the templates are registered again.
const PickableValues& Values() {
  static const PickableValues values = [] {
    PickableValues v;
    kPickableValuesFile.Read(v);
    return v;
  }();
  return values;
}

af::TexturePtr Texture(const std::string& art) {
  static std::map<std::string, af::TexturePtr> cache;
  // The reference points into the map, so storing the loaded texture through it fills the cache. A
  // null result is not remembered as loaded: the next request tries again.
  auto& t = cache[art];
  if (!t) t = af::Art::LoadSvg(af::Paths::AssetsPath() + "/art/" + art);
  return t;
}

// One material per picture: the rock shader, untinted, showing the whole picture.
af::MaterialPtr ChestMaterial(const std::string& art) {
  // The material is shared through the renderers, so changing a property on it would show on every
  // chest that uses this picture.
  static std::map<std::string, af::MaterialPtr> cache;
  auto& m = cache[art];
  if (!m) {
    m = std::make_shared<af::Material>("Rock");
    m->SetColor("_Color", af::Color{1.0f, 1.0f, 1.0f, 1.0f});
    m->SetTexture("_Texture", Texture(art));
  }
  return m;
}

// A sprite whose larger side is `size` scene units, centred on its parent.
af::SpriteRenderer* Picture(af::GameObject& parent, const char* name, const char* art, float size,
                            int order) {
  return WorldPicture(parent, name, art, size, order, PictureFit::longerSide, 1.0f);
}

// The root carries body, collider and logic, while the mesh hangs from Axis and can be animated
// without moving the collider. The order argument is the mesh's own: the glow goes one below it
// and the health bar starts two above. Returns the Pickable so that the caller can adjust it
// further.
Pickable* BuildChest(af::GameObject& root, const ChestValues& v, const char* closedArt,
                     const char* openArt, int order, bool glow) {
  af::Scene& s = root.scene();
  // On this layer the chest follows the enemies' collision rules: it meets the rocks and the
  // player's bullets, not the character.
  root.layer = kEnemyLayer;
  auto* chest = root.AddComponent<Pickable>();
  // A mask holds one bit per layer, hence the shift of the layer's number.
  chest->rockLayerMask = 1u << kRockLayer;
  chest->rb = root.AddComponent<af::Rigidbody>();
  // Kinematic at first, so gravity does not pull the chest until the body is released.
  chest->rb->SetKinematic(true);
  chest->rb->SetFreezeRotation(true);  // it drops upright, so it still reads as a chest
  chest->sphereCollider = root.AddComponent<af::SphereCollider>();
  chest->sphereCollider->radius = v.radius;
  if (glow) {
    chest->_Glow =
        &Picture(root, "Glow", "pickables/glow.svg", v.width * 1.9f, order - 1)->gameObject();
  }
  af::GameObject* axis = s.CreateGameObject("Axis", &root);
  chest->_axisTransform = &axis->transform();
  af::GameObject* meshObject = s.CreateGameObject("Mesh", axis);
  auto* renderer = meshObject->AddComponent<af::MeshRenderer>();
  renderer->mesh = af::Mesh::Grid(v.width, v.width);
  renderer->sortingOrder = order;
  // The closed picture comes with the shared material; the open one is only handed over as a
  // texture below, ready for the moment of opening.
  renderer->sharedMaterial = ChestMaterial(closedArt);
  auto* mesh = meshObject->AddComponent<PickableMeshController>();
  mesh->meshRenderer = renderer;
  mesh->rockMeshType = RockMeshType::enemy;  // not pooled: it goes with the chest
  chest->_meshController = mesh;
  chest->chestOopenedTexture = Texture(openArt);
  // A separate anchor for the chest's contents, beside Axis and not under it, so the mesh's
  // animation does not carry it along.
  af::GameObject* itemAxis = s.CreateGameObject("ItemAxis", &root);
  itemAxis->transform().localPosition = af::Vec3(0.0f, v.itemAxisY, 0.0f);
  chest->ItemAxis = &itemAxis->transform();
  chest->_HP_Bar = BuildHpBar(root, af::Vec3(0.0f, v.hpBarY, 0.0f), af::Vec2(v.width * 0.9f, 0.09f),
                              kBarColor, order + 2);
  return chest;
}

void BuildReward(af::GameObject& root, const char* art, float size) {
  root.AddComponent<PickableFly>();
  Picture(root, "Sprite", art, size, kRewardOrder);
}

// Plate, icon and tag take rising orders so that they stack correctly. For size 1 the icon is 0.9,
// and the tag is 0.55 with its centre 0.42 below the middle, across the plate's lower edge. The
// icon's picture here is a starting one; iconSize is stored so that a replacement can be fitted to
// the same space.
void BuildItemReward(af::GameObject& root, float size) {
  auto* fly = root.AddComponent<PickableFly>();
  fly->plate = Picture(root, "Plate", "backpack/item_bg_normal.svg", size, kRewardOrder);
  fly->icon = Picture(root, "Icon", "items/glock.svg", size * 0.9f, kRewardOrder + 1);
  fly->iconSize = size * 0.9f;
  af::SpriteRenderer* tag =
      Picture(root, "TagMax", "backpack/tag_max.svg", size * 0.55f, kRewardOrder + 2);
  tag->transform().localPosition = af::Vec3(0.0f, -size * 0.42f, 0.0f);
  fly->maxTag = &tag->gameObject();
  // Hidden until the reward turns out to need it.
  fly->maxTag->SetActive(false);
}

void BuildFlash(af::GameObject& root, float size) {
  auto* flash = root.AddComponent<PickableFlash>();
  flash->sprite = Picture(root, "Sprite", "pickables/flash.svg", size, kRewardOrder - 1);
}

}  // namespace

// Adds the chest and its chains as children of the plank and fills the plank's reward fields. The
// plank must outlive its callbacks, which keep a plain pointer to it; they are stored in the plank
// itself.
void BuildPlankReward(af::GameObject& plankObject, Plank& plank) {
  const PlankChestValues& v = Values().plankChest;
  af::Scene& s = plankObject.scene();
  af::GameObject* reward = s.CreateGameObject("Reward", &plankObject);
  reward->transform().localPosition = af::Vec3(0.0f, v.y, 0.0f);
  plank.rewardVisual = reward;
  af::GameObject* chestObject = s.CreateGameObject("RewardChest", reward);
  // Everything follows from the width: a chest 2 wide gets a radius of 0.9, a bar at 1.4 and an
  // item anchor at 0.4.
  ChestValues cv;
  cv.width = v.width;
  cv.radius = v.width * 0.45f;
  cv.hpBarY = v.width * 0.7f;
  cv.itemAxisY = v.width * 0.2f;
  plank.RewardPickable = BuildChest(*chestObject, cv, "world/chest.svg", "world/chest_open.svg",
                                    kPlankChestOrder, false);
  plank.RewardPickable->chained = true;
  Plank* owner = &plank;
  plank.readyReward = [owner] {
    // The chest is looked up again at call time, not captured, so a plank whose pointer has been
    // cleared is skipped.
    if (Pickable* chest = owner->RewardPickable) {
      // The chest is readied with an empty reward and one point of health; the real contents are
      // decided on opening.
      chest->pickableReward = PickableReward();
      chest->MaxHP = 1.0f;
      chest->Init_(1.0f);
    }
  };
  plank.openReward = [owner] {
    // Worked out at opening time, so it uses the plank's saveNum of that moment and not the one at
    // building.
    const PickableReward reward = PlankChestReward(owner->saveNum);
    if (Pickable* chest = owner->RewardPickable) {
      // The reward has to be in place before Death, which ends the chest with whatever it holds.
      chest->pickableReward = reward;
      chest->Death();
    }
  };
  // Two chains from the chest's sides down to the plank, each a straight run of links.
  const float linkH = v.chainLinkHeight;
  // At least one link is assumed, here and in the loop below, so a count of zero or less still
  // gives a chain of one.
  const float length = linkH * static_cast<float>(std::max(1, v.chainLinks));
  for (float side : {-1.0f, 1.0f}) {
    af::GameObject* chain = s.CreateGameObject("Chain", reward);
    chain->layer = RockGold::kBrokenLayer;  // flies off through the rocks when it snaps
    const af::Vec2 from(side * v.width * 0.42f, -v.width * 0.1f);
    // The sign mirrors the chain: both run downwards and outwards from the chest's sides.
    const af::Vec2 dir = glm::normalize(af::Vec2(side * 0.8f, -0.6f));
    // The object sits at the middle of the run, so a loose chain turns about its centre.
    const af::Vec2 mid = from + dir * (length * 0.5f);
    chain->transform().localPosition = af::Vec3(mid, 0.0f);
    // Radians become degrees, less 90 because the links are stacked along local y. On the right
    // side the direction is about -36.9 degrees, giving -126.9, which points local y outwards
    // along the chain.
    const float angle = std::atan2(dir.y, dir.x) * 57.29578f - 90.0f;
    chain->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, angle));
    auto* body = chain->AddComponent<af::Rigidbody>();
    // Holds the chain in place until it is released to fall.
    body->SetKinematic(true);
    for (int i = 0; i < std::max(1, v.chainLinks); ++i) {
      // Drawn a quarter larger than the spacing, so neighbouring links overlap and look joined.
      af::SpriteRenderer* link =
          Picture(*chain, "Link", "world/chain_link.svg", linkH * 1.25f, kPlankChestOrder - 1);
      // Centres are spread evenly about the middle, starting at the chest. Four links of 0.2 make
      // a length of 0.8, with centres at -0.3, -0.1, 0.1 and 0.3.
      link->transform().localPosition =
          af::Vec3(0.0f, -length * 0.5f + linkH * (static_cast<float>(i) + 0.5f), 0.0f);
      // Every other link is seen edge on.
      if (i % 2) link->transform().localScale.x *= 0.45f;
    }
    // The bodies are kept so the plank can reach both chains later, the left one first.
    plank.rewardChains.push_back(body);
  }
}

void RegisterPickableTemplates() {
  const PickableValues& v = Values();
  // Each builder holds its own copy of the values. The chest templates differ in measures,
  // pictures, draw order and glow; the secret one has no glow that could give it away.
  af::RegisterTemplate("Pickable", [v](af::GameObject& r) {
    BuildChest(r, v.chest, "world/chest.svg", "world/chest_open.svg", kChestOrder, true);
  });
  af::RegisterTemplate("PickableSecret", [v](af::GameObject& r) {
    BuildChest(r, v.secretChest, "world/chest.svg", "world/chest_open.svg", kSecretChestOrder,
               false);
  });
  af::RegisterTemplate("PickableBigChest", [v](af::GameObject& r) {
    BuildChest(r, v.bigChest, "world/big_chest.svg", "pickables/big_chest_open.svg", kChestOrder,
               true);
  });
  af::RegisterTemplate("Key",
                       [v](af::GameObject& r) { BuildReward(r, "ui/key.svg", v.reward.key); });
  af::RegisterTemplate("PickableCoin",
                       [v](af::GameObject& r) { BuildReward(r, "ui/coin.svg", v.reward.coin); });
  af::RegisterTemplate("PickableGem",
                       [v](af::GameObject& r) { BuildReward(r, "ui/gem.svg", v.reward.gem); });
  af::RegisterTemplate("PickableLife",
                       [v](af::GameObject& r) { BuildReward(r, "ui/heart.svg", v.reward.life); });
  af::RegisterTemplate("PickableItem",
                       [v](af::GameObject& r) { BuildItemReward(r, v.reward.item); });
  // The name comes from PickableFlash itself, so the code that spawns the flash and this
  // registration cannot drift apart.
  af::RegisterTemplate(PickableFlash::kTemplate,
                       [v](af::GameObject& r) { BuildFlash(r, v.flashSize); });
}
