// The player record without content and runtime, for the fuzzer: no item or card lists, and
// level random numbers that are all zero (nothing reads them).
#include "game/persistence/PDM.h"

namespace DataManagement {

void PDM::CreateRandomIntegersForNewLevel() {
  randomIntegersForLevel.assign(kRandomIntegerCount, 0);
}
const ItemDataList* PDM::GetItemDataList() {
  return nullptr;
}
const CardInfoList* PDM::GetCardInfoList() {
  return nullptr;
}

}  // namespace DataManagement
