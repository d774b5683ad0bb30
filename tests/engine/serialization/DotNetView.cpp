/*
 * Turns a decoded object graph into an indented text listing and normalises the floating-point
 * numbers in such listings. DotNetView walks the graph from its root through one View; Print
 * chooses a form for each value and recurses through PrintMembers and PrintArray, while the lines
 * collect in one stream. Objects with identity get a number on first print, and later visits print
 * only a back reference, which also ends cycles. The caller's type tables decide which classes
 * count as values and how enum numbers are named.
 */
#include "tests/engine/serialization/DotNetView.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

using af::nrbf::BinaryType;
using af::nrbf::Graph;
using af::nrbf::Object;
using af::nrbf::PrimitiveType;
using af::nrbf::Value;

namespace {

// Nine significant digits tell any two distinct floats apart, and seventeen do so for the doubles
// below, so different finite values never print alike.
std::string Canonical(float f) {
  char b[64];
  std::snprintf(b, sizeof b, "%.9g", static_cast<double>(f));
  return b;
}
std::string Canonical(double d) {
  char b[64];
  std::snprintf(b, sizeof b, "%.17g", d);
  return b;
}

std::string TimeSpan(int64_t ticks) {
  std::string s;
  uint64_t t = static_cast<uint64_t>(ticks);
  if (ticks < 0) {
    s = "-";
    // Negating in unsigned arithmetic stays defined even for the smallest int64_t, whose magnitude
    // has no signed form.
    t = 0 - t;
  }
  constexpr uint64_t kSecond = 10'000'000;
  // For 900610000005 ticks, days is 1 and rest is 36610000005, which prints as 1.01:01:01.0000005;
  // days and fraction are left out when zero.
  const uint64_t days = t / (86400 * kSecond);
  const uint64_t rest = t % (86400 * kSecond);
  char b[64];
  if (days) s += std::to_string(days) + ".";
  std::snprintf(b, sizeof b, "%02llu:%02llu:%02llu", (unsigned long long)(rest / (3600 * kSecond)),
                (unsigned long long)(rest / (60 * kSecond) % 60),
                (unsigned long long)(rest / kSecond % 60));
  s += b;
  if (rest % kSecond) {
    std::snprintf(b, sizeof b, ".%07llu", (unsigned long long)(rest % kSecond));
    s += b;
  }
  return s;
}

class View {
 public:
  View(const Graph& g, const DotNetTypes& t) : g_(g), t_(t) {}

  std::string Run() {
    Print(0, "", g_.root, 2);
    return out_.str();
  }

 private:
  std::string Primitive(const Value& v) const {
    switch (v.type) {
      case PrimitiveType::Boolean:
        return v.bits ? "True" : "False";
      case PrimitiveType::Byte:
      case PrimitiveType::UInt16:
      case PrimitiveType::UInt32:
      case PrimitiveType::UInt64:
        return std::to_string(v.bits);
      case PrimitiveType::Single:
        return Canonical(v.asSingle());
      case PrimitiveType::Double:
        return Canonical(v.asDouble());
      case PrimitiveType::Char:
        return af::nrbf::Utf8(static_cast<uint32_t>(v.bits));
      case PrimitiveType::Decimal:
        return g_.decimalText(v);
      case PrimitiveType::TimeSpan:
        return TimeSpan(v.asInt());
      case PrimitiveType::DateTime: {
        static const char* kinds[] = {"Unspecified", "Utc", "Local", "Local"};
        // The top two bits pick the kind and the low 62 are the ticks; kinds 2 and 3 both print as
        // Local.
        return std::to_string(v.bits & 0x3FFFFFFFFFFFFFFFull) + " kind=" + kinds[v.bits >> 62];
      }
      default:
        return std::to_string(v.asInt());
    }
  }

