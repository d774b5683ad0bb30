/*
 * Each struct lists its fields once in a Fields template, and the visitor passed in gets the
 * stored name together with a reference to the member, so the same list can serve reading, writing
 * or clearing. TestRecord holds SlotSave in a vector and StatsSave directly, which leads a visitor
 * through enums, lists and records inside records. Filled builds the counterpart of a default
 * record, so a round trip that drops a field shows up in the equality operators.
 */
#pragma once
// Records of the tests' own with fields of every storable kind.
#include <string>
#include <vector>

#include "game/persistence/DataManager.h"

namespace DataManagement {

// The numbers have gaps, so a store that kept positions instead of values would bring saw back as
// 2 and not as 115.
enum class Gear : int32_t { none = 0, drill = 3, saw = 115 };
constexpr const char* StoredTypeName(Gear) {
  return "Gear";
}

struct StatsSave {
  static constexpr const char* kStoredTypeName = "DataManagement.StatsSave";
  float damage = 0;
  int clips = 0;
  bool doubled = false;
  template <class V>
  void Fields(V& v) {
    v("damage", damage);
    v("clips", clips);
    v("doubled", doubled);
  }
  bool operator==(const StatsSave&) const = default;
};

struct SlotSave {
  static constexpr const char* kStoredTypeName = "DataManagement.SlotSave";
  Gear gear = Gear::drill;
  int level = 1;
  std::string label = "slot";
  std::vector<float> values;
  template <class V>
  void Fields(V& v) {
    v("gear", gear);
    v("level", level);
    v("label", label);
    v("values", values);
  }
  bool operator==(const SlotSave&) const = default;
};

struct TestRecord : DataManager<TestRecord> {
  static constexpr const char* kStoredTypeName = "DataManagement.TestRecord";
  int coins = 0;
  int redGems = 20;
  bool music = true;
  float hp = 1;
  double depth = -0.25;
  int64_t played = 0;
  std::string name = "player";
  Gear chosen = Gear::saw;
  std::vector<float> planks;
  // Not empty by default, so loading a stored empty list has to remove 7, 8 and 9 and not just add
  // nothing.
  std::vector<int> randoms{7, 8, 9};
  std::vector<bool> chests;
  std::vector<Gear> gears;
  std::vector<std::string> titles;
  std::vector<double> curve;
  std::vector<int64_t> stamps;
  std::vector<SlotSave> slots;
  StatsSave stats;
  template <class V>
  void Fields(V& v) {
    v("coins", coins);
    v("redGems", redGems);
    v("music", music);
    v("hp", hp);
    v("depth", depth);
    v("played", played);
    v("name", name);
    v("chosen", chosen);
    v("planks", planks);
    v("randoms", randoms);
    v("chests", chests);
    v("gears", gears);
    v("titles", titles);
    v("curve", curve);
    v("stamps", stamps);
    v("slots", slots);
    v("stats", stats);
  }
  // The DataManager base takes no part in the comparison. A new field needs an entry here as well
  // as in Fields, or its loss goes unnoticed.
  bool operator==(const TestRecord& o) const {
    return coins == o.coins && redGems == o.redGems && music == o.music && hp == o.hp &&
           depth == o.depth && played == o.played && name == o.name && chosen == o.chosen &&
           planks == o.planks && randoms == o.randoms && chests == o.chests && gears == o.gears &&
           titles == o.titles && curve == o.curve && stamps == o.stamps && slots == o.slots &&
           stats == o.stats;
  }
};

// A record with every field away from its default.
inline TestRecord Filled() {
  TestRecord r;
  r.coins = 1234;
  r.redGems = -3;
  r.music = false;
  r.hp = 0.375f;
  // Too small for a float, where it would turn into zero.
  r.depth = -1e-300;
  // Does not fit in 32 bits.
  r.played = 9000000000;
  r.name = "héllo 世界";
  r.chosen = Gear::drill;
  r.planks = {1, 0.5f, 0};
  r.randoms = {};
  r.chests = {true, false, true, true, false};
  r.gears = {Gear::saw, Gear::none, Gear::drill};
  r.titles = {"a", "", "a", "long title"};
  r.curve = {0.1, 1e10};
  r.stamps = {-1, 1LL << 40};
  r.slots = {SlotSave{Gear::saw, 3, "first", {2, 4}}, SlotSave{}, SlotSave{Gear::none, 0, "", {}}};
  r.stats = {2.5f, 4, true};
  return r;
}

}  // namespace DataManagement
