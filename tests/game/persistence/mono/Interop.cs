// Mirror of the test record of TestRecords.h, for the interop test with Mono's BinaryFormatter.
// Compiled as Assembly-CSharp.exe, so that type references in our files resolve to these types.
//
//   mono Assembly-CSharp.exe roundtrip IN OUT   reads a repository, applies it, writes it again
//   mono Assembly-CSharp.exe filled OUT         writes the repository of the filled record
//   mono Assembly-CSharp.exe defaults OUT       writes the repository of a new record
//   mono Assembly-CSharp.exe apply IN           applies a repository: "applied N" or "refused F"
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

public enum Gear { none = 0, drill = 3, saw = 115 }

namespace DataManagement {

[Serializable] public struct FieldData {
  public string FieldName;
  public Type FieldType;
  public object Value;
}

[Serializable] public class FieldDataRepository {
  public Type ObjectType;
  public FieldData[] Fields;
}

[Serializable] public class StatsSave {
  public float damage;
  public int clips;
  public bool doubled;
}

[Serializable] public class SlotSave {
  public Gear gear = Gear.drill;
  public int level = 1;
  public string label = "slot";
  public List<float> values = new List<float>();
}

[Serializable] public class TestRecord {
  public int coins;
  public int redGems = 20;
  public bool music = true;
  public float hp = 1;
  public double depth = -0.25;
  public long played;
  public string name = "player";
  public Gear chosen = Gear.saw;
  public List<float> planks = new List<float>();
  public List<int> randoms = new List<int> { 7, 8, 9 };
  public List<bool> chests = new List<bool>();
  public List<Gear> gears = new List<Gear>();
  public List<string> titles = new List<string>();
  public List<double> curve = new List<double>();
  public List<long> stamps = new List<long>();
  public List<SlotSave> slots = new List<SlotSave>();
  public StatsSave stats = new StatsSave();
}

public static class Program {
  const BindingFlags Instance = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;

  // The store's own algorithm: every instance field in declaration order.
  static FieldDataRepository Collect(object target) {
    var entries = new List<FieldData>();
    foreach (var f in target.GetType().GetFields(Instance))
      entries.Add(new FieldData { FieldName = f.Name, FieldType = f.FieldType, Value = f.GetValue(target) });
    return new FieldDataRepository { ObjectType = target.GetType(), Fields = entries.ToArray() };
  }

  static int Apply(object target, FieldDataRepository r) {
    var map = new Dictionary<string, FieldInfo>();
    foreach (var f in target.GetType().GetFields(Instance)) map[f.Name] = f;
    int applied = 0;
    foreach (var e in r.Fields) {
      FieldInfo f;
      if (!map.TryGetValue(e.FieldName, out f)) continue;
      f.SetValue(target, e.Value);
      ++applied;
    }
    return applied;
  }

  // The same values as Filled() in TestRecords.h. Our strings are values, so equal strings
  // that are not empty are objects of their own here too.
  static TestRecord Filled() {
    return new TestRecord {
      coins = 1234, redGems = -3, music = false, hp = 0.375f, depth = -1e-300,
      played = 9000000000L, name = "h\u00e9llo \u4e16\u754c", chosen = Gear.drill,
      planks = new List<float> { 1, 0.5f, 0 },
      randoms = new List<int>(),
      chests = new List<bool> { true, false, true, true, false },
      gears = new List<Gear> { Gear.saw, Gear.none, Gear.drill },
      titles = new List<string> { "a", "", new string(new[] { 'a' }), "long title" },
      curve = new List<double> { 0.1, 1e10 },
      stamps = new List<long> { -1, 1L << 40 },
      slots = new List<SlotSave> {
        new SlotSave { gear = Gear.saw, level = 3, label = "first", values = new List<float> { 2, 4 } },
        new SlotSave(),
        new SlotSave { gear = Gear.none, level = 0, label = "", values = new List<float>() },
      },
      stats = new StatsSave { damage = 2.5f, clips = 4, doubled = true },
    };
  }

  static void Write(string path, object o) {
    using (var s = File.Create(path)) new BinaryFormatter().Serialize(s, o);
  }

  public static int Main(string[] args) {
    switch (args[0]) {
      case "roundtrip": {
        FieldDataRepository r;
        using (var s = File.OpenRead(args[1])) r = (FieldDataRepository)new BinaryFormatter().Deserialize(s);
        Console.WriteLine("applied " + Apply(new TestRecord(), r) + " of " + r.Fields.Length);
        Write(args[2], r);
        return 0;
      }
      case "apply": {
        FieldDataRepository r;
        using (var s = File.OpenRead(args[1])) r = (FieldDataRepository)new BinaryFormatter().Deserialize(s);
        string field = null;
        try {
          foreach (var e in r.Fields) { field = e.FieldName; Apply(new TestRecord(), new FieldDataRepository { Fields = new[] { e } }); }
        } catch (ArgumentException) {
          Console.WriteLine("refused " + field);
          return 0;
        }
        Console.WriteLine("applied " + r.Fields.Length);
        return 0;
      }
      case "filled": Write(args[1], Collect(Filled())); return 0;
      case "defaults": Write(args[1], Collect(new TestRecord())); return 0;
    }
    return 2;
  }
}

}
