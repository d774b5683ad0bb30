#pragma once
// Authored values of scene components, read from assets/scenes/<file> into a record that lists
// its fields. Pulls in the JSON reader: include it only in .cpp files.
#include <string>

#include "engine/content/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/RectTransform.h"

// Fills `out` from the file, the one source of these values: every field must be there and
// nothing else. Problems are logged with the file and the JSON path (the game refuses to start
// on them first, see SceneFile). False when the file could not be read at all.
template <class T>
bool ReadSceneValues(const std::string& file, T& out) {
  af::content::Problems problems;
  auto json = af::content::ParseJsonFile(af::Paths::AssetsPath(), "scenes/" + file, problems);
  if (json) af::content::JsonReader("scenes/" + file, problems, true).Read(*json, out);
  for (const auto& p : problems.list()) af::log::Error("{}", p.ToString());
  return json.has_value();
}

// How one scene file is checked: the problems of reading `json` (the file `file`) into its
// record, beyond those every scene file shares (CheckSceneFiles).
using SceneFileCheck = void (*)(const af::content::Json& json, const std::string& file,
                                af::content::Problems& problems);
// Makes `file` (in assets/scenes) known to CheckSceneFiles; done by each SceneFile below.
void RegisterSceneFile(const std::string& file, SceneFileCheck check);

// A scene file read into a T. Declared once at namespace scope next to its record, so that
// `content check` and the start of the game check the file before anything reads it.
template <class T>
class SceneFile {
 public:
  explicit SceneFile(const char* file) : file_(file) { RegisterSceneFile(file_, &Check); }
  bool Read(T& out) const { return ReadSceneValues(file_, out); }

 private:
  static void Check(const af::content::Json& json, const std::string& file,
                    af::content::Problems& problems) {
    T values{};
    af::content::JsonReader(file, problems, true).Read(json, values);
  }
  std::string file_;
};

// An interface element's placement as the scene files author it.
struct RectValues {
  af::Vec2 anchorMin{};
  af::Vec2 anchorMax{};
  af::Vec2 pivot{};
  af::Vec2 anchoredPosition{};
  af::Vec2 size{};
  template <class V>
  void Fields(V& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("anchoredPosition", anchoredPosition);
    v("size", size);
  }
  void ApplyTo(af::RectTransform& r) const {
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = anchoredPosition;
    r.sizeDelta = size;
  }
};
