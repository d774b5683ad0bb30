// The save store through DataManager<T>: first start, versions, recovery, Clear and Delete.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "tests/game/persistence/CraftedValues.h"
#include "tests/game/persistence/TestRecords.h"

namespace DataManagement {
namespace {

using Store = DataManager<TestRecord>;
const char* const kRecovery =
    "Something goes wrong!. Create new file for pl_data_DataManagement.TestRecord.gd.";

// The same record as saved by another version of the game: one field retired, one not yet
// added, and a save record that changed as well.
struct OldSlot {
  static constexpr const char* kStoredTypeName = "DataManagement.SlotSave";
  int bonus = 77;
  int level = 5;
  template <class V>
  void Fields(V& v) {
    v("bonus", bonus);
    v("level", level);
  }
};
struct OldRecord : DataManager<OldRecord> {
  static constexpr const char* kStoredTypeName = "DataManagement.TestRecord";
  int retired = 99;
  int coins = 41;
  std::vector<OldSlot> slots{OldSlot{}};
  std::string name = "old";
  template <class V>
  void Fields(V& v) {
    v("retired", retired);
    v("coins", coins);
    v("slots", slots);
    v("name", name);
  }
};

// A version in which redGems was a float: its value does not fit the field of today.
struct FloatGemsRecord : DataManager<FloatGemsRecord> {
  static constexpr const char* kStoredTypeName = "DataManagement.TestRecord";
  int coins = 7;
  float redGems = 3.5f;
  float hp = 0.25f;
  template <class V>
  void Fields(V& v) {
    v("coins", coins);
    v("redGems", redGems);
    v("hp", hp);
  }
};

// One saved class, read into two record types that carry its name.
struct SlotPair : DataManager<SlotPair> {
  static constexpr const char* kStoredTypeName = "DataManagement.SlotPair";
  std::vector<OldSlot> now{OldSlot{1, 2}};
  std::vector<OldSlot> before{OldSlot{3, 4}, OldSlot{5, 6}};
  std::vector<OldSlot> again{OldSlot{7, 8}};
  template <class V>
  void Fields(V& v) {
    v("now", now);
    v("before", before);
    v("again", again);
  }
};
struct SlotWithTag {
  static constexpr const char* kStoredTypeName = "DataManagement.SlotSave";
  std::string tag = "tag";
  int level = 0;
  int bonus = 0;
  template <class V>
  void Fields(V& v) {
    v("tag", tag);
    v("level", level);
    v("bonus", bonus);
  }
};
struct BonusOnly {
  static constexpr const char* kStoredTypeName = "DataManagement.SlotSave";
  int bonus = 0;
  template <class V>
  void Fields(V& v) {
    v("bonus", bonus);
  }
};
struct SlotPairLater : DataManager<SlotPairLater> {
  static constexpr const char* kStoredTypeName = "DataManagement.SlotPair";
  std::vector<SlotWithTag> now;
  std::vector<BonusOnly> before;
  std::vector<SlotWithTag> again;
  template <class V>
  void Fields(V& v) {
    v("now", now);
    v("before", before);
    v("again", again);
  }
};

class DataManagerTest : public SaveFolder {
 protected:
  void TearDown() override {
    DataManager<OldRecord>::Unload();
    DataManager<FloatGemsRecord>::Unload();
    SaveFolder::TearDown();
  }
};

TEST_F(DataManagerTest, FirstStartUsesDefaultsAndTheFirstSaveCreatesTheFile) {
  af::log::Capture log;
  EXPECT_FALSE(Store::Exists());
  EXPECT_EQ(Store::Data(), TestRecord());
  EXPECT_FALSE(std::filesystem::exists(SavePath()));  // reading writes nothing
  EXPECT_TRUE(log.lines().empty());

  Store::Data() = Filled();
  Store::Save();
  EXPECT_TRUE(Store::Exists());
  Store::Unload();
  EXPECT_EQ(Store::Data(), Filled());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(FilesWith(".tmp").empty());
}

TEST_F(DataManagerTest, NamesAndPaths) {
  EXPECT_EQ(Store::DataPath(), "pl_data_DataManagement.TestRecord.gd");
  EXPECT_EQ(BinarySerializer::GetFullPath("x.gd"), dir.string() + "//x.gd");
  EXPECT_EQ(BinarySerializer::GetFullPath("mini", "txt"), dir.string() + "//mini.txt");
  EXPECT_FALSE(Store::IsTestBuild());
  Store::ChangeDataPathPrefix("beta_");
  EXPECT_EQ(Store::DataPath(), "beta_pl_data_DataManagement.TestRecord.gd");
  Store::Data().coins = 3;
  Store::Save();
  EXPECT_TRUE(std::filesystem::exists(dir / "beta_pl_data_DataManagement.TestRecord.gd"));
  Store::ChangeDataPathPrefix("");
}

TEST_F(DataManagerTest, EntriesAreTheFieldsInDeclarationOrder) {
  const FieldDataRepository r = Store::GetFieldsData(Filled());
  EXPECT_EQ(r.ObjectType(), "DataManagement.TestRecord");
  const auto fields = r.Fields();
  std::vector<std::string> names, types;
  for (const auto& f : fields) names.push_back(f.FieldName), types.push_back(f.FieldType);
  EXPECT_EQ(names,
            (std::vector<std::string>{"coins", "redGems", "music", "hp", "depth", "played", "name",
                                      "chosen", "planks", "randoms", "chests", "gears", "titles",
                                      "curve", "stamps", "slots", "stats"}));
  EXPECT_EQ(types[0], "System.Int32");
  EXPECT_EQ(types[7], "Gear");
  EXPECT_EQ(types[8],
            "System.Collections.Generic.List`1[[System.Single, mscorlib, Version=4.0.0.0, "
            "Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
  EXPECT_EQ(types[15],
            "System.Collections.Generic.List`1[[DataManagement.SlotSave, Assembly-CSharp, "
            "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]");
  EXPECT_EQ(types[16], "DataManagement.StatsSave");
  // Integers, floats and booleans are boxed primitives; the enum a boxed object of its type.
  EXPECT_EQ(fields[0].Value, af::nrbf::Value::Int32(1234));
  EXPECT_EQ(fields[3].Value, af::nrbf::Value::Single(0.375f));
  EXPECT_EQ(fields[2].Value, af::nrbf::Value::Bool(false));
  EXPECT_EQ(r.graph().ClassName(fields[7].Value), "Gear");
}

TEST_F(DataManagerTest, EncodeDecodeEncodeGivesTheSameBytes) {
  const auto first = af::nrbf::Write(Store::GetFieldsData(Filled()).graph());
  const FieldDataRepository back(af::nrbf::Read(first));
  EXPECT_EQ(af::nrbf::Write(back.graph()), first);
  TestRecord r;
  Store::SetFieldsData(r, back);
  EXPECT_EQ(r, Filled());
}

TEST_F(DataManagerTest, FilesOfOtherVersionsLoadByFieldName) {
  DataManager<OldRecord>::Save();  // the old version's defaults
  af::log::Capture log;
  const TestRecord& r = Store::Data();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(r.coins, 41);
  EXPECT_EQ(r.name, "old");
  EXPECT_EQ(r.redGems, 20);  // added since: the constructor's value
  EXPECT_EQ(r.randoms, (std::vector<int>{7, 8, 9}));
  ASSERT_EQ(r.slots.size(), 1u);
  EXPECT_EQ(r.slots[0].level, 5);
  EXPECT_EQ(r.slots[0].label, "slot");  // a save record's new member keeps its default too
  EXPECT_EQ(r.slots[0].gear, Gear::drill);
}

TEST(DataManagerApply, OneSavedClassAppliesToEachRecordTypeByItsOwnMembers) {
  // The three lists share one class record in the file; the reading types take turns and have
  // their members at other offsets.
  const auto bytes = af::nrbf::Write(DataManager<SlotPair>::GetFieldsData(SlotPair{}).graph());
  SlotPairLater r;
  DataManager<SlotPairLater>::SetFieldsData(r, FieldDataRepository(af::nrbf::Read(bytes)));
  ASSERT_EQ(r.now.size(), 1u);
  EXPECT_EQ(r.now[0].bonus, 1);
  EXPECT_EQ(r.now[0].level, 2);
  EXPECT_EQ(r.now[0].tag, "tag");
  ASSERT_EQ(r.before.size(), 2u);
  EXPECT_EQ(r.before[0].bonus, 3);
  EXPECT_EQ(r.before[1].bonus, 5);
  ASSERT_EQ(r.again.size(), 1u);
  EXPECT_EQ(r.again[0].bonus, 7);
  EXPECT_EQ(r.again[0].level, 8);
}

TEST_F(DataManagerTest, BytesBehindTheEndRecordAreIgnored) {
  // What the old in-place writer left when a shorter record was saved over a longer one.
  TestRecord longer = Filled();
  longer.titles.assign(200, "padding padding");
  Store::Data() = longer;
  Store::Save();
  const auto longBytes = FileBytes(SavePath());
  Store::Data() = Filled();
  Store::Save();
  auto torn = FileBytes(SavePath());
  ASSERT_LT(torn.size(), longBytes.size());
  torn.insert(torn.end(), longBytes.begin() + torn.size(), longBytes.end());
  WriteBytes(SavePath(), torn);

  af::log::Capture log;
  Store::Unload();
  EXPECT_EQ(Store::Data(), Filled());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(DataManagerTest, UnreadableFilesAreMovedAsideAndReplacedByAFreshSave) {
  Store::Data() = Filled();
  Store::Save();
  const auto good = FileBytes(SavePath());
  // A valid graph whose root is not a repository.
  af::nrbf::Graph list;
  list.root = af::nrbf::Value::Ref(list.AddString("not a save"));

  // Above the size limit: valid, but refused unread.
  std::vector<uint8_t> huge = good;
  huge.resize(BinarySerializer::kMaxFileSize + 1, 0);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* formatError;  // logged first as "BinaryDeserialize failed: ..."
    const char* cause;
  };
  const char* const unread = "Cause: nothing could be read from the file";
  const std::vector<Case> cases = {
      {"truncated", {good.begin(), good.begin() + good.size() / 2}, "offset ", unread},
      {"garbage", std::vector<uint8_t>(300, 0x5A), "offset 0: ", unread},
      {"empty", {}, "offset 0: ", unread},
      {"too large", huge, "bytes a save file may hold", unread},
      {"another root type", af::nrbf::Write(list), nullptr,
       "Cause: the root object is not a class object, not DataManagement.FieldDataRepository"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& f : FilesWith(".corrupt.")) std::filesystem::remove(f);
    WriteBytes(SavePath(), c.bytes);
    Store::Unload();
    af::log::Capture log;
    EXPECT_EQ(Store::Data(), TestRecord());

    // The recovery's line stays as it is; the cause follows on its own line.
    std::vector<std::string> lines = log.lines();
    if (c.formatError) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0].rfind("BinaryDeserialize failed: ", 0), 0u) << lines[0];
      EXPECT_NE(lines[0].find(c.formatError), std::string::npos) << lines[0];
      lines.erase(lines.begin());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{kRecovery, c.cause}));
    // The bad file is kept for rescue, byte for byte...
    const auto aside = FilesWith("pl_data_DataManagement.TestRecord.gd.corrupt.");
    ASSERT_EQ(aside.size(), 1u);
    if (c.bytes.size() < 65536) {
      EXPECT_EQ(FileBytes(aside[0]), c.bytes);
    } else {  // reading a megabyte back would slow the test for little
      EXPECT_EQ(std::filesystem::file_size(aside[0]), c.bytes.size());
    }
    // ...and a fresh file holding the defaults took its place.
    Store::Unload();
    af::log::Capture again;
    EXPECT_EQ(Store::Data(), TestRecord());
    EXPECT_TRUE(again.lines().empty());
  }
}

