#pragma once
// The line-based store (no record of the game uses it): a record deriving from SaveBase<T>
// keeps its fields in the text file "mini_m3_data.txt", one Base64-encoded FieldData per line.
#include <string>
#include <vector>

#include "game/persistence/FieldCodec.h"
#include "game/persistence/StoredRecord.h"

namespace Saving {

namespace detail {
using Slots = std::vector<DataManagement::StoredType::Slot>;
std::string FilePath();
std::vector<std::string> Lines(const Slots& slots, void* base);
void Save(const Slots& slots, void* base);
bool ReadLines(std::vector<std::string>& lines);
void Apply(const Slots& slots, void* base, const std::vector<std::string>& lines);
void Clear(const Slots& slots, void* base);
void Delete(const Slots& slots, void* base);
void Recover(const Slots& slots, void* base);
}  // namespace detail

template <class T>
class SaveBase {
 public:
  std::vector<std::string> GetFieldsData() { return detail::Lines(Slots(), &Self()); }
  // Replaces the file's content, then reads it back and logs every line.
  void Save() { detail::Save(Slots(), &Self()); }
  void SetFieldsData(const std::vector<std::string>& lines) {
    detail::Apply(Slots(), &Self(), lines);
  }
  void Load() {
    std::vector<std::string> lines;
    if (!detail::ReadLines(lines)) {
      detail::Recover(Slots(), &Self());
      detail::ReadLines(lines);
    }
    SetFieldsData(lines);
  }
  // Every field to zero, false, empty (the default value of its type).
  void ClearFieldsData() { detail::Clear(Slots(), &Self()); }
  void Clear() { ClearFieldsData(); }
  void Delete() { detail::Delete(Slots(), &Self()); }

 private:
  T& Self() { return static_cast<T&>(*this); }
  detail::Slots Slots() {
    return DataManagement::CollectSlots(&Self(), [](void* p, DataManagement::FieldVisitor& v) {
      DataManagement::VisitFields(*static_cast<T*>(p), v);
    });
  }
};

}  // namespace Saving
