/*
 * Keeps the aim point moving and turns the character's rig towards it. Each frame Update advances
 * the automatic aim first, then lets a held pointer overwrite the point, then poses the rig from
 * the result. The automatic aim draws on two registries of enemies and chests, drops dead or
 * inactive units, narrows the rest by search box and by rock cover or distance, and eases the
 * point to the winner. The registries belong to no instance, so units can register before a
 * controller exists.
 */
#include "game/combat/Aim_Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/Character_Sprites.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/world/Plank.h"
#include "game/world/PlankEnemy.h"
#include "game/world/Unit.h"

namespace {

// A function-local static is built on first use, so registering does not depend on the start-up
// order of other files.
std::vector<af::Ref<Unit>>& Enemies() {
  static std::vector<af::Ref<Unit>> list;
  return list;
}
std::vector<af::Ref<Unit>>& Chests() {
  static std::vector<af::Ref<Unit>> list;
  return list;
}
// Clears expired references first, so the list does not grow with destroyed units. A null unit
// adds nothing, and registering the same unit twice keeps one entry.
void Add(std::vector<af::Ref<Unit>>& list, Unit* u) {
  std::erase_if(list, [](const af::Ref<Unit>& r) { return !r; });
  if (u && std::find(list.begin(), list.end(), u) == list.end()) list.emplace_back(u);
}
void Remove(std::vector<af::Ref<Unit>>& list, Unit* u) {
  std::erase_if(list, [u](const af::Ref<Unit>& r) { return !r || r.get() == u; });
}
// The result holds raw pointers that do not keep the units alive, so take a new list for each pass
// instead of storing it across frames.
std::vector<Unit*> Alive(const std::vector<af::Ref<Unit>>& list) {
  std::vector<Unit*> out;
  for (const auto& r : list)
    if (Unit* u = r.get(); u && !u->isDead() && u->gameObject().activeInHierarchy())
      out.push_back(u);
  return out;
}

af::Vec3 CharacterPosition() {
  const Character_Controller* ch = Character_Controller::Instance();
  return ch ? ch->transform().position() : af::Vec3(0.0f);
}

}  // namespace

void Aim_Controller::RegisterEnemy(Unit* unit) {
  Add(Enemies(), unit);
}
void Aim_Controller::UnregisterEnemy(Unit* unit) {
  Remove(Enemies(), unit);
}
void Aim_Controller::RegisterChest(Unit* unit) {
  Add(Chests(), unit);
}
void Aim_Controller::UnregisterChest(Unit* unit) {
  Remove(Chests(), unit);
}
std::vector<Unit*> Aim_Controller::LivingEnemies() {
  return Alive(Enemies());
}
std::vector<Unit*> Aim_Controller::LivingChests() {
  return Alive(Chests());
}

void Aim_Controller::PoseRig() {
  Character_Sprites* rig = Character_Sprites::Instance();
  if (!rig || !FingerPoint) return;
  const af::Vec3 c = CharacterPosition(), f = FingerPoint->position();
  // The hands turn inside the body, and the body tilts as it swings on the chain: the pose
  // takes the aim in the body's own frame, so the guns point at the aim point at any swing.
  af::Vec3 d = f - c;
  if (const Character_Controller* ch = Character_Controller::Instance()) {
    // Rotating by the negative tilt moves the aim into the body's frame. With the body tilted 90
    // degrees counter-clockwise, a world aim of (1, 0) becomes (0, -1): what lies to the right in
    // the world is straight down for the body.
    const float tilt = glm::radians(ch->transform().eulerAngles().z);
    const float cs = std::cos(-tilt), sn = std::sin(-tilt);
    d = af::Vec3(d.x * cs - d.y * sn, d.x * sn + d.y * cs, 0.0f);
  }
  const float hour = GetHour({c.x, c.y}, {c.x + d.x, c.y + d.y});
  GetHour({c.x, c.y}, {f.x, f.y});  // `direction` stays the aim's direction in the world
  rig->UpdateRotation(hour);
}

void Aim_Controller::Init() {
  PoseRig();
  afkTimer = 4.0f;
  mouseIsDown = true;
  if (af::Input::GetMouseButton(0)) {
    afk = true;
  } else {
    // With no button held, mouseIsDown is still true, so the first running Update of the battle
    // takes it for a release and starts the idle count from zero.
    afk = false;
    afkTimer = 0.0f;
  }
}

void Aim_Controller::OnTouchDown() {
  afk = false;
  mouseIsDown = true;
  // Clearing afk only freezes the timer. AfkTimerCount tests the timer alone, so without this
  // reset the automatic aim would go on pulling the point during the touch.
  afkTimer = 0.0f;
}

