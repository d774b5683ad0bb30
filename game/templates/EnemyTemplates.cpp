/*
 * Builds the snail, boar, egg, crab, snake and bosses, along with their shots, the boss key and
 * the danger sign. RegisterEnemyTemplates reads the tuning numbers from enemies.json once and
 * gives the builders that need them a copy, so sizes and speeds come from data while the object
 * trees are fixed in code. Builders share helpers for the kinematic body, the pictures and the hit
 * flash, and store pointers to the parts in the behaviour component. SetEnemyLayers then settles
 * what enemies and their shots may touch, relying on the layers the builders assign.
 */
#include "game/templates/EnemyTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweptMover.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/content/SceneValues.h"
#include "game/enemies/BossKey.h"
#include "game/enemies/DangerZone.h"
#include "game/enemies/EnemyBoar.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyCrab.h"
#include "game/enemies/EnemyEgg.h"
#include "game/enemies/EnemyFlash.h"
#include "game/enemies/EnemySnail.h"
#include "game/enemies/EnemySnake.h"
#include "game/enemies/EnemySnakeBody.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/WorldTemplates.h"
#include "game/world/HP_Bar.h"
#include "game/world/RockGold.h"

namespace {

// Draw orders: over the rocks and planks, under the character and the bullets.
constexpr int kEnemyOrder = 24;
// Two under the ordinary enemies at 24, so a boss stands behind them.
constexpr int kBossOrder = 22;
constexpr af::Color kBarColor{0.95f, 0.25f, 0.2f, 1.0f};

// The structs down to EnemyValues share one pattern: Fields hands a visitor the key and the
// member, so one list describes the data's layout. The key strings are the names used in the data,
// and renaming one breaks the match with the file. The empty braces start members at zero, so a
// value that is not filled in is zero and not garbage.
struct SnailValues {
  float height{}, speed{}, attackInterval{}, windUp{}, radius{};
  template <class V>
  void Fields(V& v) {
    v("height", height);
    v("speed", speed);
    v("attackInterval", attackInterval);
    v("windUp", windUp);
    v("radius", radius);
  }
};
struct BoarValues {
  float height{}, speed{}, radius{};
  template <class V>
  void Fields(V& v) {
    v("height", height);
    v("speed", speed);
    v("radius", radius);
  }
};
// Shared by the snail's and the boar's shots, which differ only in these numbers and in the
// component type.
struct ProjectileValues {
  float speed{}, size{};
  af::Color color{};
  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("size", size);
    v("color", color);
  }
};
struct EggValues {
  float height{}, radius{};
  int maxCrabs{};
  template <class V>
  void Fields(V& v) {
    v("height", height);
    v("radius", radius);
    v("maxCrabs", maxCrabs);
  }
};
struct CrabValues {
  float height{}, speed{}, damage{}, biteInterval{}, radius{};
  template <class V>
  void Fields(V& v) {
    v("height", height);
    v("speed", speed);
    v("damage", damage);
    v("biteInterval", biteInterval);
    v("radius", radius);
  }
};
// Serves three templates: the snake's root uses the first three values, the head and body parts
// the two heights.
struct SnakeValues {
  float damage{}, speed{}, bodyDistance{}, headHeight{}, segmentHeight{};
  template <class V>
  void Fields(V& v) {
    v("damage", damage);
    v("speed", speed);
    v("bodyDistance", bodyDistance);
    v("headHeight", headHeight);
    v("segmentHeight", segmentHeight);
  }
};
struct BossValues {
  float height{}, hpBarY{};
  template <class V>
  void Fields(V& v) {
    v("height", height);
    v("hpBarY", hpBarY);
  }
};
struct DangerValues {
  float width{};
  template <class V>
  void Fields(V& v) {
    v("width", width);
  }
};
// Mirrors the top level of the data. A new enemy kind needs a member here, a line in Fields and a
// template that uses it.
struct EnemyValues {
  SnailValues snail;
  BoarValues boar;
  ProjectileValues snailBullet, boarBullet;
  EggValues egg;
  CrabValues crab;
  SnakeValues snake;
  BossValues boss;
  DangerValues dangerZone;
  template <class V>
  void Fields(V& v) {
    v("snail", snail);
    v("boar", boar);
    v("snailBullet", snailBullet);
    v("boarBullet", boarBullet);
    v("egg", egg);
    v("crab", crab);
    v("snake", snake);
    v("boss", boss);
    v("dangerZone", dangerZone);
  }
};