TEST_F(DataManagerTest, AValueThatDoesNotFitStopsTheWalkAndWhatCameBeforeIsSaved) {
  DataManager<FloatGemsRecord>::Save();
  af::log::Capture log;
  const TestRecord& r = Store::Data();
  EXPECT_EQ(r.coins, 7);     // applied before the failure
  EXPECT_EQ(r.redGems, 20);  // the value that did not fit
  EXPECT_EQ(r.hp, 1.0f);     // after it: not applied
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                kRecovery, "Cause: field redGems holds System.Single, not System.Int32"}));
  EXPECT_EQ(FilesWith(".corrupt.").size(), 1u);

  Store::Unload();
  EXPECT_EQ(Store::Data().coins, 7);  // the new file holds what was applied
  EXPECT_EQ(Store::Data().hp, 1.0f);
}

// A field whose type changed between versions: a value the new type takes by widening loads
// with the rest of the file; anything else stops the walk as a value that does not fit.
TEST_F(DataManagerTest, StoredValuesWidenAsDotNetAssignsThem) {
  for (const CraftedValue& c : CraftedValues()) {
    SCOPED_TRACE(c.name);
    WriteBytes(SavePath(), CraftedFile(c));
    Store::Unload();
    af::log::Capture log;
    const TestRecord& r = Store::Data();
    if (c.fits) {
      EXPECT_TRUE(c.fits(r));
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
      EXPECT_EQ(r.stats, Filled().stats) << "the entries after it were applied";
    } else {
      ASSERT_EQ(log.lines().size(), 2u);
      EXPECT_EQ(log.lines()[0], kRecovery);
      EXPECT_EQ(log.lines()[1].rfind(std::string("Cause: field ") + c.field + " holds ", 0), 0u)
          << log.lines()[1];
      EXPECT_EQ(r.stats, StatsSave{}) << "the walk stopped there";
    }
    for (const auto& f : FilesWith(".corrupt.")) std::filesystem::remove(f);
  }
}

