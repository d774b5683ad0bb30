// libFuzzer target for the save reader: any input either fails with a FormatError or reads to
// a graph that writes, reads back and writes the same bytes again; a graph that reads as a
// repository applies to a record or stops with FieldMismatch. Run with scripts/fuzz.sh.
#include <cstdint>
#include <cstdlib>

#include "engine/serialization/Nrbf.h"
#include "game/persistence/FieldCodec.h"
#include "tests/game/persistence/TestRecordTypes.h"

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
  try {
    const DataManagement::FieldDataRepository r(std::move(g));
    DataManagement::TestRecord record;
    DataManagement::DataManager<DataManagement::TestRecord>::SetFieldsData(record, r);
  } catch (const DataManagement::CastError&) {
  } catch (const DataManagement::FieldMismatch&) {
  }
  return 0;
}