const SceneFile<EnemyValues> kEnemyValuesFile("enemies.json");

// A picture of `height` scene units under `parent`, centred on `at`.
af::SpriteRenderer* Picture(af::GameObject& parent, const char* name, const char* art, float height,
                            int order, af::Vec3 at = af::Vec3(0.0f)) {
  return WorldPicture(parent, name, art, height, order, PictureFit::height, 2.0f, at);
}

// Puts the root on the enemy layer and gives it a body that code moves and physics does not push.
// `out` may be null; otherwise it receives the collider, so the caller can store it in its
// component.
af::Rigidbody* KinematicBody(af::GameObject& root, float radius, af::SphereCollider** out) {
  root.layer = kEnemyLayer;
  auto* rb = root.AddComponent<af::Rigidbody>();
  rb->SetKinematic(true);
  auto* sphere = root.AddComponent<af::SphereCollider>();
  sphere->radius = radius;
  if (out) *out = sphere;
  return rb;
}

// Capture runs as soon as the list is set, so a sprite's colour has to be final before this call.
// BuildBoar and BuildBoss colour their sprites first for that reason.
EnemyFlash* Flash(af::GameObject& root, std::vector<af::SpriteRenderer*> sprites) {
  auto* f = root.AddComponent<EnemyFlash>();
  f->sprites = std::move(sprites);
  f->Capture();
  return f;
}

// The root carries the physics, "Axis" the facing and "SnailObject" the picture. The mouth hangs
// from the axis, so it follows the turns, and not from the visual, which starts inactive.
void BuildSnail(af::GameObject& root, const SnailValues& v) {
  auto* snail = root.AddComponent<EnemySnail>();
  snail->speed = v.speed;
  snail->attackInterval = v.attackInterval;
  snail->windUp = v.windUp;
  snail->_rb = KinematicBody(root, v.radius, &snail->_sphereCollider);
  af::Scene& s = root.scene();
  af::GameObject* axis = s.CreateGameObject("Axis", &root);
  snail->_axisTransform = &axis->transform();
  af::GameObject* visual = s.CreateGameObject("SnailObject", axis);
  visual->transform().localPosition = af::Vec3(0.0f, -0.05f, 0.0f);
  snail->SnailObject = visual;
  auto* sr = Picture(*visual, "Sprite", "world/snail.svg", v.height, kEnemyOrder);
  // The picture is centred, so half its height less 0.3 puts its lower edge at -0.3 whatever the
  // height: a height of 0.8 gives a centre at 0.1.
  sr->transform().localPosition = af::Vec3(0.0f, v.height * 0.5f - 0.3f, 0.0f);
  // Only the picture is hidden at first; the root, its collider and the health bar are not
  // switched off with it.
  visual->SetActive(false);
  af::GameObject* mouth = s.CreateGameObject("Mouth", axis);
  mouth->transform().localPosition = af::Vec3(0.3f, 0.05f, 0.0f);
  snail->_mouthPoint = &mouth->transform();
  snail->_HP_Bar = BuildHpBar(root, af::Vec3(0.0f, 0.55f, 0.0f), af::Vec2(0.6f, 0.08f), kBarColor,
                              kEnemyOrder + 2);
  snail->flash = Flash(root, {sr});
}