  static std::string ElementName(const af::nrbf::TypeRef& t) {
    switch (t.kind) {
      case BinaryType::Primitive:
        return af::nrbf::DotNetName(t.primitive);
      case BinaryType::String:
        return "System.String";
      case BinaryType::Object:
        return "System.Object";
      case BinaryType::SystemClass:
      case BinaryType::Class:
        return t.className;
      case BinaryType::ObjectArray:
        return "System.Object[]";
      case BinaryType::StringArray:
        return "System.String[]";
      case BinaryType::PrimitiveArray:
        return std::string(af::nrbf::DotNetName(t.primitive)) + "[]";
    }
    return "?";
  }

  std::string Text(const Value* v) const {
    // Dictionary keys also pass through here, so a key that is neither a string nor an Int32 shows
    // as a question mark.
    if (!v) return "?";
    if (v->is(PrimitiveType::Int32)) return std::to_string(v->asInt());
    if (v->isObject() && g_.object(*v).kind == Object::Kind::String) return g_.text(g_.object(*v));
    return "?";
  }

  void Line(int indent, const std::string& s) { out_ << std::string(indent, ' ') << s << '\n'; }

  // Prints a value on a line of its own (indent, prefix) with its children at childIndent.
  void Print(int indent, const std::string& prefix, const Value& v, int childIndent) {
    if (v.isNull()) return Line(indent, prefix + "null");
    if (v.kind == Value::Kind::Primitive)
      return Line(indent, prefix + af::nrbf::DotNetName(v.type) + " " + Primitive(v));
    const Object& o = g_.object(v);
    // Strings return before any numbering, so a shared string is printed in full at each place
    // that refers to it.
    if (o.kind == Object::Kind::String)
      return Line(indent, prefix + "System.String \"" + g_.text(o) + "\"");
    if (o.kind == Object::Kind::Array) return PrintArray(indent, prefix, v, childIndent);

    const auto& L = g_.layoutOf(o);
    const auto members = g_.members(o);
    // BinaryFormatter stores a System.Type through this holder, so its two names are shown instead
    // of the holder's members.
    if (L.name == "System.UnitySerializationHolder")
      return Line(indent, prefix + "System.Type " + Text(g_.Member(o, "Data")) + ", " +
                              Text(g_.Member(o, "AssemblyName")));
    // A boxed primitive arrives as a system class with the single field m_value; printing that
    // field with the same prefix hides the box.
    if (L.system() && L.memberNames.size() == 1 && L.memberNames[0] == "m_value")
      return Print(indent, prefix, members[0], childIndent);
    if (L.memberNames.size() == 1 && L.memberNames[0] == "value__") {
      // An enum is a class whose only field is value__. With 7 named Blue in the caller's table
      // the line ends in "Blue (7)"; an unlisted number ends in "? (7)".
      const int64_t n = members[0].asInt();
      std::string name = "?";
      if (auto e = t_.enums.find(L.name); e != t_.enums.end())
        if (auto m = e->second.find(n); m != e->second.end()) name = m->second;
      return Line(indent, prefix + L.name + " " + name + " (" + std::to_string(n) + ")");
    }
    // This test must come before the number lookup: value types have no identity in .NET, so they
    // neither take a number nor appear as a back reference.
    if (t_.valueTypes.count(L.name)) {
      Line(indent, prefix + L.name);
      return PrintMembers(o, childIndent);
    }
    if (auto n = numbers_.find(v.index); n != numbers_.end())
      return Line(indent, prefix + "(same object as #" + std::to_string(n->second) + ")");
    // The number is stored before the children are printed, so a member that leads back here finds
    // it and the recursion stops.
    const std::string number = "#" + std::to_string(numbers_[v.index] = next_++) + " ";
    if (L.name.starts_with("System.Collections.Generic.List`1[[")) {
      const Value* items = g_.Member(o, "_items");
      // The backing array can be longer than the list; only the first _size slots are items. It is
      // read directly and takes no number of its own.
      const int64_t size = g_.Member(o, "_size")->asInt();
      Line(indent, prefix + number + L.name + " count=" + std::to_string(size));
      const auto elements = g_.members(g_.object(*items));
      for (int64_t i = 0; i < size; ++i)
        Print(childIndent, "[" + std::to_string(i) + "] ", elements[i], childIndent + 4);
      return;
    }
    if (L.name.starts_with("System.Collections.Generic.Dictionary`2[[")) {
      // The pair array and its pairs are unwrapped here, so only the dictionary and its values can
      // take numbers.
      const auto pairs = g_.members(g_.object(*g_.Member(o, "KeyValuePairs")));
      Line(indent, prefix + number + L.name + " count=" + std::to_string(pairs.size()));
      for (const Value& p : pairs) {
        const Object& kv = g_.object(p);
        Print(childIndent, Text(g_.Member(kv, "key")) + " => ", *g_.Member(kv, "value"),
              childIndent + 4);
      }
      return;
    }
    Line(indent, prefix + number + L.name);
    PrintMembers(o, childIndent);
  }

