// Interoperability with Mono's BinaryFormatter (Microsoft's reference writer): it reads our
// files and writes the same objects to the same bytes, and we read what it writes.
// Only files we made go into BinaryFormatter: it is not safe on untrusted input.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/game/persistence/CraftedValues.h"
#include "tests/game/persistence/TestRecords.h"

namespace DataManagement {
namespace {

using Store = DataManager<TestRecord>;

bool Have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

class MonoInterop : public SaveFolder {
 protected:
  void SetUp() override {
    if (!Have("mcs") || !Have("mono"))
      GTEST_SKIP() << "mono-mcs and mono-runtime are not installed";
    SaveFolder::SetUp();
    exe = (dir / "Assembly-CSharp.exe").string();
    ASSERT_EQ(Run("mcs -nologo -warn:0 -out:" + exe + " tests/game/persistence/mono/Interop.cs"),
              0);
  }
  int Run(const std::string& command) {
    return std::system((command + " > " + (dir / "tool.log").string() + " 2>&1").c_str());
  }
  std::string ToolLog() {
    const auto b = FileBytes((dir / "tool.log").string());
    return {b.begin(), b.end()};
  }
  std::vector<uint8_t> Mono(const std::string& args) {
    const std::string out = (dir / "mono.gd").string();
    std::filesystem::remove(out);
    EXPECT_EQ(Run("mono " + exe + " " + args + " " + out), 0) << ToolLog();
    return FileBytes(out);
  }
  std::vector<uint8_t> Ours(const TestRecord& r) {
    Store::Data() = r;
    Store::Save();
    return FileBytes(SavePath());
  }

  std::string exe;
};

TEST_F(MonoInterop, BinaryFormatterRewritesOurFilesByteForByte) {
  for (const TestRecord& r : {Filled(), TestRecord()}) {
    const auto ours = Ours(r);
    ASSERT_FALSE(ours.empty());
    EXPECT_EQ(Mono("roundtrip " + SavePath()), ours);
    EXPECT_NE(ToolLog().find("applied 17 of 17"), std::string::npos) << ToolLog();
  }
}

TEST_F(MonoInterop, WeWriteWhatBinaryFormatterWritesForTheSameObjects) {
  EXPECT_EQ(Mono("filled"), Ours(Filled()));
  EXPECT_EQ(Mono("defaults"), Ours(TestRecord()));
}

TEST_F(MonoInterop, WeReadWhatBinaryFormatterWrites) {
  for (const char* mode : {"filled", "defaults"}) {
    WriteBytes(SavePath(), Mono(mode));
    af::log::Capture log;
    Store::Unload();
    EXPECT_EQ(Store::Data(), std::string(mode) == "filled" ? Filled() : TestRecord()) << mode;
    EXPECT_TRUE(log.lines().empty()) << mode;
  }
}

// A stored value of another type than its field: we take what .NET's field assignment takes.
TEST_F(MonoInterop, StoredValuesOfOtherTypesFitWhereTheyFitInDotNet) {
  for (const CraftedValue& c : CraftedValues()) {
    const auto bytes = CraftedFile(c);
    WriteBytes(SavePath(), bytes);
    ASSERT_EQ(Run("mono " + exe + " apply " + SavePath()), 0) << c.name << ToolLog();
    const bool monoRefused = ToolLog().find(std::string("refused ") + c.field) != std::string::npos;
    TestRecord r;
    bool refused = false;
    try {
      Store::SetFieldsData(r, FieldDataRepository(af::nrbf::Read(bytes)));
    } catch (const FieldMismatch&) {
      refused = true;
    }
    EXPECT_EQ(refused, monoRefused) << c.name << ": " << ToolLog();
  }
}

}  // namespace
}  // namespace DataManagement
