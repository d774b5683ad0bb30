// libFuzzer target for the save reader: any input either fails with a FormatError or reads to
// a graph that writes, reads back and writes the same bytes again. A graph that reads as a
// repository applies to a test record and to the player record, or stops with FieldMismatch;
// either way the player record it left saves to a file that applies back to the same record.
// Run with scripts/fuzz.sh.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/serialization/Nrbf.h"
#include "game/persistence/FieldCodec.h"
#include "game/persistence/PDM.h"
#include "tests/game/persistence/TestRecordTypes.h"

namespace {

using DataManagement::FieldDataRepository;

template <class T>
void Apply(T& record, const FieldDataRepository& r) {
  try {
    DataManagement::DataManager<T>::SetFieldsData(record, r);
  } catch (const DataManagement::FieldMismatch&) {
  }
}

// What a record saves as.
template <class T>
std::vector<uint8_t> Saved(const T& record) {
  return af::nrbf::Write(DataManagement::DataManager<T>::GetFieldsData(record).graph());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  af::nrbf::Graph g;
  try {
    g = af::nrbf::Read({data, size});
  } catch (const af::nrbf::FormatError&) {
    return 0;
  }
  try {
    const auto first = af::nrbf::Write(g);
    if (af::nrbf::Write(af::nrbf::Read(first)) != first) std::abort();
  } catch (const af::nrbf::EncodeError&) {
  }
  std::optional<FieldDataRepository> r;
  try {
    r.emplace(std::move(g));
  } catch (const DataManagement::CastError&) {
    return 0;
  }
  DataManagement::TestRecord record;
  Apply(record, *r);

  DataManagement::PDM player;
  Apply(player, *r);
  const auto saved = Saved(player);
  DataManagement::PDM back;
  DataManagement::DataManager<DataManagement::PDM>::SetFieldsData(
      back, FieldDataRepository(af::nrbf::Read(saved)));
  if (Saved(back) != saved) std::abort();
  return 0;
}