// No list element of ours can be null; a list holding one is refused before it grows, so a
// short run of nulls cannot become millions of records.
TEST(DataManagerApply, AListWithANullElementIsRefusedAndLeftAsItWas) {
  af::nrbf::Graph g = DataManager<TestRecord>::GetFieldsData(Filled()).graph();
  const af::nrbf::Value list = crafted::EntryValue(g, "slots");
  const af::nrbf::Value items = *g.Member(g.object(list), "_items");
  g.values[g.object(items).first + 1] = af::nrbf::Value::Null();
  TestRecord r;
  r.slots = {SlotSave{}};
  try {
    Store::SetFieldsData(r, FieldDataRepository(af::nrbf::Read(af::nrbf::Write(g))));
    ADD_FAILURE() << "the list was taken";
  } catch (const FieldMismatch& e) {
    EXPECT_STREQ(e.what(), "field slots holds a list with a null element");
  }
  EXPECT_EQ(r.slots, std::vector<SlotSave>{SlotSave{}});
  EXPECT_EQ(r.planks, Filled().planks) << "the entries before it were applied";
}

TEST_F(DataManagerTest, ClearLeavesTheFileUntilTheNextSave) {
  Store::Data().coins = 5;
  Store::Save();
  Store::Clear();
  EXPECT_EQ(Store::Data().coins, 0);
  EXPECT_TRUE(Store::Exists());
  Store::Unload();  // a restart without a save
  EXPECT_EQ(Store::Data().coins, 5);

  Store::Data().coins = 6;
  Store::Load();  // discards the unsaved change
  EXPECT_EQ(Store::Data().coins, 5);
}