// Same layout as the snail, plus a cannon that hangs from the root. Turning "Axis" therefore
// leaves the cannon alone, and it can aim on its own.
void BuildBoar(af::GameObject& root, const BoarValues& v) {
  auto* boar = root.AddComponent<EnemyBoar>();
  boar->speed = v.speed;
  boar->_rb = KinematicBody(root, v.radius, &boar->_sphereCollider);
  af::Scene& s = root.scene();
  af::GameObject* axis = s.CreateGameObject("Axis", &root);
  boar->_axisTransform = &axis->transform();
  af::GameObject* visual = s.CreateGameObject("BoarObject", axis);
  boar->BoarObject = visual;
  auto* sr = Picture(*visual, "Sprite", "world/boar.svg", v.height, kEnemyOrder);
  // As with the snail, the lower edge stays put when the height changes, here at -0.34.
  sr->transform().localPosition = af::Vec3(0.0f, v.height * 0.5f - 0.34f, 0.0f);
  visual->SetActive(false);
  // The cannon on its back: a barrel that points along its own x axis.
  af::GameObject* cannon = s.CreateGameObject("Cannon", &root);
  cannon->transform().localPosition = af::Vec3(0.0f, 0.28f, 0.0f);
  boar->Cannon = &cannon->transform();
  af::GameObject* barrel = s.CreateGameObject("Barrel", cannon);
  barrel->transform().localPosition = af::Vec3(0.2f, 0.0f, 0.0f);
  barrel->transform().localScale = af::Vec3(0.42f, 0.13f, 1.0f);
  auto* bsr = barrel->AddComponent<af::SpriteRenderer>();
  bsr->sprite = af::Art::LoadSprite("backpack/cell_overlay.svg", 256.0f, 0.25f);
  bsr->color = af::Color{0.22f, 0.2f, 0.24f, 1.0f};
  bsr->sortingOrder = kEnemyOrder + 1;
  // Dividing by the picture's own size makes the barrel 0.42 by 0.13 units whatever the art's
  // proportions. If the sprite is missing, the plain scale set above stays.
  if (bsr->sprite) {
    const af::Vec2 size = bsr->sprite->worldSize();
    barrel->transform().localScale = af::Vec3(0.42f / size.x, 0.13f / size.y, 1.0f);
  }
  af::GameObject* muzzle = s.CreateGameObject("ShootingPoint", cannon);
  // The barrel is centred on 0.2 and 0.42 long, so it ends at 0.41; shots and sparks start just
  // beyond that.
  muzzle->transform().localPosition = af::Vec3(0.44f, 0.0f, 0.0f);
  boar->_shootingPoint = &muzzle->transform();
  auto* ps = muzzle->AddComponent<af::ParticleSystem>();
  // No looping, no start on its own and a zero rate: the flash waits to be triggered by a shot.
  ps->main.loop = false;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = {0.1f, 0.2f};
  ps->main.startSpeed = {1.0f, 2.5f};
  ps->main.startSize = {0.06f, 0.14f};
  ps->main.startColor = af::Color{1.0f, 0.8f, 0.3f, 1.0f};
  ps->main.maxParticles = 16;
  ps->emission.rateOverTime = 0.0f;
  ps->sortingOrder = kEnemyOrder + 3;
  boar->FX_GunFire = ps;
  boar->_HP_Bar = BuildHpBar(root, af::Vec3(0.0f, 0.7f, 0.0f), af::Vec2(0.7f, 0.09f), kBarColor,
                             kEnemyOrder + 2);
  boar->flash = Flash(root, {sr, bsr});
}

// Unlike the player's bullets, one trigger on the root does all the work, moved by the swept
// mover. B must offer `mover`, `speed`, `_sphereCollider` and `_spriteRenderer`.
template <class B>
void BuildProjectile(af::GameObject& root, const ProjectileValues& v) {
  root.layer = kEnemyBulletLayer;
  auto* mover = root.AddComponent<af::SweptMover>();
  auto* sphere = root.AddComponent<af::SphereCollider>();
  // Slightly smaller than the picture: a size of 0.2 gives a radius of 0.09, so the trigger is
  // 0.18 across.
  sphere->radius = v.size * 0.45f;
  sphere->isTrigger = true;
  auto* bullet = root.AddComponent<B>();
  bullet->mover = mover;
  bullet->speed = v.speed;
  bullet->_sphereCollider = sphere;
  // 38, over the character at 30 but under the player's bullets at 40 and their trails at 39.
  auto* sr = Picture(root, "Sprite", "world/spit.svg", v.size, kBulletOrder - 2);
  sr->color = v.color;
  bullet->_spriteRenderer = sr;
}

