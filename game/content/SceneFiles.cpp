/*
 * Checks the authored scene files before anything is built from them. Each registered file name
 * carries a function that reads the JSON into its record. CheckSceneFiles lists the folder,
 * matches each file to its entry, runs that function and then walks over the values with the
 * shared rules. Problems go into the caller's list and the loop moves on, so one run can report
 * faults in several files. Names that were registered but not found are reported last.
 */
#include "game/content/SceneFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/content/JsonRead.h"
#include "game/content/SceneValues.h"

namespace {

using af::content::Json;
using af::content::Problems;

// Built on first use, because SceneFile objects at namespace scope register during static
// initialisation, whose order across source files is not fixed.
std::map<std::string, SceneFileCheck>& Registry() {
  static std::map<std::string, SceneFileCheck> files;
  return files;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Sizes a collider, a mesh or a layout is made from: nothing is built from a zero or negative.
bool IsExtent(const std::string& key) {
  // A substring match without case: "radius" and "colliderRadius" both count, and so does
  // "lineHeight".
  const std::string k = Lower(key);
  return k.find("radius") != std::string::npos || k.find("height") != std::string::npos ||
         k.find("width") != std::string::npos;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A picture: named by an "icon" key or by its .svg name, a file under assets/art.
bool IsArt(const std::string& key, const std::string& text) {
  return Lower(key).find("icon") != std::string::npos || text.ends_with(".svg");
}

// Every value, wherever it stands: numbers in range and above 0 for an extent, pictures that
// exist.
void CheckValues(const Json& j, const std::string& path, const std::string& key,
                 const std::string& file, const std::string& root, Problems& errors) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it)
      CheckValues(it.value(), path + "." + it.key(), it.key(), file, root, errors);
  } else if (j.is_array()) {
    // Elements keep the key of their array, so a 0 in "radius": [1, 0] is still refused as a size,
    // at the path "$.radius[1]".
    for (size_t i = 0; i < j.size(); ++i)
      CheckValues(j[i], path + "[" + std::to_string(i) + "]", key, file, root, errors);
  } else if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    if (!IsArt(key, text)) return;
    // With an error code the file test does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (text.empty())
      errors.Add(file, path, "names no art file");
    else if (const std::string why = af::content::AssetPathProblem(text); !why.empty())
      errors.Add(file, path, why);
    else if (!std::filesystem::is_regular_file(std::filesystem::path(root) / "art" / text, ec))
      errors.Add(file, path, "missing file 'art/" + text + "'");
  } else if (j.is_number()) {
    const double v = j.get<double>();
    // Written as a negated "within" so that NaN, which fails every comparison, is reported too.
    if (!(std::abs(v) <= kMaxSceneNumber))
      errors.Add(file, path,
                 "must be from " + Num(-kMaxSceneNumber) + " to " + Num(kMaxSceneNumber) + ", is " +
                     Num(v));
    else if (IsExtent(key) && !(v > 0.0))
      errors.Add(file, path, "a size must be above 0, is " + Num(v));
  }
}

}  // namespace

void RegisterSceneFile(const std::string& file, SceneFileCheck check) {
  // Registering the same name again replaces its earlier check.
  Registry()[file] = check;
}

void CheckSceneFiles(const std::string& root, Problems& errors) {
  const auto& registry = Registry();
  if (registry.empty()) return;
  std::vector<std::string> present;
  for (const std::string& stem : af::content::ListJsonFiles(root, "scenes")) {
    const std::string name = stem + ".json", file = "scenes/" + name;
    // Noted before parsing, so that a broken file is not also reported as missing at the end.
    present.push_back(name);
    const auto known = registry.find(name);
    if (known == registry.end()) {
      errors.Add(file, "", "no scene reads this file (a misspelt name?)");
      continue;
    }
    auto json = af::content::ParseJsonFile(root, file, errors);
    if (!json) continue;
    if (!json->is_object()) {
      errors.Add(file, "$", "a scene file holds one object");
      continue;
    }
    known->second(*json, file, errors);
    CheckValues(*json, "$", "", file, root, errors);
  }
  for (const auto& [name, check] : registry)
    if (std::find(present.begin(), present.end(), name) == present.end())
      errors.Add("scenes/" + name, "", "file missing or unreadable");
}
