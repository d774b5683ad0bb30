#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/JsonRead.h"

namespace af::content {

namespace fs = std::filesystem;

namespace {

// Where a byte offset of `text` stands, as " at line L, column C".
std::string LineAndColumn(const std::string& text, size_t byte) {
  const size_t at = std::min<size_t>(byte == 0 ? 0 : byte - 1, text.size());
  const size_t line = 1 + std::count(text.begin(), text.begin() + at, '\n');
  const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
  const size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
  return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the document as nlohmann's own parser does, but keeps the JSON path of the value
// being read, so that a number too large for a double is reported where it stands, and a key
// given twice (which the library silently keeps once) is reported at all.
class PathTrackingBuilder : public nlohmann::json_sax<Json> {
 public:
  PathTrackingBuilder(const std::string& file, Problems& problems)
      : file_(file), problems_(problems) {}

  Json& root() { return root_; }
  struct Error {
    size_t byte;
    std::string token;    // the text the parser stopped at
    std::string message;  // the library's, without its "[json.exception...]" prefix
    std::string path;     // the value's JSON path for a number too large; else empty
    std::string whole;    // a complete message of the builder's own, when set
  };
  // The error that stopped the parse, if one did.
  const std::optional<Error>& error() const { return error_; }

  bool null() override { return Put(nullptr); }
  bool boolean(bool v) override { return Put(v); }
  bool number_integer(number_integer_t v) override { return Put(v); }
  bool number_unsigned(number_unsigned_t v) override { return Put(v); }
  bool number_float(number_float_t v, const string_t&) override { return Put(v); }
  bool string(string_t& v) override { return Put(std::move(v)); }
  bool binary(binary_t& v) override { return Put(Json::binary(v)); }  // not in text JSON

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& k) override {
    Frame& f = stack_.back();
    if (f.node->contains(k))
      problems_.Add(file_, Path() + "." + k, "key '" + k + "' given twice; the last one counts");
    f.key = std::move(k);
    f.keyPending = true;
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& e) override {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 12: syntax error ...":
    // the line and column are given once, by the caller.
    if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
    if (what.starts_with("parse error"))
      if (auto p = what.find(": "); p != std::string::npos) what = what.substr(p + 2);
    // A number that does not fit is a value of its own: name its path. A syntax error stands
    // between values; its line and column say where.
    constexpr int kNumberOverflow = 406;
    error_ = Error{position, token, std::move(what), e.id == kNumberOverflow ? Path(true) : "", ""};
    return false;
  }

 private:
  struct Frame {
    Json* node;
    std::string key;
    bool keyPending = false;
  };

  // The path of the container being filled; with `atValue`, of the value about to go in it.
  std::string Path(bool atValue = false) const {
    std::string path = "$";
    for (size_t i = 0; i < stack_.size(); ++i) {
      const Frame& f = stack_[i];
      const bool last = i + 1 == stack_.size();
      if (last && !atValue) break;
      if (f.node->is_object()) {
        if (f.keyPending) (path += '.') += f.key;
      } else {
        // The open child is the array's last element; the next value goes after it.
        ((path += '[') += std::to_string(f.node->size() - (last ? 0 : 1))) += ']';
      }
    }
    return path;
  }

  Json* Insert(Json&& value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& f = stack_.back();
    if (f.node->is_array()) {
      f.node->push_back(std::move(value));
      return &f.node->back();
    }
    f.keyPending = false;
    Json& slot = (*f.node)[f.key];
    slot = std::move(value);
    return &slot;
  }
  bool Put(Json&& value) {
    Insert(std::move(value));
    return true;
  }
  bool Open(Json&& container) {
    // Readers and the document's own destructor recurse: a hostile depth would overflow the
    // stack, far beyond what any record nests.
    if (stack_.size() >= kMaxJsonDepth) {
      error_ = Error{0, "", "", "",
                     "values nested more than " + std::to_string(kMaxJsonDepth) + " deep"};
      return false;
    }
    // The key stays pending while the container is open, so paths inside it name it.
    const bool inObject = !stack_.empty() && stack_.back().node->is_object();
    Json* node = Insert(std::move(container));
    if (inObject) stack_.back().keyPending = true;
    stack_.push_back({node, {}, false});
    return true;
  }
  bool Close() {
    stack_.pop_back();
    if (!stack_.empty()) stack_.back().keyPending = false;
    return true;
  }

  const std::string& file_;
  Problems& problems_;
  Json root_;
  std::vector<Frame> stack_;
  std::optional<Error> error_;
};

}  // namespace

std::optional<Json> ParseJson(const std::string& text, const std::string& file,
                              Problems& problems) {
  PathTrackingBuilder builder(file, problems);
  const bool ok = Json::sax_parse(text, &builder);
  if (ok && !builder.error()) return std::move(builder.root());
  if (!builder.error()) {
    problems.Add(file, "", "not valid JSON");
    return std::nullopt;
  }
  const auto& e = *builder.error();
  if (!e.whole.empty())
    problems.Add(file, "", e.whole);
  else if (e.path.empty())
    problems.Add(file, "", "not valid JSON" + LineAndColumn(text, e.byte) + ": " + e.message);
  else
    problems.Add(file, e.path,
                 "number '" + e.token + "' is too large" + LineAndColumn(text, e.byte));
  return std::nullopt;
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

std::string AssetPathProblem(std::string_view path) {
  if (path.empty()) return {};
  std::string quoted = "'";  // appended: gcc 12 warns falsely on "'" + s
  (quoted += path) += '\'';
  if (path.front() == '/')
    return "absolute path " + quoted + ": asset paths are relative to the assets folder";
  // Lexically, without following links: the assets folder may itself be made of links.
  int depth = 0;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (--depth < 0) return "path " + quoted + " leaves the assets folder";
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  if (depth == 0) return "path " + quoted + " names the assets folder, not a file in it";
  return {};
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