// The egg sets up its body by hand, since it has no collider field for KinematicBody to fill. It
// is a fixed spawner with no speed of its own; `maxCrabs` limits its brood.
void BuildEgg(af::GameObject& root, const EggValues& v) {
  auto* egg = root.AddComponent<EnemyEgg>();
  root.layer = kEnemyLayer;
  egg->_rb = root.AddComponent<af::Rigidbody>();
  egg->_rb->SetKinematic(true);
  root.AddComponent<af::SphereCollider>()->radius = v.radius;
  // A mask holds one bit per layer, so the layer number must be shifted: layer 3 would give 8, not
  // 3.
  egg->rockLayerMask = 1u << kRockLayer;
  egg->maxCrabs = v.maxCrabs;
  auto* sr = Picture(root, "Sprite", "world/egg.svg", v.height, kEnemyOrder - 1);
  // The crack: a dark slit that opens before the first crab comes out.
  af::GameObject* crack = root.scene().CreateGameObject("Crack", &root);
  crack->transform().localPosition = af::Vec3(0.0f, 0.05f, 0.0f);
  // Scale zero hides the crack until it opens. The slit's height is divided by kCrackScale, so
  // when the crack reaches that scale the factor cancels and the slit is 0.42 * 0.5 = 0.21 high.
  // Changing kCrackScale alone thus leaves the final size as it is.
  crack->transform().localScale = af::Vec3(0.0f);
  // Full size at the crack's own scale, about half the egg's width wide.
  Picture(*crack, "Slit", "world/egg_crack.svg", 0.42f / EnemyEgg::kCrackScale * 0.5f, kEnemyOrder);
  egg->_crackTransform = &crack->transform();
  egg->_HP_Bar = BuildHpBar(root, af::Vec3(0.0f, 0.62f, 0.0f), af::Vec2(0.7f, 0.09f), kBarColor,
                            kEnemyOrder + 2);
  // Only the shell takes part in the flash; the slit is not in the list.
  egg->flash = Flash(root, {sr});
}

// Unlike the other enemies built with a body here, the crab is not made kinematic, so it does not
// go through KinematicBody.
void BuildCrab(af::GameObject& root, const CrabValues& v) {
  auto* crab = root.AddComponent<EnemyCrab>();
  crab->speed = v.speed;
  crab->damage = v.damage;
  crab->biteInterval = v.biteInterval;
  root.layer = kEnemyLayer;
  crab->_rb = root.AddComponent<af::Rigidbody>();
  // Without this, contacts could roll the round collider and tip the crab's picture and health bar
  // with it.
  crab->_rb->SetFreezeRotation(true);
  crab->_sphereCollider = root.AddComponent<af::SphereCollider>();
  crab->_sphereCollider->radius = v.radius;
  af::GameObject* axis = root.scene().CreateGameObject("Axis", &root);
  crab->_axisTransform = &axis->transform();
  af::GameObject* body = root.scene().CreateGameObject("Body", axis);
  crab->_bodyTransform = &body->transform();
  // The offset puts the picture's lower edge on the bottom of the collider: with a height of 0.6
  // and a radius of 0.2 the centre is at 0.1 and the edge at -0.2.
  auto* sr = Picture(*body, "Sprite", "world/crab.svg", v.height, kEnemyOrder + 1,
                     af::Vec3(0.0f, v.height * 0.5f - v.radius, 0.0f));
  // Drawn at +3 and not at +2 as for the snail, since the crab's picture is already one step
  // higher.
  crab->_HP_Bar = BuildHpBar(root, af::Vec3(0.0f, 0.42f, 0.0f), af::Vec2(0.45f, 0.07f), kBarColor,
                             kEnemyOrder + 3);
  crab->flash = Flash(root, {sr});
}

// The root holds only the behaviour and its numbers, with no body or picture. The visible parts
// are separate templates, made by BuildSnakePart.
void BuildSnake(af::GameObject& root, const SnakeValues& v) {
  auto* snake = root.AddComponent<EnemySnake>();
  snake->damage = v.damage;
  snake->speed = v.speed;
  snake->bodyDistance = v.bodyDistance;
}

