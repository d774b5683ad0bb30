#pragma once
// Between records and the stored-field graph: collecting a record's fields into a
// FieldDataRepository, and applying one back by field name.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serialization/Nrbf.h"
#include "game/persistence/FieldDataRepository.h"
#include "game/persistence/StoredRecord.h"

namespace DataManagement {

// A stored value that does not fit its field, or a repository without Fields.
class FieldMismatch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A record instance and its stored fields.
struct RecordView {
  const char* typeName;
  const std::vector<StoredType::Slot>* slots;
  void* base;
};

// The assembly names written with type names.
extern const char* const kGameAssembly;
extern const char* const kLibraryAssembly;

// Slots of any visitable object (for types without a cached descriptor).
std::vector<StoredType::Slot> CollectSlots(void* base, void (*visit)(void*, FieldVisitor&));

FieldDataRepository CollectFields(const RecordView& record, bool markedOnly);
// Walks the entries in stored order; throws FieldMismatch at the first value that does not
// fit, leaving the entries before it applied.
void ApplyFields(const RecordView& record, const FieldDataRepository& repository);

// One field alone, as the root of its own graph (the line-based store).
af::nrbf::Graph CollectOneField(const StoredType::Slot& slot, void* base);
// Assigns a stored value to a field of that type; throws FieldMismatch.
void ApplyValue(const StoredType& type, void* field, const af::nrbf::Graph& g,
                const af::nrbf::Value& v, const char* name);
// A short text of a field's value, for log lines.
std::string ValueText(const StoredType& type, const void* field);

}  // namespace DataManagement
