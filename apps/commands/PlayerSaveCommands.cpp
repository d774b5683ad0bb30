// `anchorfall save dump --record FILE.gd`: the player record of a save file as readable JSON
// (the dump command itself is in SaveCommands.cpp).
// `anchorfall save encode FILE.json FILE.gd`: a player record written back from such JSON (for
// tests, and for players who repair a save by hand).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "apps/CommandRegistry.h"
#include "apps/commands/PlayerSave.h"
#include "engine/content/JsonRead.h"
#include "engine/content/JsonWrite.h"
#include "engine/core/Paths.h"
#include "engine/serialization/Nrbf.h"
#include "game/persistence/PDM.h"

namespace {

namespace fs = std::filesystem;
using DataManagement::BinarySerializer;
using DataManagement::FieldDataRepository;
using DataManagement::PDM;
using Store = DataManagement::DataManager<PDM>;

constexpr const char* kEncodePrefix = "anchorfall save encode";

// The store reads and writes inside the persistent data folder; point it at the file's folder.
std::string UseFolderOf(const std::string& file) {
  const fs::path p = fs::absolute(file);
  af::Paths::SetPersistentDataPath(p.parent_path().string());
  return p.filename().string();
}

}  // namespace

namespace {
// At most `limit` + 1 bytes: one more shows that the file is larger than allowed.
bool ReadAtMost(const std::string& file, size_t limit, std::vector<uint8_t>& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  try {
    char chunk[65536];
    while (bytes.size() <= limit) {
      in.read(chunk, sizeof chunk);
      if (in.gcount() <= 0) break;
      bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
  } catch (const std::exception&) {
    return false;  // the stream buffer throws on some read errors
  }
  return !in.bad();
}
}  // namespace

std::optional<std::vector<uint8_t>> af::ReadDumpInput(const std::string& file, size_t limit) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  std::vector<uint8_t> bytes;
  std::string why;
  if (!fs::exists(status))
    why = "no such file";
  else if (fs::is_directory(status))
    why = "is a folder, not a file";
  else if (!fs::is_regular_file(status))  // a device or a pipe could be read for ever
    why = "is not a regular file";
  else if (const auto size = fs::file_size(file, ec); !ec && size > limit)
    why = "holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
          " a dump reads";
  else if (!ReadAtMost(file, limit, bytes))
    why = "cannot be read";
  else if (bytes.size() > limit)  // it grew while being read
    why = "holds more than the " + std::to_string(limit) + " bytes a dump reads";
  if (why.empty()) return bytes;
  std::fprintf(stderr, "%s: %s: %s\n", kDumpPrefix, file.c_str(), why.c_str());
  return std::nullopt;
}

int af::DumpPlayerRecord(const std::string& file) {
  // Read here rather than through the store, which would log and fall back to a new record.
  const auto bytes = ReadDumpInput(file, BinarySerializer::kMaxFileSize);
  if (!bytes) return 1;
  PDM record;
  try {
    const FieldDataRepository repository(af::nrbf::Read(*bytes));
    Store::SetFieldsData(record, repository);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s: not a readable player record: %s\n", kDumpPrefix, file.c_str(),
                 e.what());
    return 1;
  }
  std::printf("%s\n", af::content::JsonWriter::Write(record).dump(2).c_str());
  return 0;
}

namespace {

int Encode(const std::string& jsonFile, const std::string& saveFile) {
  std::ifstream in(jsonFile, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", kEncodePrefix, jsonFile.c_str());
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  af::content::Problems problems;
  PDM record;
  if (auto json = af::content::ParseJson(ss.str(), jsonFile, problems))
    af::content::JsonReader(jsonFile, problems).Read(*json, record);
  if (!problems.empty()) {
    for (const auto& p : problems.list()) std::fprintf(stderr, "error: %s\n", p.ToString().c_str());
    std::fprintf(stderr, "%s: %zu problem%s; nothing written\n", kEncodePrefix, problems.size(),
                 problems.size() == 1 ? "" : "s");
    return 1;
  }
  try {
    const std::string name = UseFolderOf(saveFile);
    if (!BinarySerializer::BinarySerialize(name, Store::GetFieldsData(record))) {
      std::fprintf(stderr, "%s: nothing written to %s\n", kEncodePrefix, saveFile.c_str());
      return 1;  // the store logged why
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", kEncodePrefix, saveFile.c_str(), e.what());
    return 1;
  }
  std::printf("%s: wrote %s\n", kEncodePrefix, saveFile.c_str());
  return 0;
}

af::CommandRegistrar reg([](CLI::App& app) {
  // Other save tools may have made the group already.
  CLI::App* save = nullptr;
  for (CLI::App* sub : app.get_subcommands({}))
    if (sub->get_name() == "save") save = sub;
  if (!save) save = app.add_subcommand("save", "Save file tools");
  save->require_subcommand(1);

  auto* encode = save->add_subcommand("encode", "Write a player record's save file from JSON");
  auto files = std::make_shared<std::pair<std::string, std::string>>();
  encode->add_option("JSON", files->first, "The player record as `save dump --record` shows it")
      ->required();
  encode->add_option("FILE", files->second, "The save file to write")->required();
  encode->callback([files] { af::CommandExit() = Encode(files->first, files->second); });
});

}  // namespace
