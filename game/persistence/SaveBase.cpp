/*
 * Turns a record's fields into text lines and back, working from slots (name, type, offset) and a
 * base address, so one body of code serves each record type. Lines encodes the fields and Save
 * writes them out; ReadLines and Apply bring them back, matched by name. Clear gives the defaults
 * that Delete and Recover leave in memory.
 */
#include "game/persistence/SaveBase.h"

#include <fstream>

#include "engine/core/Log.h"
#include "game/persistence/BinarySerializer.h"

namespace Saving::detail {

using DataManagement::BinarySerializer;
using DataManagement::StoredType;

namespace {
constexpr const char* kName = "mini_m3_data";
// The offset counts from the start of the record, so base must point to a record of the type the
// slots were collected from.
void* At(void* base, const StoredType::Slot& s) {
  return static_cast<char*>(base) + s.offset;
}
}  // namespace

std::string FilePath() {
  return BinarySerializer::GetFullPath(kName, "txt");
}

std::vector<std::string> Lines(const Slots& slots, void* base) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Each field gets a graph of its own, so a line can be decoded without the others.
    const auto g =
        std::make_shared<const af::nrbf::Graph>(DataManagement::CollectOneField(slots[i], base));
    DataManagement::FieldData d;
    d.graph = g;
    d.object = g->root.index;
    lines.push_back(d.ToString());
    af::log::Info("line n{0}: {1}; field {2} with value {3}", i, lines.back(), slots[i].name,
                  DataManagement::ValueText(*slots[i].type, At(base, slots[i])));
  }
  return lines;
}

void Save(const Slots& slots, void* base) {
  std::string text;
  for (const auto& line : Lines(slots, base)) text += line + "\n";
  BinarySerializer::WriteFileAtomically(FilePath(), text.data(), text.size());
  std::vector<std::string> back;
  ReadLines(back);
  for (const auto& line : back) af::log::Info("{}", line);
}

// A missing file gives false, as a read error does; an empty file gives true and no lines.
bool ReadLines(std::vector<std::string>& lines) {
  lines.clear();
  std::ifstream f(FilePath());
  if (!f) return false;
  for (std::string line; std::getline(f, line);) lines.push_back(line);
  return !f.bad();
}

// A line that names no slot or decodes without a graph is skipped, and a field without a line
// keeps its present value.
void Apply(const Slots& slots, void* base, const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    const auto d = DataManagement::FieldData::FromString(line);
    for (const auto& s : slots)
      if (d.FieldName == s.name && d.graph) {
        DataManagement::ApplyValue(*s.type, At(base, s), *d.graph, d.Value, s.name);
        break;
      }
  }
}

void Clear(const Slots& slots, void* base) {
  // The default of each field's type, as an absent value gives it.
  const af::nrbf::Graph none;
  for (const auto& s : slots)
    DataManagement::ApplyValue(*s.type, At(base, s), none, af::nrbf::Value::Null(), s.name);
}

void Delete(const Slots& slots, void* base) {
  Clear(slots, base);
  BinarySerializer::Delete(std::string(kName) + ".txt");
}

void Recover(const Slots& slots, void* base) {
  af::log::Error("Wrong save type. File cleaned esaved");
  // An unreadable file is kept aside rather than deleted.
  BinarySerializer::MoveAside(std::string(kName) + ".txt");
  // The old file has to be moved first, because Save writes to the same path.
  Clear(slots, base);
  Save(slots, base);
}

}  // namespace Saving::detail
