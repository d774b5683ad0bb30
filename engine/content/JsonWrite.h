#pragma once
// Writing records as JSON (field names, enum member names), the inverse of JsonReader. This
// header pulls in nlohmann-json: include it only in .cpp files.
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/BoolGrid.h"
#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "engine/content/Walk.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace af::content {

class JsonWriter {
 public:
  template <class T>
  static nlohmann::ordered_json Write(const T& value) {
    JsonWriter w;
    return w.Value(
        const_cast<T&>(value));  // the visitors take fields by reference; nothing is changed
  }

  template <class T>
  void operator()(const char* name, T& field, unsigned = kOptional) {
    (*object_)[name] = Value(field);
  }

 private:
  // A float printed with the fewest digits that read back the same float (0.3, not
  // 0.30000001192092896).
  static nlohmann::ordered_json Float(float f) {
    if (!std::isfinite(f)) return nullptr;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::stod(std::string(buf, r.ptr));
  }

  template <class T>
  nlohmann::ordered_json Value(T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string>) {
      return v;
    } else if constexpr (std::is_same_v<T, float>) {
      return Float(v);
    } else if constexpr (NamedEnum<T>) {
      if (const char* n = EnumName(v)) return n;
      return static_cast<std::underlying_type_t<T>>(v);  // a value no member names
    } else if constexpr (std::is_same_v<T, Color>) {
      return nlohmann::ordered_json::array({Float(v.r), Float(v.g), Float(v.b), Float(v.a)});
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
      auto a = nlohmann::ordered_json::array();
      for (int i = 0; i < T::length(); ++i) a.push_back(Float(v[i]));
      return a;
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
      return v.name;
    } else if constexpr (std::is_same_v<T, AssetPath>) {
      return v.path;
    } else if constexpr (requires {
                           v.key;
                           v.ptr;
                         }) {
      return v.key;
    } else if constexpr (std::is_same_v<T, BoolGrid>) {
      auto rows = nlohmann::ordered_json::array();
      for (int r = 0; r < v.rows(); ++r) {
        std::string row;
        for (int c = 0; c < v.columns(); ++c) row += v(c, r) ? '#' : '.';
        rows.push_back(row);
      }
      return rows;
    } else if constexpr (IsVector<T>::value) {
      auto a = nlohmann::ordered_json::array();
      for (auto&& e : v) {
        typename T::value_type copy = e;  // std::vector<bool> hands out proxies
        a.push_back(Value(copy));
      }
      return a;
    } else {
      static_assert(Record<T, JsonWriter>, "a field of a type the writer does not know");
      nlohmann::ordered_json obj = nlohmann::ordered_json::object();
      nlohmann::ordered_json* saved = object_;
      object_ = &obj;
      VisitFields(*this, v);
      object_ = saved;
      return obj;
    }
  }

  nlohmann::ordered_json* object_ = nullptr;
};

}  // namespace af::content