// Besides returning the hour it overwrites `direction`, so the last call decides what other code
// reads there. For a tip to the right, the angle is 90, negated to -90, wrapped to 270, and 1 -
// 270 / 360 gives 0.25. Straight up gives 1, not 0, and so do two points that coincide.
float Aim_Controller::GetHour(af::Vec2 axis, af::Vec2 tip) {
  af::Vec2 d = tip - axis;
  const float len = glm::length(d);
  d = len > 0.00001f ? d / len : af::Vec2(0.0f);
  direction = d;
  float a = 0.0f;
  if (glm::length(d) > 0.0f) {
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    const float c = std::clamp(glm::dot(af::Vec2(0.0f, 1.0f), d), -1.0f, 1.0f);
    a = std::acos(c) * 57.29578f;
    if (d.x > 0.0f) a = -a;  // counter-clockwise positive
  }
  if (a < 0.0f) a += 360.0f;
  return 1.0f - a / 360.0f;
}

namespace {
// Flattens the axis to the play plane. A missing transform, or an axis pointing along z, gives a
// zero vector instead of a division by zero.
af::Vec3 RightOf(const af::Transform* t) {
  if (!t) return af::Vec3(0.0f);
  af::Vec3 r = t->right();
  r.z = 0.0f;
  const float len = glm::length(r);
  return len > 0.00001f ? r / len : af::Vec3(0.0f);
}
}  // namespace

af::Vec3 Aim_Controller::GetDirectionR() const {
  const Character_Controller* ch = Character_Controller::Instance();
  return RightOf(ch ? ch->WeaponAxis_R : nullptr);
}
af::Vec3 Aim_Controller::GetDirectionL() const {
  const Character_Controller* ch = Character_Controller::Instance();
  return RightOf(ch ? ch->WeaponAxis_L : nullptr);
}

// Tests the unit's position, not its collider, against an upright box in x and y; rotation and
// scale of the box are not applied. Without a box every unit passes.
std::vector<Unit*> Aim_Controller::Inside(const std::vector<Unit*>& units,
                                          const af::BoxCollider* box) {
  if (!box) return units;
  const af::Vec3 c = box->transform().position() + box->center;
  const af::Vec3 h = box->size * 0.5f;
  std::vector<Unit*> out;
  for (Unit* u : units) {
    const af::Vec3 p = u->transform().position();
    if (std::abs(p.x - c.x) <= h.x && std::abs(p.y - c.y) <= h.y) out.push_back(u);
  }
  return out;
}

std::vector<Unit*> Aim_Controller::InReach(const std::vector<Unit*>& units) {
  const MainAnchor* anchor = MainAnchor::Instance();
  if (!anchor || !anchor->rocksLayerMask) return units;
  const af::Vec3 c = CharacterPosition();
  std::vector<Unit*> out;
  for (Unit* u : units) {
    af::Vec3 d = u->transform().position() - c;
    d.z = 0.0f;
    const float len = glm::length(d);
    af::RaycastHit hit;
    // The ray stops 0.5 short of the unit: one 3 away is tested over 2.5. Units within the slack
    // skip the ray, which also keeps `d / len` from dividing by zero.
    if (len <= kReachSlack ||
        !af::Physics::Raycast(c, d / len, hit, len - kReachSlack, anchor->rocksLayerMask,
                              af::QueryTriggerInteraction::Ignore))
      out.push_back(u);
  }
  return out;
}

std::vector<Unit*> Aim_Controller::ChestsInReach(const std::vector<Unit*>& chests) const {
  const af::Vec3 c = CharacterPosition();
  const MainAnchor* anchor = MainAnchor::Instance();
  // The column is measured from the anchor's line and not from the swinging character, whose x is
  // used only when there is no anchor.
  const float lineX = anchor ? anchor->transform().position().x : c.x;
  std::vector<Unit*> out;
  for (Unit* u : chests) {
    const af::Vec3 p = u->transform().position();
    const af::Vec3 d = p - c;
    const bool near = d.x * d.x + d.y * d.y <= chestReach * chestReach;
    // Depth has no limit here: a chest 6 below and 0.8 beside the line passes, while one at the
    // same depth and 1.0 beside it waits until it is near.
    const bool onTheWay = p.y < c.y && std::abs(p.x - lineX) <= chestColumnHalfWidth;
    if (near || onTheWay) out.push_back(u);
  }
  return out;
}

std::vector<Unit*> Aim_Controller::HoldingPlanks() {
  std::vector<Unit*> out;
  const MainAnchor* anchor = MainAnchor::Instance();
  if (!anchor || !anchor->checkerCollder) return out;
  const af::BoxCollider& box = *anchor->checkerCollder;
  for (af::Collider* c :
       af::Physics::OverlapBox(box.transform().position() + box.center, box.size * 0.5f,
                               af::QuatIdentity(), anchor->rocksLayerMask))
    if (Plank* plank = c->gameObject().GetComponent<Plank>(); plank && !plank->isDead())
      out.push_back(plank);
  return out;
}

