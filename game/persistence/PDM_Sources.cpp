// Where the player record reaches the content and the random source. Kept apart from PDM.cpp
// so that a program built without the content and the runtime (the save fuzzer) can stand in.
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/content/ContentLibrary.h"
#include "game/persistence/PDM.h"

namespace DataManagement {

namespace {
// The runtime's generator keeps seeded runs repeatable; tools without a runtime (the save
// commands) draw from their own.
af::Rng& Generator() {
  if (af::Runtime::TryCurrent()) return af::Random::generator();
  static af::Rng own(std::random_device{}());
  return own;
}
}  // namespace

void PDM::CreateRandomIntegersForNewLevel() {
  af::Rng& rng = Generator();
  std::vector<int> values(kRandomIntegerCount);
  for (int& v : values) v = rng.Range(0, 1000);
  randomIntegersForLevel = std::move(values);
}

const ItemDataList* PDM::GetItemDataList() {
  return ContentLibrary::Current().GetItemDataList();
}
const CardInfoList* PDM::GetCardInfoList() {
  return ContentLibrary::Current().GetCardInfoList();
}

}  // namespace DataManagement
