/*
 * Drives a snake as one head position, from which each part's place is worked out by its index in
 * bodyParts. Init turns the saved fraction into a number of segments, Wake waits for the view and
 * builds the parts, and FixedUpdate then moves them all. A dying part calls RemoveBodyPart, which
 * closes the gap, saves the new length and ends the snake when a single part is left.
 */
#include "game/enemies/EnemySnake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/time/Clock.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySnakeBody.h"
#include "game/feedback/AudioManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void EnemySnake::Init(float maxHP, int bodyMaxCount_, float savedHP) {
  // The small subtraction absorbs float error before rounding up: 10 segments at 0.7 give 6.9999
  // and so 7, where a product a hair above 7 would give 8. Nothing left to build means the snake
  // was already beaten, so it is neither counted nor made a guard.
  const int bodyCount =
      static_cast<int>(std::ceil(static_cast<float>(bodyMaxCount_) * savedHP - 1e-4f));
  if (bodyCount <= 0) {
    af::DestroyImmediate(&gameObject());
    return;
  }
  enemyPathType =
      af::Random::Range(0.0f, 1.0f) < 0.5f ? EnemyPathType::snakeRight : EnemyPathType::snakeLeft;
  bodyMaxCount = bodyMaxCount_;
  if (_helperSprite) _helperSprite->SetActive(false);
  // Registered while still asleep, so the chest stays guarded by a snake that the player has not
  // met yet.
  if (EnemyManager* m = EnemyManager::Instance()) m->AddChestEnemy(&gameObject());
  EnemyManager::CountSpawn(EnemyKind::snake);
  StartRoutine(Wake(bodyCount, maxHP));
}

float EnemySnake::PathLength() const {
  const EnemyManager* m = EnemyManager::Instance();
  return m ? m->TotalLength(enemyPathType) : 1.0f;
}

af::Routine EnemySnake::Wake(int bodyCount, float maxHP) {
  const EnemyManager* m = EnemyManager::Instance();
  co_await af::WaitWhile([this, m] {
    return !EnemyHits::BattleRunning() || (m && transform().position().y < m->BottomY());
  });
  time = 0.0f;
  // The head must be made first, since the index in bodyParts sets the distance behind it. Depths
  // run -0.5 for the head, then -0.499, -0.498 and so on, and path movement leaves them unchanged.
  auto make = [&](const std::string& prefab, float z) {
    af::GameObject* go = af::Instantiate(prefab, &transform());
    if (!go) return;
    go->transform().localPosition = af::Vec3(0.0f, 0.0f, z);
    if (auto* part = go->GetComponent<EnemySnakeBody>()) {
      part->Init(this, maxHP);
      bodyParts.push_back(part);
    }
  };
  make(headPrefab, -0.5f);
  for (int i = 1; i <= bodyCount; ++i) make(bodyPrefab, 0.001f * static_cast<float>(i) - 0.5f);
  // Set last, so FixedUpdate does not move a half-built chain.
  awake = true;
}

void EnemySnake::FixedUpdate() {
  if (!awake) return;
  // Speed and spacing are in scene units while time is a fraction, so both are divided by the
  // length. On a path of 10, a speed of 1 adds 0.002 per 0.02 second step. The lower bound avoids
  // dividing by zero.
  const float L = std::max(PathLength(), 1e-4f);
  if (EnemyHits::BattleRunning())
    time = std::clamp(time + speed * af::Time::fixedDeltaTime() / L, 0.0f, 1.0f);
  for (size_t k = 0; k < bodyParts.size(); ++k)
    bodyParts[k]->Move(time - bodyDistance * static_cast<float>(k) / L);
}

// Parts behind the gap move up one index, which alone would pull them forward by one spacing;
// setting time back by the same spacing cancels that. With a spacing worth 0.002, the part at
// index 3 was at time - 0.006 and is now index 2 at (time - 0.002) - 0.004, the same place.
void EnemySnake::RemoveBodyPart(EnemySnakeBody* part) {
  auto it = std::find(bodyParts.begin(), bodyParts.end(), part);
  if (it != bodyParts.end()) {
    bodyParts.erase(it);
    // The parts in front of the gap close it; those behind keep their place.
    time -= bodyDistance / std::max(PathLength(), 1e-4f);
  }
  if (bodyParts.size() == 1) {
    // The last part's Death calls back into this method, so the list may be empty when this
    // returns.
    bodyParts.front()->GetDamage(1000000.0f, DamageAnimType::permanentDamage);
    if (EnemyManager* m = EnemyManager::Instance()) {
      m->RemoveChestEnemy(&gameObject());
      std::erase(m->enemySnakes, this);
    }
    EnemyManager::CountKill(EnemyKind::snake);
    AudioManager::PlayClip(AudioType::snakeDeath);
    af::Destroy(&gameObject());
  }
  // One part is taken off for the head: 8 parts of a snake of 10 save 0.7. A finished snake saves
  // 0 or less, which Init reads as nothing to build. After a victory the record is left alone.
  if (!EnemyHits::Victory() && bodyMaxCount > 0) {
    auto& hp = DataManager<PDM>::Data().levelItemsHP;
    if (saveDataNum >= 0 && saveDataNum < static_cast<int>(hp.size()))
      hp[saveDataNum] =
          (static_cast<float>(bodyParts.size()) - 1.0f) / static_cast<float>(bodyMaxCount);
  }
}