TEST_F(DataManagerTest, DeleteRemovesTheFileAndTheRecord) {
  Store::Data().coins = 5;
  Store::Save();
  Store::Delete();
  EXPECT_FALSE(Store::Exists());
  EXPECT_EQ(Store::Data().coins, 0);
  Store::Unload();
  EXPECT_EQ(Store::Data().coins, 0);
}

TEST_F(DataManagerTest, AnEncodingErrorIsLoggedAndLeavesTheFile) {
  Store::Data().coins = 5;
  Store::Save();
  const auto before = FileBytes(SavePath());
  af::nrbf::Graph bad;  // no root object
  af::log::Capture log;
  EXPECT_FALSE(BinarySerializer::BinarySerialize(Store::DataPath(), bad));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("BinarySerialize failed: ", 0), 0u);
  EXPECT_EQ(FileBytes(SavePath()), before);

  // A record too large to be read back is not written either: the next start keeps this one.
  Store::Data().titles = {std::string(BinarySerializer::kMaxFileSize, 'x')};
  Store::Save();
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1].rfind("BinarySerialize failed: the graph takes ", 0), 0u)
      << log.lines()[1];
  EXPECT_EQ(FileBytes(SavePath()), before);
}

// Every save moment goes through Save(): a file that cannot be written is logged, the game
// goes on with the record in memory, and what was on disk stays as it was.
TEST_F(DataManagerTest, ASaveThatCannotBeWrittenIsLoggedAndChangesNothingOnDisk) {
  struct Case {
    const char* name;
    std::string folder;  // made where a file belongs; it must stay as it is
    std::function<void()> arrange;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"a folder in place of the file", Store::DataPath(), [] {}, "Is a directory"},
      {"a folder in place of the temporary file", Store::DataPath() + ".tmp",
       [] {
         Store::Data().coins = 1;
         Store::Save();
       },
       "Is a directory"},
      {"no folder", "",
       [&] { af::Paths::SetPersistentDataPath((dir / "missing" / "folder").string()); },
       "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Store::Unload();
    c.arrange();
    if (!c.folder.empty()) std::filesystem::create_directories(dir / c.folder / "kept");
    const auto before = std::filesystem::is_regular_file(SavePath()) ? FileBytes(SavePath())
                                                                     : std::vector<uint8_t>();
    Store::Data().coins = 77;
    af::log::Capture log;
    EXPECT_NO_THROW(Store::Save());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("BinarySerialize failed: ", 0), 0u) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    EXPECT_EQ(Store::Data().coins, 77);
    if (!before.empty()) {
      EXPECT_EQ(FileBytes(SavePath()), before);  // the previous save
    }
    if (!c.folder.empty()) {
      EXPECT_TRUE(std::filesystem::is_directory(dir / c.folder / "kept"));
    }
    af::Paths::SetPersistentDataPath(dir.string());
  }
  // The serializer itself still hands an I/O error to its caller (the save tools report it).
  af::Paths::SetPersistentDataPath((dir / "missing").string());
  EXPECT_THROW(BinarySerializer::BinarySerialize(Store::DataPath(), Store::GetFieldsData(Filled())),
               std::system_error);
  af::Paths::SetPersistentDataPath(dir.string());
}

