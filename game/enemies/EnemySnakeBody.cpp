/*
 * Moves, dresses and kills one part of a snake. The snake calls Move in each fixed step with the
 * part's target fraction of the path; Move eases towards it and, for the head, sets the attack
 * flag that BiteLoop waits on. Death cuts the link to the snake before reporting to it, because
 * that report can make the snake kill its last part in turn. Each part pays its own lifesteal and
 * experience.
 */
#include "game/enemies/EnemySnakeBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/content/LevelThemeInfo.h"
#include "game/enemies/EnemyFlash.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySnake.h"
#include "game/feedback/AudioManager.h"
#include "game/progression/ExpDrops.h"
#include "game/world/HP_Bar.h"
#include "game/world/LevelController.h"

namespace {
// Takes the theme field as a member pointer, so one lookup serves the head, body and dead sprites.
// The "art/" prefix is cut off, as LoadSprite gets the rest of the path. A null result means that
// callers keep the sprite they have.
af::SpritePtr ThemeSprite(const af::content::AssetPath LevelThemeInfo::*field) {
  const LevelController* level = LevelController::Instance();
  if (!level || !level->levelThemeInfo) return nullptr;
  const std::string& path = (level->levelThemeInfo->*field).path;
  if (path.rfind("art/", 0) != 0) return nullptr;
  return af::Art::LoadSprite(path.substr(4), 100.0f, 0.5f);
}
}  // namespace

void EnemySnakeBody::Init(EnemySnake* enemySnake, float maxHP) {
  _EnemySnake = enemySnake;
  time = 0.0f;
  // Without a bar maxHP is not used, and the part keeps the health that Unit starts with.
  if (_HP_Bar) Unit::Init(maxHP);
  if (sprite)
    if (af::SpritePtr s = ThemeSprite(isHead ? &LevelThemeInfo::SnakeHeadSprite
                                             : &LevelThemeInfo::SnakeBodySprite))
      sprite->sprite = s;
  if (isHead) StartRoutine(BiteLoop());
  Aim_Controller::RegisterEnemy(this);
}

// The first and third angles are swapped between the two paths, as they lie half a turn apart. The
// clamp is needed because SetPositionAtDistance can return the last point's index: with five
// points that is 4, which is read as 3.
float EnemySnakeBody::SegmentAngle(int segment, bool leftPath) {
  static constexpr float kLeft[] = {-90.0f, -180.0f, -270.0f, -360.0f};
  static constexpr float kRight[] = {-270.0f, -180.0f, -90.0f, -360.0f};
  const int i = std::clamp(segment, 0, 3);
  return leftPath ? kLeft[i] : kRight[i];
}

void EnemySnakeBody::Move(float t) {
  // Clearing the flag here also stops a bite that is still winding up.
  if (_isDead || !_EnemySnake || EnemyHits::LevelEnded()) {
    attack = false;
    return;
  }
  const EnemyManager* m = EnemyManager::Instance();
  if (!m) return;
  // Covers a share of the gap per step, 7 * 0.02 = 0.14 at a 0.02 second step, so parts glide when
  // the snake's time jumps back after a loss. The clamp prevents overshoot on long steps.
  time += (t - time) * std::clamp(7.0f * af::Time::fixedDeltaTime(), 0.0f, 1.0f);
  const EnemyPathType path = _EnemySnake->enemyPathType;
  const auto [segment, last] =
      m->SetPositionAtDistance(transform(), time * m->TotalLength(path), path);
  segmentNum = segment;
  atTheEnd = last;
  // Each part gets a different t, so the sine is shifted from one part to the next and the wiggle
  // runs along the body.
  if (_axis2Transform)
    _axis2Transform->localPosition = af::Vec3(0.065f * std::sin(45.0f * t), 0.0f, 0.0f);
  EnemyHits::TurnTowards(_axisTransform, SegmentAngle(segment, path == EnemyPathType::snakeLeft));
  // Uses the target t and not the eased time. The snake clamps its time to 1, so the head reaches
  // exactly 1; losing a part sets it back below 1 and halts the biting until the head has crawled
  // forward again.
  if (isHead) attack = t >= 1.0f;
}

