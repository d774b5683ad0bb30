/*
 * Turns a ring of daggers around its controller and throws one at each living enemy that comes on
 * screen. DaggerController::Init builds the ring, PopIn grows it and then allows throwing, and
 * Update picks the targets. A thrown dagger leaves the ring and steers itself in Flight until it
 * hits or loses its target, then ends in Fade. enemyList holds the units already thrown at, so
 * that a second dagger is not spent on them before the first has landed.
 */
#include "game/upgrades/Dagger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "game/combat/Aim_Controller.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/feedback/AudioManager.h"
#include "game/persistence/LevelStatsData.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/world/Unit.h"

namespace {

constexpr float kRadToDeg = 57.2957795f;

const PM_Info* Catalog() {
  const PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}

// Whether a point lies on the screen the main camera shows.
bool OnScreen(af::Vec3 p) {
  const af::Camera* cam = af::Camera::main();
  // Without a camera nothing is ruled out, so daggers can still be thrown.
  if (!cam) return true;
  const af::Vec3 c = cam->transform().position();
  const float halfH = cam->orthographicSize;
  const float halfW = halfH * cam->aspect();
  return std::abs(p.x - c.x) <= halfW && std::abs(p.y - c.y) <= halfH;
}

}  // namespace

// An item brings level + 1 daggers, and dividing by that number makes the whole set worth 300 *
// 2^level before bonuses. At level 2 each dagger does 4 / 3 * 300 = 400, and the three together
// 1200.
float Dagger::DamageFor(int level) {
  const auto& s = UpgradeHits::Stats();
  return std::pow(2.0f, static_cast<float>(level)) / static_cast<float>(level + 1) * 300.0f *
         (1.0f + s.bonusDaggerDamage + s.daggerDamage);
}

void Dagger::Init(DaggerController* controller, int level) {
  daggerController = controller;
  damage = DamageFor(level);
  if (spriteRenderer) spriteRenderer->color = UpgradeHits::LevelTint(level);
}

void Dagger::Face(float k) {
  if (glm::length(direction) < 1e-5f) return;
  const float want = std::atan2(direction.y, direction.x) * kRadToDeg;
  const float now = transform().eulerAngles().z;
  // Takes the shorter way round, between -180 and 180. From 350 to 10 degrees: 10 - 350 + 540 =
  // 200, less 180 is a turn of +20 instead of -340.
  float d = std::fmod(want - now + 540.0f, 360.0f) - 180.0f;
  transform().SetEulerAngles(af::Vec3(0.0f, 0.0f, now + d * k));
}

void Dagger::Throw(Unit* target) {
  AudioManager::PlayClip(AudioType::whoosh, 1.0f);
  // The controller destroys the pivot right after this call, so the dagger must have left it by
  // then.
  transform().SetParent(nullptr, true);
  const af::Vec3 to =
      target ? target->transform().position() - transform().position() : af::Vec3(0.0f);
  const float len = glm::length(to);
  direction = len < 0.00001f ? af::Vec3(0.0f) : to / len;
  StartRoutine(Flight(af::Ref<Unit>(target)));
}

af::Routine Dagger::Flight(af::Ref<Unit> target) {
  for (;;) {
    Unit* u = target.get();
    // The target can die or vanish between frames. The dagger then fades out along its last
    // direction.
    if (!u || u->isDead()) break;
    const af::Vec3 to = u->transform().position() - transform().position();
    const float len = glm::length(to);
    if (len > 0.00001f) direction = to / len;
    transform().SetPosition(transform().position() + direction * af::Time::deltaTime() * speed);
    // The share of the turn made this frame: half of it at 60 frames a second, all of it at 30 or
    // fewer.
    Face(std::clamp(af::Time::deltaTime() * 30.0f, 0.0f, 1.0f));
    if (glm::distance(u->transform().position(), transform().position()) < kHitDistance) {
      UpgradeHits::Hit(ItemID::dagger, *u, damage, transform().position(), true);
      // Off the list, a unit that survived the hit can draw another dagger.
      if (DaggerController* c = daggerController.get()) c->RemoveEnemy(u);
      AudioManager::PlayClip(AudioType::crabBulletHit, 1.0f);
      break;
    }
    co_await af::NextFrame();
  }
  co_await Fade();
}