// A failing disk fails every save moment alike: the log says so once for each cause, and
// once more when saving works again.
TEST_F(DataManagerTest, AFailingSaveIsLoggedOncePerCauseAndAgainWhenItRecovers) {
  af::log::Capture log;
  const auto missing = dir / "missing";
  af::Paths::SetPersistentDataPath(missing.string());
  for (int i = 0; i < 3; ++i) Store::Save();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("No such file or directory"), std::string::npos);
  // Another cause is news.
  std::filesystem::create_directories(missing / Store::DataPath());
  for (int i = 0; i < 3; ++i) Store::Save();
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[1].find("Is a directory"), std::string::npos) << log.lines()[1];
  // It works again: said once, and the next failure is logged anew.
  std::filesystem::remove_all(missing / Store::DataPath());
  Store::Save();
  Store::Save();
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[2], Store::DataPath() + " is saved again");
  std::filesystem::remove(missing / Store::DataPath());
  std::filesystem::create_directories(missing / Store::DataPath());
  Store::Save();
  EXPECT_EQ(log.lines().size(), 4u);
  af::Paths::SetPersistentDataPath(dir.string());
}

// A save kept elsewhere through a link stays there and the link stays a link; what is not a
// regular file (a pipe, a device) is never replaced by the save.
TEST_F(DataManagerTest, ASaveIsWrittenThroughALinkAndNeverOverAnythingButAFile) {
  namespace fs = std::filesystem;
  const fs::path elsewhere = dir / "elsewhere";
  fs::create_directories(elsewhere);
  struct Case {
    const char* name;
    fs::path link;     // what the save path is made a link to ("" for none)
    fs::path written;  // where the save must land
  };
  const Case cases[] = {
      {"absolute link", elsewhere / "real.gd", elsewhere / "real.gd"},
      {"relative link", "elsewhere/rel.gd", elsewhere / "rel.gd"},
      {"link to a link", dir / "hop.gd", elsewhere / "end.gd"},
  };
  fs::create_symlink(elsewhere / "end.gd", dir / "hop.gd");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(SavePath());
    fs::create_symlink(c.link, SavePath());
    Store::Data() = Filled();
    Store::Save();
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    ASSERT_TRUE(fs::is_regular_file(c.written));
    Store::Unload();
    EXPECT_EQ(Store::Data(), Filled()) << "read back through the link";
    EXPECT_TRUE(FilesWith(".tmp").empty());
  }
  // A pipe at the save path: refused, logged, left as it is (opening it would wait for ever).
  fs::remove(SavePath());
  ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
  af::log::Capture log;
  Store::Save();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("which is not a regular file"), std::string::npos)
      << log.lines()[0];
  EXPECT_TRUE(fs::is_fifo(SavePath()));
  EXPECT_TRUE(FilesWith(".tmp").empty());
  fs::remove(SavePath());
}