af::Routine EnemySnakeBody::BiteLoop() {
  for (;;) {
    co_await af::WaitUntil([this] { return attack && !_isDead; });
    // The jaw opens wide before it closes on the character.
    float t = 0.0f;
    while (t < 1.0f && attack && !_isDead) {
      t = std::min(1.0f, t + af::Time::deltaTime() / biteWindUp);
      transform().localScale = af::Vec3(1.0f + 0.3f * t);
      co_await af::NextFrame();
    }
    transform().localScale = af::Vec3(0.9f);
    // Checked again because the wind-up loop also ends when the head dies or is set back; the jaw
    // then closes without a bite.
    if (attack && !_isDead) Attack();
    co_await af::WaitSeconds(0.1f);
    transform().localScale = af::Vec3(1.0f);
    // The wind-up and the 0.1 second snap are part of the interval: 1.2 - 0.4 - 0.1 leaves 0.7
    // seconds.
    co_await af::WaitSeconds(std::max(0.0f, biteInterval - biteWindUp - 0.1f));
  }
}

void EnemySnakeBody::Attack() {
  if (!_EnemySnake) return;
  // Only a hit that HitCharacter reports as landed is counted and heard.
  if (EnemyHits::HitCharacter(EnemyKind::snake, _EnemySnake->damage)) {
    ++bites;
    AudioManager::PlayClip(AudioType::snakeAttack);
  }
}

DamageResult EnemySnakeBody::GetDamage(float amount, DamageAnimType damageAnimType) {
  return EnemyHits::TakeWalkerHit(*this, amount, damageAnimType);
}

void EnemySnakeBody::OnGetDamage() {
  UpdateInfo();
  if (flash) flash->Flash();
}

void EnemySnakeBody::UpdateInfo() {
  if (_HP_Bar && _maxHP > 0.0f) _HP_Bar->UpdateValue(_currentHP / _maxHP);
}

void EnemySnakeBody::Death() {
  if (_isDead) return;
  _isDead = true;
  attack = false;
  EnemyHits::LeaveFight(*this, _HP_Bar);
  // The pointer is copied and then cleared, so the part no longer follows the snake from here on.
  // The position is also read now, before the head is detached and pushed away.
  EnemySnake* snake = _EnemySnake;
  _EnemySnake = nullptr;
  const af::Vec3 at = transform().position();
  if (isHead) {
    if (sprite)
      if (af::SpritePtr s = ThemeSprite(&LevelThemeInfo::SnakeDeadSprite)) sprite->sprite = s;
    if (flash) flash->Grey();
    if (snake) snake->RemoveBodyPart(this);
    // The head leaves the snake's object so that it can tumble for its own 3 seconds instead of
    // sharing the parent's fate.
    transform().SetParent(nullptr, true);
    if (_rb) {
      _rb->SetKinematic(false);
      _rb->AddForce(
          af::Vec3(af::Random::Range(0.0f, 1.0f) < 0.5f ? -150.0f : 150.0f, 300.0f, 0.0f));
      _rb->AddTorque(100.0f);
    }
    if (_sphereCollider) {
      _sphereCollider->isTrigger = true;
      _sphereCollider->SetEnabled(true);
    }
    af::Destroy(&gameObject(), 3.0f);
  } else {
    if (snake) snake->RemoveBodyPart(this);
    af::Destroy(&gameObject());
  }
  // Runs once per part, so a snake with 10 segments and a head pays out 11 times when all of them
  // die.
  if (Character_Controller* ch = Character_Controller::Instance()) ch->Lifesteal();
  ExpDrops::FromEnemy(at, 20.0f);
}

// Needed for parts that are destroyed without Death, for example together with their parent.
void EnemySnakeBody::OnDestroy() {
  Aim_Controller::UnregisterEnemy(this);
}