// Builds both the head and a body link, which differ only in the flag, the height, the art and the
// draw order. Each part has its own collider, health bar and flash.
void BuildSnakePart(af::GameObject& root, bool head, const SnakeValues& v) {
  auto* part = root.AddComponent<EnemySnakeBody>();
  part->isHead = head;
  const float h = head ? v.headHeight : v.segmentHeight;
  // The radius follows the chosen height: a height of 0.5 gives 0.21, a circle a little smaller
  // than the picture.
  part->_rb = KinematicBody(root, h * 0.42f, &part->_sphereCollider);
  af::GameObject* axis = root.scene().CreateGameObject("Axis", &root);
  part->_axisTransform = &axis->transform();
  // Nested under "Axis" so that the sideways wiggle adds to the part's heading without either
  // overwriting the other.
  af::GameObject* wiggle = root.scene().CreateGameObject("Wiggle", axis);
  part->_axis2Transform = &wiggle->transform();
  // The head draws at 27, over the links at 24, so it stays on top where they overlap. The health
  // bars at 28 clear both.
  part->sprite =
      Picture(*wiggle, "Sprite", head ? "world/snake_head.svg" : "world/snake_segment.svg", h,
              kEnemyOrder + (head ? 3 : 0));
  part->_HP_Bar = BuildHpBar(root, af::Vec3(0.0f, h * 0.65f, 0.0f), af::Vec2(0.4f, 0.06f),
                             kBarColor, kEnemyOrder + 4);
  part->flash = Flash(root, {part->sprite});
}

// The boss component sits on the root, while the collider, picture, bar and text hang from
// "EnemyObject". The boss can thus be moved or hidden as one child while the root stays in place.
// `tint` is the only difference between the two bosses.
void BuildBoss(af::GameObject& root, const BossValues& v, af::Color tint) {
  auto* boss = root.AddComponent<EnemyBoss>();
  af::Scene& s = root.scene();
  af::GameObject* object = s.CreateGameObject("EnemyObject", &root);
  // The collider is on this child, so the layer goes here and not on the root.
  object->layer = kEnemyLayer;
  object->transform().localPosition = af::Vec3(2.0f, 0.0f, 0.0f);  // it stands at the right first
  boss->EnemyObject = object;
  auto* box = object->AddComponent<af::BoxCollider>();
  // With a height of 2 the box is 1.6 wide and 1.7 high, centred at 0.9, so it reaches from 0.05
  // to 1.75: a little inside the picture, which runs from 0 to 2.
  box->size = af::Vec3(v.height * 0.8f, v.height * 0.85f, 1.0f);
  box->center = af::Vec3(0.0f, v.height * 0.45f, 0.0f);
  // Links the object that carries the collider back to the boss component on the root.
  object->AddComponent<EnemyDamageReciever>()->enemyBoss = boss;
  af::GameObject* body = s.CreateGameObject("Body", object);
  boss->_bodyTransform = &body->transform();
  auto* sr = Picture(*body, "Sprite", "world/boss.svg", v.height, kBossOrder,
                     af::Vec3(0.0f, v.height * 0.5f, 0.0f));
  // White keeps the art's own colours; another tint is multiplied into them. It is set before
  // Flash captures the sprite.
  sr->color = tint;
  boss->_HP_Bar = BuildHpBar(*object, af::Vec3(0.0f, v.hpBarY, 0.0f), af::Vec2(1.8f, 0.16f),
                             kBarColor, kBossOrder + 2);
  af::GameObject* text = s.CreateGameObject("HP_Text", object);
  // Placed relative to the bar, so changing hpBarY moves both together.
  text->transform().localPosition = af::Vec3(0.0f, v.hpBarY + 0.3f, 0.0f);
  auto* label = text->AddComponent<af::TextMesh>();
  label->characterSize = 0.34f;
  label->bold = true;
  label->sortingOrder = kBossOrder + 4;
  boss->_HP_Text = label;
  boss->flash = Flash(root, {sr});
}

