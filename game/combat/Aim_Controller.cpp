#include "game/combat/Aim_Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/Character_Sprites.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/world/Unit.h"

namespace {

std::vector<af::Ref<Unit>>& Enemies() {
  static std::vector<af::Ref<Unit>> list;
  return list;
}
std::vector<af::Ref<Unit>>& Chests() {
  static std::vector<af::Ref<Unit>> list;
  return list;
}
void Add(std::vector<af::Ref<Unit>>& list, Unit* u) {
  std::erase_if(list, [](const af::Ref<Unit>& r) { return !r; });
  if (u && std::find(list.begin(), list.end(), u) == list.end()) list.emplace_back(u);
}
void Remove(std::vector<af::Ref<Unit>>& list, Unit* u) {
  std::erase_if(list, [u](const af::Ref<Unit>& r) { return !r || r.get() == u; });
}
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

void Aim_Controller::Init() {
  if (Character_Sprites* rig = Character_Sprites::Instance(); rig && FingerPoint) {
    const af::Vec3 c = CharacterPosition(), f = FingerPoint->position();
    rig->UpdateRotation(GetHour({c.x, c.y}, {f.x, f.y}));
  }
  afkTimer = 4.0f;
  mouseIsDown = true;
  if (af::Input::GetMouseButton(0)) {
    afk = true;
  } else {
    afk = false;
    afkTimer = 0.0f;
  }
}

void Aim_Controller::OnTouchDown() {
  afk = false;
  mouseIsDown = true;
  afkTimer = 0.0f;
}

void Aim_Controller::RemoveEnemy(Unit* unit) {
  std::erase(enemyList, unit);
}

float Aim_Controller::GetHour(af::Vec2 axis, af::Vec2 tip) {
  af::Vec2 d = tip - axis;
  const float len = glm::length(d);
  d = len > 0.00001f ? d / len : af::Vec2(0.0f);
  direction = d;
  float a = 0.0f;
  if (glm::length(d) > 0.0f) {
    const float c = std::clamp(glm::dot(af::Vec2(0.0f, 1.0f), d), -1.0f, 1.0f);
    a = std::acos(c) * 57.29578f;
    if (d.x > 0.0f) a = -a;  // counter-clockwise positive
  }
  if (a < 0.0f) a += 360.0f;
  return 1.0f - a / 360.0f;
}

namespace {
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

void Aim_Controller::AfkTimerCount() {
  if (afk) afkTimer += af::Time::deltaTime();
  if (afkTimer <= 1.0f || !FingerPoint) return;
  enemyList = Inside(Alive(Enemies()), _enemyBoxCollider);
  if (enemyList.empty()) enemyList = Inside(Alive(Chests()), _pickableBoxCollider);
  af::Vec3 target;
  if (enemyList.empty()) {
    target = CharacterPosition() + af::Vec3(autoAimSwing, -1.0f, 0.0f);
  } else {
    const MainAnchor* anchor = MainAnchor::Instance();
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
  const float k = std::clamp(4.0f * af::Time::deltaTime(), 0.0f, 1.0f);
  FingerPoint->SetPosition(cur + (target - cur) * k);
}

void Aim_Controller::Update() {
  if (af::Time::timeScale() <= 0.0f || !canClick) return;
  autoAimSwing = 0.08f * std::sin(1.7f * static_cast<float>(af::Time::time()));
  AfkTimerCount();
  if (mouseIsDown) {
    const GameManager* gm = GameManager::Instance();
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
  if (Character_Sprites* rig = Character_Sprites::Instance(); rig && FingerPoint) {
    const af::Vec3 c = CharacterPosition(), f = FingerPoint->position();
    rig->UpdateRotation(GetHour({c.x, c.y}, {f.x, f.y}));
  }
}
