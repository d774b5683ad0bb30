#pragma once
// Reading records from JSON, with every problem reported by file and JSON path. This header
// pulls in nlohmann-json: include it only in the .cpp files that load content.
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/BoolGrid.h"
#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "engine/content/Problems.h"
#include "engine/content/Walk.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace af::content {

// Ordered, so records written back keep their fields in declaration order.
using Json = nlohmann::ordered_json;

// Containers nested deeper than this are refused when parsing.
inline constexpr size_t kMaxJsonDepth = 100;

// Parses `text`; a syntax error is reported with its line and column.
std::optional<Json> ParseJson(const std::string& text, const std::string& file, Problems& problems);
// Reads and parses `root`/`file`; a missing or unreadable file is a problem of `file`.
std::optional<Json> ParseJsonFile(const std::string& root, const std::string& file,
                                  Problems& problems);
// The stems of the .json files of `root`/`folder`, sorted; empty when the folder is missing.
std::vector<std::string> ListJsonFiles(const std::string& root, const std::string& folder);
// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(const std::string& text);

class JsonReader {
 public:
  // `everyField`: a field the JSON leaves out is a problem even when it is optional (for
  // files that are the one source of their values).
  JsonReader(std::string file, Problems& problems, bool everyField = false)
      : file_(std::move(file)), problems_(problems), everyField_(everyField) {}

  // Reads `j` into `out`; what cannot be read keeps its value and is reported.
  template <class T>
  void Read(const Json& j, T& out, const std::string& path = "$") {
    ReadValue(j, out, path);
  }

  // The record visitor: one call per field of the record being read.
  template <class T>
  void operator()(const char* name, T& field, unsigned flags = kOptional) {
    seen_->insert(name);
    auto it = object_->find(name);
    if (it == object_->end()) {
      if ((flags & kRequired) || everyField_)
        Problem(path_, std::string("missing required field '") + name + "'");
      return;
    }
    ReadValue(*it, field, path_ + "." + name);
  }

 private:
  void Problem(const std::string& path, std::string message) {
    problems_.Add(file_, path, std::move(message));
  }
  void WrongType(const Json& j, const std::string& path, const char* expected) {
    Problem(path, std::string("wrong type: expected ") + expected + ", found " + j.type_name());
  }

