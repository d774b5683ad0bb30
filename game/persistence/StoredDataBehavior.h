#pragma once
// The component store (no component of the game uses it): a scene component whose fields
// marked with StoredDataAttribute are collected into a FieldDataRepository.
//
//   class Chest : public DataManagement::StoredDataBehavior {
//     int hp = 3; bool open = false;
//     template <class V> void Fields(V& v) { v("hp", hp, StoredDataAttribute{}); v("open", open); }
//     const char* StoredTypeName() const override { return "Chest"; }
//     void VisitFields(FieldVisitor& v) override { DataManagement::VisitFields(*this, v); }
//   };
#include "engine/core/Component.h"
#include "game/persistence/FieldDataRepository.h"
#include "game/persistence/StoredRecord.h"

namespace DataManagement {

class IStoredData {
 public:
  virtual ~IStoredData() = default;
  virtual FieldDataRepository GetData() = 0;
  virtual void SetData(const FieldDataRepository& repositiory) = 0;
};

class StoredDataBehavior : public af::Component, public IStoredData {
 public:
  // Only the marked fields, in declaration order.
  FieldDataRepository GetData() override;
  // Entries by name over all fields; throws FieldMismatch at a value that does not fit.
  void SetData(const FieldDataRepository& repositiory) override;

 protected:
  // The component's full type name, written as the repository's ObjectType.
  virtual const char* StoredTypeName() const = 0;
  // Every field, the marked ones with StoredDataAttribute.
  virtual void VisitFields(FieldVisitor& v) = 0;
};

}  // namespace DataManagement
