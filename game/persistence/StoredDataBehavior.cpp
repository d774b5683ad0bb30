/*
 * Collects a component's slots through its virtual VisitFields on each call and hands them to the
 * field codec with the type name and address.
 */
#include "game/persistence/StoredDataBehavior.h"

#include "game/persistence/FieldCodec.h"

namespace DataManagement {

namespace {
// The visitor must cast the void pointer back to StoredDataBehavior, the type passed in here;
// offsets then fit the this pointer given to the codec.
std::vector<StoredType::Slot> SlotsOf(StoredDataBehavior* self,
                                      void (*visit)(void*, FieldVisitor&)) {
  return CollectSlots(self, visit);
}
}  // namespace

FieldDataRepository StoredDataBehavior::GetData() {
  const auto slots = SlotsOf(
      this, [](void* p, FieldVisitor& v) { static_cast<StoredDataBehavior*>(p)->VisitFields(v); });
  return CollectFields({StoredTypeName(), &slots, this}, true);
}

void StoredDataBehavior::SetData(const FieldDataRepository& repositiory) {
  const auto slots = SlotsOf(
      this, [](void* p, FieldVisitor& v) { static_cast<StoredDataBehavior*>(p)->VisitFields(v); });
  ApplyFields({StoredTypeName(), &slots, this}, repositiory);
}

}  // namespace DataManagement
