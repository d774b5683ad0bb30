// The two stores no part of the game uses: the line-based SaveBase and StoredDataBehavior.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/SaveBase.h"
#include "game/persistence/StoredDataBehavior.h"
#include "tests/game/persistence/TestRecords.h"
#include "tests/support/RuntimeFixture.h"

namespace DataManagement {
namespace {

// The defaults differ from the cleared values in all four fields (30 against 0, "abc" against an
// empty string), so clearing leaves a visible change in each.
struct MiniGame : Saving::SaveBase<MiniGame> {
  int moves = 30;
  std::string board = "abc";
  std::vector<Gear> bonus{Gear::saw};
  StatsSave stats{1.5f, 2, true};
  template <class V>
  void Fields(V& v) {
    v("moves", moves);
    v("board", board);
    v("bonus", bonus);
    v("stats", stats);
  }
};

// Shares just the name moves with MiniGame, and in second place instead of first, so a match by
// position would put the value in the wrong field.
struct OtherGame : Saving::SaveBase<OtherGame> {
  int unrelated = 1;
  int moves = 0;
  template <class V>
  void Fields(V& v) {
    v("unrelated", unrelated);
    v("moves", moves);
  }
};

// A version of the chest component that stored `open`.
struct OpenChest {
  bool open = true;
  template <class V>
  void Fields(V& v) {
    v("open", open);
  }
};

using LineStore = SaveFolder;

TEST_F(LineStore, SavesOneLinePerFieldAndLoadsThemBack) {
  MiniGame g;
  g.moves = 12;
  g.board = "xyz";
  af::log::Capture log;
  g.Save();
  const auto text = FileBytes(BinarySerializer::GetFullPath("mini_m3_data", "txt"));
  // Four lines for four fields: stats stays on a single line although it has three members of its
  // own.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  EXPECT_TRUE(log.Contains("; field moves with value 12"));
  EXPECT_TRUE(log.Contains("line n1: "));

  MiniGame h;
  // Clearing comes before Load because bonus and stats were saved at their defaults; without it
  // they would compare equal even if nothing had been read.
  h.ClearFieldsData();
  EXPECT_EQ(h.moves, 0);
  EXPECT_EQ(h.board, "");
  EXPECT_TRUE(h.bonus.empty());
  EXPECT_EQ(h.stats, StatsSave());
  h.Load();
  EXPECT_EQ(h.moves, 12);
  EXPECT_EQ(h.board, "xyz");
  EXPECT_EQ(h.bonus, std::vector<Gear>{Gear::saw});
  EXPECT_EQ(h.stats, (StatsSave{1.5f, 2, true}));
}

TEST_F(LineStore, ALineIsOneFieldDataAndUnknownNamesAreSkipped) {
  MiniGame g;
  g.moves = 5;
  auto lines = g.GetFieldsData();
  // Lines follow the order of Fields, so the first one belongs to moves.
  const FieldData d = FieldData::FromString(lines[0]);
  EXPECT_EQ(d.FieldName, "moves");
  EXPECT_EQ(d.FieldType, "System.Int32");
  EXPECT_EQ(d.Value, af::nrbf::Value::Int32(5));
  EXPECT_EQ(FieldData::FromString(d.ToString()).Value, d.Value);

  OtherGame o;
  // Of the four names in these lines, moves alone has a counterpart here; unrelated has no line
  // and keeps its 1.
  o.SetFieldsData(lines);
  EXPECT_EQ(o.moves, 5);
  EXPECT_EQ(o.unrelated, 1);
}

TEST_F(LineStore, AMissingFileIsRecreatedFromTheClearedFields) {
  MiniGame g;
  af::log::Capture log;
  // The fixture's folder starts empty, so Load takes the failure path: moves falls from 30 to 0
  // and the cleared fields are written to a new file.
  g.Load();
  EXPECT_TRUE(log.Contains("Wrong save type. File cleaned esaved"));
  EXPECT_EQ(g.moves, 0);
  EXPECT_TRUE(std::filesystem::exists(BinarySerializer::GetFullPath("mini_m3_data", "txt")));
  g.moves = 4;
  g.Delete();
  EXPECT_EQ(g.moves, 0);
  EXPECT_FALSE(std::filesystem::exists(BinarySerializer::GetFullPath("mini_m3_data", "txt")));
}

class Chest : public StoredDataBehavior {
 public:
  int hp = 3;
  bool open = false;
  std::string owner = "nobody";
  template <class V>
  void Fields(V& v) {
    v("hp", hp, StoredDataAttribute{});
    v("open", open);
    v("owner", owner, StoredDataAttribute{"Refresh"});
  }

 protected:
  const char* StoredTypeName() const override { return "Chest"; }
  // The qualified name is needed, since this member hides the free function of the same name that
  // leads from the virtual call to the Fields template.
  void VisitFields(FieldVisitor& v) override { DataManagement::VisitFields(*this, v); }
};

using ComponentStore = af::test::RuntimeFixture;

TEST_F(ComponentStore, CollectsOnlyMarkedFieldsAndAppliesByNameOverAll) {
  Chest* a = Make("a")->AddComponent<Chest>();
  a->hp = 9;
  a->open = true;
  a->owner = "me";
  const FieldDataRepository r = a->GetData();
  EXPECT_EQ(r.ObjectType(), "Chest");
  const auto fields = r.Fields();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].FieldName, "hp");
  EXPECT_EQ(fields[1].FieldName, "owner");

  Chest* b = Make("b")->AddComponent<Chest>();
  b->SetData(r);
  EXPECT_EQ(b->hp, 9);
  EXPECT_EQ(b->owner, "me");
  EXPECT_FALSE(b->open);  // not stored

  // An entry for an unmarked field applies too: SetData goes by name over every field.
  OpenChest o;
  static const auto slots = CollectSlots(
      &o, [](void* p, FieldVisitor& v) { VisitFields(*static_cast<OpenChest*>(p), v); });
  // With false the unmarked field is collected as well; GetData above left open out for want of a
  // StoredDataAttribute.
  b->SetData(CollectFields({"Chest", &slots, &o}, false));
  EXPECT_TRUE(b->open);
}

}  // namespace
}  // namespace DataManagement
