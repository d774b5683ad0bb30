#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/JsonRead.h"

namespace af::content {

namespace fs = std::filesystem;

std::optional<Json> ParseJson(const std::string& text, const std::string& file,
                              Problems& problems) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Turn the byte offset into a line and column a person can find.
    const size_t at = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    const size_t line = 1 + std::count(text.begin(), text.begin() + at, '\n');
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
    std::string what = e.what();
    if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
    problems.Add(file, "",
                 "not valid JSON at line " + std::to_string(line) + ", column " +
                     std::to_string(column) + ": " + what);
    return std::nullopt;
  }
}

std::optional<Json> ParseJsonFile(const std::string& root, const std::string& file,
                                  Problems& problems) {
  std::ifstream in(fs::path(root) / file, std::ios::binary);
  if (!in) {
    problems.Add(file, "", "file missing or unreadable");
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseJson(ss.str(), file, problems);
}

std::vector<std::string> ListJsonFiles(const std::string& root, const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path dir = fs::path(root) / folder;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      out.push_back(entry.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<Color> ParseHexColor(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int v = 0;
    for (char ch : text.substr(i + 1, 2)) {
      v *= 16;
      if (ch >= '0' && ch <= '9')
        v += ch - '0';
      else if (ch >= 'a' && ch <= 'f')
        v += ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F')
        v += ch - 'A' + 10;
      else
        return std::nullopt;
    }
    c[i / 2] = static_cast<float>(v) / 255.0f;
  }
  return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace af::content