void BuildKey(af::GameObject& root) {
  root.AddComponent<BossKey>();
  Picture(root, "Sprite", "ui/key.svg", 0.7f, kBulletOrder + 2);
}

// The sign is a child, so its scale does not affect the root.
void BuildDangerZone(af::GameObject& root, const DangerValues& v) {
  auto* zone = root.AddComponent<DangerZone>();
  af::GameObject* go = root.scene().CreateGameObject("Sign", &root);
  auto* sr = go->AddComponent<af::SpriteRenderer>();
  sr->sprite = af::Art::LoadSprite("world/danger_zone.svg", 100.0f, 2.0f);
  sr->sortingOrder = kBulletOrder + 5;
  // Scales both axes by one factor, so the sign reaches the wanted width without distortion: a
  // width of 1.5 for a picture 3 units wide gives 0.5. A missing picture leaves the scale at 1.
  if (sr->sprite) {
    const float k = v.width / sr->sprite->worldSize().x;
    go->transform().localScale = af::Vec3(k, k, 1.0f);
  }
  zone->sign = sr;
}

}  // namespace

// `v` is local, so the lambdas capture it by value; a reference would dangle once this function
// returns. It also means that edited data has no effect on these templates until they are
// registered again.
void RegisterEnemyTemplates() {
  EnemyValues v;
  kEnemyValuesFile.Read(v);
  af::RegisterTemplate("EnemySnail", [v](af::GameObject& r) { BuildSnail(r, v.snail); });
  af::RegisterTemplate("EnemyBoar", [v](af::GameObject& r) { BuildBoar(r, v.boar); });
  af::RegisterTemplate("SnailBullet",
                       [v](af::GameObject& r) { BuildProjectile<SnailBullet>(r, v.snailBullet); });
  af::RegisterTemplate("BoarBullet",
                       [v](af::GameObject& r) { BuildProjectile<BoarBullet>(r, v.boarBullet); });
  af::RegisterTemplate("EnemyEgg", [v](af::GameObject& r) { BuildEgg(r, v.egg); });
  af::RegisterTemplate("EnemyCrab", [v](af::GameObject& r) { BuildCrab(r, v.crab); });
  af::RegisterTemplate("EnemySnake", [v](af::GameObject& r) { BuildSnake(r, v.snake); });
  af::RegisterTemplate("EnemySnakeHead",
                       [v](af::GameObject& r) { BuildSnakePart(r, true, v.snake); });
  af::RegisterTemplate("EnemySnakeBody",
                       [v](af::GameObject& r) { BuildSnakePart(r, false, v.snake); });
  // Both bosses use the same values, so a change to them alters the crab and the golem alike.
  af::RegisterTemplate("EnemyBoss_Crab", [v](af::GameObject& r) {
    BuildBoss(r, v.boss, af::Color{1.0f, 1.0f, 1.0f, 1.0f});
  });
  // The golem is the same brute in stone.
  af::RegisterTemplate("EnemyBoss_Golem", [v](af::GameObject& r) {
    BuildBoss(r, v.boss, af::Color{0.72f, 0.78f, 0.9f, 1.0f});
  });
  af::RegisterTemplate("BossKey", BuildKey);
  af::RegisterTemplate("DangerZone", [v](af::GameObject& r) { BuildDangerZone(r, v.dangerZone); });
}

void SetEnemyLayers() {
  using af::Physics;
  // Enemies pass through one another, which lets snake links and crowded crabs overlap. The bullet
  // layer is not in the list: a shot's body goes through an enemy, but its damage trigger can
  // still touch it. Rocks are left out as well.
  for (int other : {kCharacterLayer, kEnemyLayer, kBulletBodyLayer, RockGold::kBrokenLayer})
    Physics::IgnoreLayerCollision(kEnemyLayer, other);
  // The character layer is missing from this list, so an enemy shot can still reach the character
  // while it flies through rocks, enemies and other bullets.
  for (int other : {kRockLayer, kEnemyLayer, kEnemyBulletLayer, kBulletLayer, kBulletBodyLayer,
                    RockGold::kBrokenLayer})
    Physics::IgnoreLayerCollision(kEnemyBulletLayer, other);
}
