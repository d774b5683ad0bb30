// The save store's speed on a record shaped like the player record: 51 fields, lists of 100
// entries (numbers, flags, enums and save records), a nested record of 40 members.
//   build/release/bench/bench_save
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/serialization/Nrbf.h"
#include "game/persistence/DataManager.h"

namespace DataManagement {
namespace {

// Times the save store on a made-up record: encoding to bytes, decoding, and saving and loading
// through a file. The record types list their members by name in a Fields template; GetFieldsData
// and SetFieldsData carry them to and from the graph that af::nrbf writes and reads. The file
// benchmarks first make a Folder, which sets the persistent data path, and those that go through
// Store::Save or Store::Load share the one record behind Store::Data().
enum class Kind : int32_t { a = 1, b = 2, c = 115 };
// The value is ignored because the name depends on the enum type alone. Being in the same
// namespace as Kind lets a template find this overload by argument-dependent lookup.
constexpr const char* StoredTypeName(Kind) {
  return "ItemID";
}

// Stays an aggregate because Full fills it by position: {Kind::b, true, false, i, i / 10} sets
// itemID, opened, newOne, itemCount and level in that order. Swapping the two flags or the two
// ints would still compile and change the data.
struct Entry {
  static constexpr const char* kStoredTypeName = "DataManagement.ItemSaveData";
  Kind itemID = Kind::a;
  bool opened = false;
  bool newOne = false;
  int itemCount = 0;
  int level = 0;
  // Passes the members themselves, not copies, so one list can serve a visitor that reads them and
  // one that fills them.
  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("opened", opened);
    v("newOne", newOne);
    v("itemCount", itemCount);
    v("level", level);
  }
};

struct Pair {
  static constexpr const char* kStoredTypeName = "DataManagement.NewFeatureSaveData";
  std::string newFeatureName;
  bool shown = false;
  template <class V>
  void Fields(V& v) {
    v("newFeatureName", newFeatureName);
    v("shown", shown);
  }
};

struct Stats {
  static constexpr const char* kStoredTypeName = "DataManagement.LevelStatsData";
  float f[30] = {};
  int n[6] = {};
  bool b[4] = {};
  template <class V>
  void Fields(V& v) {
    // Entry i names element i, so f[7] is passed as "f7". A name table, its array and its loop
    // bound must change together; 30 + 6 + 4 makes the 40 members.
    static const char* fn[30] = {"f0",  "f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",
                                 "f8",  "f9",  "f10", "f11", "f12", "f13", "f14", "f15",
                                 "f16", "f17", "f18", "f19", "f20", "f21", "f22", "f23",
                                 "f24", "f25", "f26", "f27", "f28", "f29"};
    static const char* nn[6] = {"n0", "n1", "n2", "n3", "n4", "n5"};
    static const char* bn[4] = {"b0", "b1", "b2", "b3"};
    for (int i = 0; i < 30; ++i) v(fn[i], f[i]);
    for (int i = 0; i < 6; ++i) v(nn[i], n[i]);
    for (int i = 0; i < 4; ++i) v(bn[i], b[i]);
  }
};

// The four arrays give 18 + 10 + 6 + 6 = 40 single fields; ten lists and the nested stats bring
// the total to 51. Passing itself to DataManager gives this type a store of its own.
struct BenchRecord : DataManager<BenchRecord> {
  static constexpr const char* kStoredTypeName = "DataManagement.PDM";
  int ints[18] = {};
  bool flags[10] = {};
  float floats[6] = {};
  Kind kinds[6] = {};
  std::vector<float> planks, itemsHP;
  std::vector<int> randoms;
  std::vector<bool> chests;
  std::vector<Kind> available;
  std::vector<Entry> items, grid, offers;
  std::vector<Pair> features, masks;
  Stats stats;
  template <class V>
  void Fields(V& v) {
    static const char* in[18] = {"i0", "i1",  "i2",  "i3",  "i4",  "i5",  "i6",  "i7",  "i8",
                                 "i9", "i10", "i11", "i12", "i13", "i14", "i15", "i16", "i17"};
    static const char* bn[10] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9"};
    static const char* fn[6] = {"f0", "f1", "f2", "f3", "f4", "f5"};
    static const char* kn[6] = {"k0", "k1", "k2", "k3", "k4", "k5"};
    for (int i = 0; i < 18; ++i) v(in[i], ints[i]);
    for (int i = 0; i < 10; ++i) v(bn[i], flags[i]);
    for (int i = 0; i < 6; ++i) v(fn[i], floats[i]);
    for (int i = 0; i < 6; ++i) v(kn[i], kinds[i]);
    v("planksHP", planks);
    v("levelItemsHP", itemsHP);
    v("randomIntegersForLevel", randoms);
    v("levelChestsPicked", chests);
    v("newAvailableItems", available);
    v("itemSaveDatas", items);
    v("gridDatas", grid);
    v("newItems", offers);
    v("newFeatureSaveDatas", features);
    v("tutorialMaskSaveDatas", masks);
    v("levelStatsData", stats);
  }
};

// Builds the same record on every call, so runs can be compared. For i = 42 the lists get planks
// 0.42, itemsHP 0.58, randoms 294, chests true, and an item with count 42 and level 4. The arrays
// and stats stay zero.
BenchRecord Full() {
  BenchRecord r;
  for (int i = 0; i < 100; ++i) {
    r.planks.push_back(i * 0.01f);
    r.itemsHP.push_back(1 - i * 0.01f);
    r.randoms.push_back(i * 7 % 1000);
    r.chests.push_back(i % 3 == 0);
    r.available.push_back(Kind::c);
    r.items.push_back({Kind::b, true, false, i, i / 10});
    r.grid.push_back({Kind::a, false, true, i % 5, i % 7});
    r.offers.push_back({Kind::c, true, true, 1, 2});
    r.features.push_back({"feature " + std::to_string(i), i % 2 == 0});
    r.masks.push_back({"mask " + std::to_string(i), false});
  }
  return r;
}

using Store = DataManager<BenchRecord>;

void BM_Encode(benchmark::State& state) {
  const BenchRecord r = Full();
  size_t bytes = 0;
  for (auto _ : state) {
    // Both halves are timed: collecting the fields into a graph and turning the graph into bytes.
    const auto out = af::nrbf::Write(Store::GetFieldsData(r).graph());
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);

void BM_Decode(benchmark::State& state) {
  const auto bytes = af::nrbf::Write(Store::GetFieldsData(Full()).graph());
  for (auto _ : state) {
    // A fresh record in each pass makes the lists allocate again, instead of reusing the capacity
    // left by the previous pass.
    BenchRecord r;
    Store::SetFieldsData(r, FieldDataRepository(af::nrbf::Read(bytes)));
    benchmark::DoNotOptimize(r.items.data());
  }
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

// Ties the save folder to a scope: leaving the benchmark deletes it with the files in it.
struct Folder {
  Folder() {
    dir = std::filesystem::temp_directory_path() / "af_bench_save";
    std::filesystem::create_directories(dir);
    af::Paths::SetPersistentDataPath(dir.string());
  }
  ~Folder() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Encode, write a temporary file, flush it and the folder to disk, rename.
void BM_SaveToFile(benchmark::State& state) {
  Folder f;
  Store::Data() = Full();
  for (auto _ : state) Store::Save();
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

// Encode and write the same bytes without the flush, to show what the flush costs.
void BM_SaveToFileWithoutFlush(benchmark::State& state) {
  Folder f;
  // Worked out after the Folder exists, since its constructor sets the data path that the full
  // path depends on.
  const std::string path = BinarySerializer::GetFullPath(Store::DataPath());
  const BenchRecord r = Full();
  for (auto _ : state) {
    const auto out = af::nrbf::Write(Store::GetFieldsData(r).graph());
    FILE* file = std::fopen((path + ".tmp").c_str(), "wb");
    std::fwrite(out.data(), 1, out.size(), file);
    std::fclose(file);
    // On POSIX, rename replaces an existing target, which is what happens from the second pass on.
    std::filesystem::rename(path + ".tmp", path);
  }
}
BENCHMARK(BM_SaveToFileWithoutFlush)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFile(benchmark::State& state) {
  Folder f;
  Store::Data() = Full();
  // Puts the file in place once, so the loop times loading alone.
  Store::Save();
  for (auto _ : state) {
    Store::Load();
    benchmark::DoNotOptimize(Store::Data().items.data());
  }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

// The largest save the store reads: a record whose lists fill the file up to the size limit.
// The memory of loading it stays proportional to the file (peak_rss_kb counts the whole
// process, the loop's other benchmarks included).
void BM_LoadAtTheSizeLimit(benchmark::State& state) {
  Folder f;
  BenchRecord big = Full();
  // 131000 floats take 524,000 bytes, and the 60000 below add 240,000. A list grown by doubling
  // would reach a capacity of 131,072 here, just above its size.
  big.planks.assign(131000, 0.5f);  // 2^17 capacity: half a MB of floats
  big.itemsHP.assign(60000, 0.25f);
  Store::Data() = big;
  Store::Save();
  const auto bytes = std::filesystem::file_size(f.dir / Store::DataPath());
  // No return is needed: after SkipWithError the range loop makes no passes.
  if (bytes > BinarySerializer::kMaxFileSize) state.SkipWithError("the record did not fit");
  for (auto _ : state) {
    Store::Load();
    benchmark::DoNotOptimize(Store::Data().planks.data());
  }
  rusage usage{};
  // Read after the loop because ru_maxrss is a high-water mark, in kilobytes on Linux, that
  // includes the loads just made.
  getrusage(RUSAGE_SELF, &usage);
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
}
BENCHMARK(BM_LoadAtTheSizeLimit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace DataManagement