  void PrintMembers(const Object& o, int indent) {
    const auto& L = g_.layoutOf(o);
    const auto members = g_.members(o);
    for (size_t i = 0; i < members.size(); ++i)
      Print(indent, L.memberNames[i] + " = ", members[i], indent + 2);
  }

  void PrintArray(int indent, const std::string& prefix, const Value& v, int childIndent) {
    if (auto n = numbers_.find(v.index); n != numbers_.end())
      return Line(indent, prefix + "(same object as #" + std::to_string(n->second) + ")");
    const Object& o = g_.object(v);
    const auto& a = g_.arrayOf(o);
    // Rank 2 gives [,] and rank 3 gives [,,]; a one-dimensional array with stored lower bounds
    // gives [*].
    std::string marks = "[]";
    if (a.lengths.size() > 1)
      marks = "[" + std::string(a.lengths.size() - 1, ',') + "]";
    else if (!a.lowerBounds.empty())
      marks = "[*]";
    std::string head = "#" + std::to_string(numbers_[v.index] = next_++) + " " +
                       ElementName(a.element) + marks + " length=" + std::to_string(o.count);
    if (a.lengths.size() > 1) {
      head += " dims=";
      for (size_t i = 0; i < a.lengths.size(); ++i)
        head += (i ? "x" : "") + std::to_string(a.lengths[i]);
    }
    Line(indent, prefix + head);
    // Long arrays list only their non-null elements.
    const bool hideNulls = o.count > 100;
    size_t hidden = 0;
    // Elements are labelled by flat position even for several dimensions: a 2x3 array lists [0] to
    // [5]. Skipped nulls leave the labels of the others unchanged.
    const auto elements = g_.members(o);
    for (size_t i = 0; i < elements.size(); ++i) {
      if (hideNulls && elements[i].isNull()) {
        ++hidden;
        continue;
      }
      Print(childIndent, "[" + std::to_string(i) + "] ", elements[i], childIndent + 4);
    }
    if (hidden) Line(childIndent, "(" + std::to_string(hidden) + " null elements not shown)");
  }

  const Graph& g_;
  const DotNetTypes& t_;
  // Maps an object's index to its printed number; classes and arrays draw from the same counter.
  std::map<uint32_t, int> numbers_;
  int next_ = 1;
  std::ostringstream out_;
};

}  // namespace

std::string DotNetView(const Graph& g, const DotNetTypes& types) {
  return View(g, types).Run();
}

std::string CanonicalNumbers(const std::string& listing) {
  // The space after the type name keeps array headers such as System.Single[] from matching.
  static const std::regex number(R"(System\.(Single|Double) ([-+0-9.eE]+|NaN|-?Infinity))");
  std::string out;
  auto begin = std::sregex_iterator(listing.begin(), listing.end(), number);
  size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    out.append(listing, last, m.position() - last);
    const std::string n = m[2].str();
    // A Single is parsed at float precision, so 0.1 and 0.100000001 both become 0.100000001;
    // parsed as doubles they would stay different.
    out += "System." + m[1].str() + " " +
           (m[1] == "Single" ? Canonical(std::strtof(n.c_str(), nullptr))
                             : Canonical(std::strtod(n.c_str(), nullptr)));
    last = m.position() + m.length();
  }
  out.append(listing, last);
  return out;
}