af::Vec3 Aim_Controller::AnchorRockPoint() const {
  const MainAnchor* anchor = MainAnchor::Instance();
  if (!anchor || !anchor->checkerCollder) return CharacterPosition() + af::Vec3(0.0f, -1.0f, 0.0f);
  const af::BoxCollider& box = *anchor->checkerCollder;
  const af::Vec3 centre = box.transform().position() + box.center;
  const af::Vec3 half = box.size * 0.5f;
  const float lineX = anchor->transform().position().x;
  af::Vec3 best = centre;
  // The huge start value lets the first rock win. With no rock in the box, `best` stays at the box
  // centre; on a tie the earlier rock is kept.
  float bestOff = 1e9f;
  for (const af::Collider* c :
       af::Physics::OverlapBox(centre, half, af::QuatIdentity(), anchor->rocksLayerMask)) {
    // The part of the rock inside the box: a rock that only grazes it is hit at its edge.
    af::Vec3 p = c->transform().position();
    p.x = std::clamp(p.x, centre.x - half.x, centre.x + half.x);
    p.y = std::clamp(p.y, centre.y - half.y, centre.y + half.y);
    const float off = std::abs(p.x - lineX);
    if (off < bestOff) {
      bestOff = off;
      best = af::Vec3(p.x, p.y, centre.z);
    }
  }
  return best;
}

void Aim_Controller::AfkTimerCount() {
  if (afk) afkTimer += af::Time::deltaTime();
  if (afkTimer <= 1.0f || !FingerPoint) return;
  // The box test comes first, so rays are cast only for enemies inside it.
  enemyList = InReach(Inside(Alive(Enemies()), _enemyBoxCollider));
  // The plank that let snails and boars in, and one that holds the anchor up, are shot like
  // enemies: breaking a plank kills every enemy it let in, and those keep coming faster than
  // a weak gun kills them.
  if (!enemyList.empty()) {
    // Planks join only when some enemy is in reach; they skip the box and rock tests that the
    // enemies passed.
    std::vector<Unit*> planks = HoldingPlanks();
    for (Unit* u : enemyList) {
      const auto* letIn = dynamic_cast<const PlankEnemy*>(u);
      Plank* source = letIn ? letIn->plank() : nullptr;
      // Two enemies let in by the same plank add it once, and a plank already found in the check
      // box is not added again.
      if (source && !source->isDead() &&
          std::find(planks.begin(), planks.end(), source) == planks.end())
        planks.push_back(source);
    }
    enemyList.insert(enemyList.end(), planks.begin(), planks.end());
  }
  // Chests are looked at only when no enemy is in reach, so an enemy takes priority however close
  // a chest is.
  if (enemyList.empty()) enemyList = ChestsInReach(Inside(Alive(Chests()), _pickableBoxCollider));
  af::Vec3 target;
  if (enemyList.empty()) {
    target = AnchorRockPoint() + af::Vec3(autoAimSwing, 0.0f, 0.0f);
  } else {
    const MainAnchor* anchor = MainAnchor::Instance();
    // Nearness is measured from a point 3.56 below the anchor, not from the character, so swinging
    // does not change which target wins.
    const af::Vec3 from =
        (anchor ? anchor->transform().position() : af::Vec3(0.0f)) + af::Vec3(0.0f, -3.56f, 0.0f);
    auto d2 = [&](const Unit* u) {
      const af::Vec3 p = u->transform().position() - from;
      return glm::dot(p, p);
    };
    const Unit* nearest =
        *std::min_element(enemyList.begin(), enemyList.end(),
                          [&](const Unit* a, const Unit* b) { return d2(a) < d2(b); });
    target = nearest->transform().position() + af::Vec3(0.0f, 0.45f, 0.0f);
  }
  const af::Vec3 cur = FingerPoint->position();
  // Covers a share of the remaining gap each frame: at 60 frames per second about 0.067 of it, so
  // the point slows as it arrives. The clamp makes a frame longer than 0.25 seconds land on the
  // target instead of overshooting.
  const float k = std::clamp(4.0f * af::Time::deltaTime(), 0.0f, 1.0f);
  FingerPoint->SetPosition(cur + (target - cur) * k);
}

void Aim_Controller::Update() {
  if (af::Time::timeScale() <= 0.0f || !canClick) return;
  // Swings 0.08 to either side about every 3.7 seconds, and is added only when the aim works on
  // the rock.
  autoAimSwing = 0.08f * std::sin(1.7f * static_cast<float>(af::Time::time()));
  // Must run before the pointer is read, so that a held pointer has the last word on the position
  // in this frame.
  AfkTimerCount();
  if (mouseIsDown) {
    const GameManager* gm = GameManager::Instance();
    // Leaves mouseIsDown set, so a touch held since before the battle takes over the aim once it
    // starts. The rig is not posed on this path.
    if (!gm || !gm->battleStarted) return;
    if (af::Input::GetMouseButton(0)) {
      if (cam && FingerPoint) {
        const af::Vec3 m = af::Input::mousePosition();
        FingerPoint->SetPosition(cam->ScreenToWorldPoint({m.x, m.y, 10.0f}));
      }
    } else {
      mouseIsDown = false;
      afk = true;
    }
  }
  PoseRig();
}
