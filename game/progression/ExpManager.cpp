/*
 * Keeps the experience account in the player record: exp_air holds what is still flying, exp what
 * has arrived. A drop becomes stars, each star calls AddExpAir at launch and AddExp on landing,
 * and AddExp runs the level-up loop, which queues card offers and wakes the card menu. The two
 * calls must come in pairs with the same amount, or exp_air drifts away from what is really in
 * flight.
 */
#include "game/progression/ExpManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/Graphic.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/ExpStar.h"
#include "game/progression/UI_CardMenu.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

PDM& Record() {
  return DataManager<PDM>::Data();
}

bool LevelWon() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->victory;
}

}  // namespace

void ExpManager::Init() {
  if (inited) return;
  inited = true;
  PDM& d = Record();
  // Stars in flight when the level was left count as arrived.
  if (d.exp_air > 0.0f) {
    d.exp += d.exp_air;
    d.exp_air = 0.0f;
  }
  LevelUpLoop();
  // Needed even if no level was gained just now: the record may hold offers from before that were
  // not chosen yet.
  if (UI_CardMenu* menu = UI_CardMenu::Instance()) menu->CheckIfWeHaveNewCards();
  UpdateContent();
}

int ExpManager::RequiredExp() {
  return static_cast<int>(std::floor((Record().expLevel * 0.7f + 1.0f) * 100.0f));
}

void ExpManager::AddExpAir(float amount) {
  if (LevelWon()) return;
  Record().exp_air += amount;
}

void ExpManager::AddExp(float amount) {
  // Once the level is won a landing star changes nothing, exp_air included.
  if (LevelWon()) return;
  PDM& d = Record();
  d.exp += amount;
  d.exp_air -= amount;
  expGained += amount;
  LevelUpLoop();
  UpdateContent();
  if (StarIcon && gameObject().activeInHierarchy()) {
    // A punch still running is dropped, so two routines never set the icon's scale in turn.
    StopAllRoutines();
    StartRoutine(Punch());
  }
}

af::Routine ExpManager::Punch() {
  // Real time: stars keep arriving while the card menu pauses the game.
  af::Progress p{0.15f};
  for (;;) {
    p.Step(af::Time::unscaledDeltaTime());
    // Falls from about 1.3 to exactly 1 at p.t = 1, so the icon ends at its normal size.
    const float s = 1.0f + 0.3f * (1.0f - p.t);
    StarIcon->localScale = af::Vec3(s, s, 1.0f);
    if (p.done()) break;
    co_await af::NextFrame();
  }
}

// One large credit can pass several levels: 300 at expLevel 0 pays 100, then 170, and stops with
// 30 left, as expLevel 2 asks for 240.
void ExpManager::LevelUpLoop() {
  PDM& d = Record();
  for (;;) {
    const int required = RequiredExp();  // before LevelUp raises the level
    if (d.exp < static_cast<float>(required)) break;
    d.exp -= static_cast<float>(required);
    LevelUp();
  }
}

void ExpManager::LevelUp() {
  PDM& d = Record();
  d.expLevel += 1.0f;
  d.expNewCardCount += 1;
  ++levelUps;
  const GameManager* gm = GameManager::Instance();
  // After the level's end the offer stays counted in the record, but the menu is not called.
  if (gm && gm->levelEnded) return;
  if (UI_CardMenu* menu = UI_CardMenu::Instance()) menu->CheckIfWeHaveNewCards();
}

void ExpManager::UpdateContent() {
  const PDM& d = Record();
  if (ExpImage) ExpImage->fillAmount = d.exp / static_cast<float>(RequiredExp());
  if (LevelText) LevelText->text = std::to_string(static_cast<int>(d.expLevel) + 1);
}

void ExpManager::AddRequiredExp() {
  // Read before crediting. Since exp was below this amount, what remains after the level-up is
  // below it too, and the next level costs more, so a second one cannot follow.
  const float amount = static_cast<float>(RequiredExp());
  AddExpAir(amount);
  AddExp(amount);
}

void ExpManager::SpawnExpFromEnemy(af::Vec3 position, float amount) {
  SpawnStars(position, 5, amount);
}

void ExpManager::SpawnExpFromEgg(af::Vec3 position, float amount) {
  SpawnStars(position, 10, amount);
}

void ExpManager::SpawnStars(af::Vec3 position, int count, float amount) {
  const float each = amount / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    af::GameObject* go = af::Instantiate(ExpStarPrefab, nullptr, position);
    ExpStar* star = go ? go->GetComponent<ExpStar>() : nullptr;
    if (star) {
      star->Init(each);
    } else {
      // Without the template the experience still counts.
      AddExpAir(each);
      AddExp(each);
    }
  }
}