  template <class T>
  void ReadValue(const Json& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
      if (j.is_boolean())
        out = j.get<bool>();
      else
        WrongType(j, path, "true or false");
    } else if constexpr (std::is_integral_v<T>) {
      ReadInteger(j, out, path);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!j.is_number()) return WrongType(j, path, "a number");
      if (auto v = ToFloat<T>(j, path)) out = *v;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (j.is_string())
        out = j.get<std::string>();
      else
        WrongType(j, path, "a string");
    } else if constexpr (NamedEnum<T>) {
      ReadEnum(j, out, path);
    } else if constexpr (std::is_same_v<T, Color>) {
      ReadColor(j, out, path);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
      ReadVector(j, out, path);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
      ReadValue(j, out.name, path);
    } else if constexpr (std::is_same_v<T, AssetPath>) {
      if (!j.is_string()) return WrongType(j, path, "a string");
      const auto& text = j.get_ref<const std::string&>();
      if (auto why = AssetPathProblem(text); !why.empty()) return Problem(path, why);
      out.path = text;
    } else if constexpr (requires {
                           out.key;
                           out.ptr;
                         }) {
      ReadValue(j, out.key, path);  // a ContentRef, resolved after loading
    } else if constexpr (std::is_same_v<T, BoolGrid>) {
      ReadGrid(j, out, path);
    } else if constexpr (IsVector<T>::value) {
      if (!j.is_array()) return WrongType(j, path, "a list");
      T list;
      list.reserve(j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        typename T::value_type element{};  // by value: std::vector<bool> has no references
        ReadValue(j[i], element, path + "[" + std::to_string(i) + "]");
        list.push_back(std::move(element));
      }
      out = std::move(list);
    } else {
      static_assert(Record<T, JsonReader>, "a content field of a type the reader does not know");
      ReadRecord(j, out, path);
    }
  }

  template <class T>
  void ReadInteger(const Json& j, T& out, const std::string& path) {
    if (!j.is_number_integer()) return WrongType(j, path, "a whole number");
    if (j.is_number_unsigned()) {
      const auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
        return Problem(path, "number out of range");
      out = static_cast<T>(v);
      return;
    }
    const auto v = j.get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
      return Problem(path, "number out of range");
    out = static_cast<T>(v);
  }

  template <class E>
  void ReadEnum(const Json& j, E& out, const std::string& path) {
    if (!j.is_string()) return WrongType(j, path, "a member name (string)");
    const auto name = j.get<std::string>();
    if (auto v = EnumFromName<E>(name)) {
      out = *v;
      return;
    }
    std::string members;
    for (const auto& e : Entries<E>())
      members += (members.empty() ? "" : ", ") + std::string(e.name);
    Problem(path, "unknown enum member '" + name + "' (expected one of: " + members + ")");
  }

  void ReadColor(const Json& j, Color& out, const std::string& path) {
    if (j.is_string()) {
      if (auto c = ParseHexColor(j.get<std::string>()))
        out = *c;
      else
        Problem(path, "bad colour '" + j.get<std::string>() + "': expected #rrggbb or #rrggbbaa");
      return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4 ||
        !std::all_of(j.begin(), j.end(), [](const Json& c) { return c.is_number(); }))
      return WrongType(j, path, "a colour (\"#rrggbb\" or [r, g, b, a])");
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      auto v = ToFloat<float>(j[i], path + "[" + std::to_string(i) + "]");
      if (!v) return;
      c[i] = *v;
    }
    out = {c[0], c[1], c[2], c[3]};
  }

  template <class V>
  void ReadVector(const Json& j, V& out, const std::string& path) {
    constexpr int n = V::length();
    if (!j.is_array() || static_cast<int>(j.size()) != n ||
        !std::all_of(j.begin(), j.end(), [](const Json& c) { return c.is_number(); }))
      return WrongType(j, path, n == 2 ? "a list of 2 numbers" : "a list of 3 numbers");
    V v = out;
    for (int i = 0; i < n; ++i) {
      auto f = ToFloat<float>(j[i], path + "[" + std::to_string(i) + "]");
      if (!f) return;
      v[i] = *f;
    }
    out = v;
  }

  // A JSON number as T; a double beyond T's range would not convert (undefined behaviour).
  template <class T>
  std::optional<T> ToFloat(const Json& j, const std::string& path) {
    const double v = j.get<double>();
    if (std::isfinite(v) && std::abs(v) <= static_cast<double>(std::numeric_limits<T>::max()))
      return static_cast<T>(v);
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.3g", static_cast<double>(std::numeric_limits<T>::max()));
    Problem(path, std::string("number out of range: at most ") + limit + " either way");
    return std::nullopt;
  }

  void ReadGrid(const Json& j, BoolGrid& out, const std::string& path) {
    if (!j.is_array() || j.empty() ||
        !std::all_of(j.begin(), j.end(), [](const Json& r) { return r.is_string(); }))
      return WrongType(j, path, "a list of rows such as \"#.#\"");
    const int rows = static_cast<int>(j.size());
    const int columns = static_cast<int>(j[0].get_ref<const std::string&>().size());
    BoolGrid grid(columns, rows);
    for (int r = 0; r < rows; ++r) {
      const auto& row = j[r].get_ref<const std::string&>();
      const std::string rowPath = path + "[" + std::to_string(r) + "]";
      if (static_cast<int>(row.size()) != columns)
        return Problem(rowPath, "row has " + std::to_string(row.size()) + " cells, the first has " +
                                    std::to_string(columns));
      for (int c = 0; c < columns; ++c) {
        if (row[c] != '#' && row[c] != '.')
          return Problem(rowPath, std::string("bad cell '") + row[c] + "': use '#' or '.'");
        grid.Set(c, r, row[c] == '#');
      }
    }
    out = std::move(grid);
  }

  template <class T>
  void ReadRecord(const Json& j, T& out, const std::string& path) {
    if (!j.is_object()) return WrongType(j, path, "an object");
    std::set<std::string> seen;
    const Json* savedObject = object_;
    std::string savedPath = std::move(path_);
    std::set<std::string>* savedSeen = seen_;
    object_ = &j;
    path_ = path;
    seen_ = &seen;
    VisitFields(*this, out);
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!seen.count(it.key())) Problem(path, "unknown field '" + it.key() + "'");
    object_ = savedObject;
    path_ = std::move(savedPath);
    seen_ = savedSeen;
  }

  std::string file_;
  Problems& problems_;
  bool everyField_ = false;
  const Json* object_ = nullptr;
  std::string path_ = "$";
  std::set<std::string>* seen_ = nullptr;
};

// Reads `root`/`file` as one T. Null only when the file is missing or not JSON; otherwise the
// record holds what could be read, and the rest is in `problems`.
template <class T>
std::unique_ptr<T> LoadFile(const std::string& root, const std::string& file, Problems& problems) {
  auto json = ParseJsonFile(root, file, problems);
  if (!json) return nullptr;
  auto record = std::make_unique<T>();
  JsonReader(file, problems).Read(*json, *record);
  return record;
}

// Every record of one type: one T per .json file of `root`/`folder`, in file name order.
template <class T>
std::vector<Loaded<T>> LoadFolder(const std::string& root, const std::string& folder,
                                  Problems& problems) {
  std::vector<Loaded<T>> out;
  for (const auto& stem : ListJsonFiles(root, folder)) {
    const std::string file = folder + "/" + stem + ".json";
    if (auto r = LoadFile<T>(root, file, problems)) out.push_back({stem, file, std::move(r)});
  }
  return out;
}

}  // namespace af::content