af::Routine Dagger::Fade() {
  af::Progress p{0.1f};
  const af::Vec3 scale = transform().localScale;
  while (!p.done()) {
    p.Step(af::Time::deltaTime());
    transform().SetPosition(transform().position() + direction * af::Time::deltaTime() * speed);
    transform().localScale = scale * (1.0f - p.t);
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
}

void DaggerController::Init(const std::vector<int>& daggerInfos) {
  enemyList.clear();
  daggerAxises.clear();
  daggers.clear();
  canThrow = false;
  int n = 0;
  for (int level : daggerInfos) n += level + 1;
  const PM_Info* c = Catalog();
  af::Scene& scene = gameObject().scene();
  int made = 0;
  for (int level : daggerInfos)
    for (int k = 0; k <= level; ++k) {
      af::GameObject* pivot = scene.CreateGameObject("DaggerAxis", &gameObject());
      daggerAxises.push_back(pivot);
      af::GameObject* go = c && !c->daggerPrefab().empty()
                               ? af::Instantiate(c->daggerPrefab().name, &pivot->transform())
                               : nullptr;
      // Spreads the pivots evenly over the circle. Levels 0 and 2 give 1 + 3 = 4 daggers, at 0,
      // 90, 180 and 270 degrees.
      pivot->transform().SetLocalEulerAngles(
          af::Vec3(0.0f, 0.0f, static_cast<float>(made) * 360.0f / static_cast<float>(n)));
      ++made;
      Dagger* d = go ? go->GetComponent<Dagger>() : nullptr;
      if (!d) continue;
      go->transform().localPosition = af::Vec3(0.0f, 1.0f, 0.0f);
      d->Init(this, level);
      daggers.push_back(d);
    }
  StartRoutine(PopIn());
}

af::Routine DaggerController::PopIn() {
  transform().localScale = af::Vec3(0.0f);
  co_await af::Animate(0.3f, [this](float t) { transform().localScale = af::Vec3(t); });
  canThrow = !removed_;
}

bool DaggerController::Targets(const Unit* unit) const {
  return std::any_of(enemyList.begin(), enemyList.end(),
                     [unit](const af::Ref<Unit>& r) { return r.get() == unit; });
}

void DaggerController::Update() {
  // The angle comes straight from the game time, not from added steps, so it gathers no error.
  transform().SetLocalEulerAngles(
      af::Vec3(0.0f, 0.0f, static_cast<float>(af::Time::time()) * -10.0f * speed));
  if (!canThrow) return;
  std::erase_if(enemyList, [](const af::Ref<Unit>& r) { return !r; });
  for (Unit* u : Aim_Controller::LivingEnemies()) {
    if (Targets(u) || !OnScreen(u->transform().position())) continue;
    enemyList.emplace_back(u);
    Throw(u);
  }
}

void DaggerController::Throw(Unit* target) {
  if (daggers.empty()) return;
  Dagger* d = daggers.front();
  daggers.erase(daggers.begin());
  // Read before the throw, which detaches the dagger and would leave no parent to find.
  af::GameObject* pivot =
      d->transform().parent() ? &d->transform().parent()->gameObject() : nullptr;
  d->Throw(target);
  if (pivot) {
    std::erase(daggerAxises, pivot);
    af::Destroy(pivot);
  }
}

void DaggerController::RemoveEnemy(Unit* unit) {
  std::erase_if(enemyList, [unit](const af::Ref<Unit>& r) { return !r || r.get() == unit; });
}

void DaggerController::Remove() {
  if (removed_) return;
  removed_ = true;
  canThrow = false;
  // Stops a PopIn still under way, which would otherwise fight ShrinkAway over the scale.
  StopAllRoutines();
  StartRoutine(UpgradeHits::ShrinkAway(gameObject(), 0.3f));
}