TEST_F(DataManagerTest, ASaveIntoAReadOnlyFolderIsLoggedAndKeepsThePreviousFile) {
  Store::Data() = Filled();
  Store::Save();
  const auto before = FileBytes(SavePath());
  std::filesystem::permissions(dir, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  InUnprivilegedChild(dir.string(), [&] {
    Store::Data().coins = 5;
    af::log::Capture log;
    Store::Save();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("BinarySerialize failed: cannot create ", 0), 0u)
        << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("Permission denied"), std::string::npos) << log.lines()[0];
  });
  std::filesystem::permissions(dir, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(FileBytes(SavePath()), before);
  EXPECT_TRUE(FilesWith(".tmp").empty());
}

// A broken save in a folder that cannot be written: the game starts all the same, with a new
// record, says why, and leaves the file for a rescue.
TEST_F(DataManagerTest, ABrokenSaveInAReadOnlyFolderStartsAFreshRecordAndStays) {
  const std::vector<uint8_t> garbage(300, 0x5A);
  WriteBytes(SavePath(), garbage);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  InUnprivilegedChild(dir.string(), [&] {
    af::log::Capture log;
    TestRecord r;
    EXPECT_NO_THROW(r = Store::Data());
    EXPECT_EQ(r, TestRecord());
    const auto& lines = log.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("BinaryDeserialize failed: offset 0: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], kRecovery);
    EXPECT_EQ(lines[2], "Cause: nothing could be read from the file");
    EXPECT_EQ(lines[3].rfind("cannot move ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("BinarySerialize failed: cannot create ", 0), 0u) << lines[4];
  });
  std::filesystem::permissions(dir, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(FileBytes(SavePath()), garbage);
  EXPECT_TRUE(FilesWith(".corrupt.").empty());
}

TEST_F(DataManagerTest, Base64TextCarriesTheSameGraph) {
  const FieldDataRepository r = Store::GetFieldsData(Filled());
  const std::string text = BinarySerializer::SerializeToString(r);
  TestRecord back;
  Store::SetFieldsData(back, BinarySerializer::LoadPreferencesBase64<FieldDataRepository>(text));
  EXPECT_EQ(back, Filled());

  af::log::Capture log;
  EXPECT_FALSE(
      BinarySerializer::LoadPreferencesBase64<FieldDataRepository>("no*base64").HasFields());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("BinaryDeserialize failed: ", 0), 0u);
  EXPECT_THROW(BinarySerializer::LoadPreferencesBase64<FieldDataRepository>(
                   BinarySerializer::SerializeToString(r.Fields()[0])),
               CastError);
}

}  // namespace
}  // namespace DataManagement

namespace DataManagement {
namespace {

// Files BinaryFormatter wrote for the test record (see tests/data/saves/README.md).
TEST_F(DataManagerTest, KeptSaveFilesStillLoadAndAreWrittenTheSameWay) {
  for (const auto& [file, record] :
       {std::pair{"filled.gd", Filled()}, std::pair{"defaults.gd", TestRecord()}}) {
    const auto kept = FileBytes(std::string("tests/data/saves/") + file);
    ASSERT_FALSE(kept.empty()) << file;
    WriteBytes(SavePath(), kept);
    Store::Unload();
    EXPECT_EQ(Store::Data(), record) << file;
    Store::Save();
    EXPECT_EQ(FileBytes(SavePath()), kept) << file;
  }
}

}  // namespace
}  // namespace DataManagement
