// `anchorfall save dump --record FILE.gd`: the player record of a save file as readable JSON
// (the dump command itself is in SaveCommands.cpp).
// `anchorfall save encode FILE.json FILE.gd`: a player record written back from such JSON (for
// tests, and for players who repair a save by hand).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/CommandRegistry.h"
#include "apps/commands/PlayerSave.h"
#include "engine/content/JsonRead.h"
#include "engine/content/JsonWrite.h"
#include "engine/core/Paths.h"
#include "game/persistence/PDM.h"

namespace {

namespace fs = std::filesystem;
using DataManagement::BinarySerializer;
using DataManagement::FieldDataRepository;
using DataManagement::PDM;
using Store = DataManagement::DataManager<PDM>;

// The store reads and writes inside the persistent data folder; point it at the file's folder.
std::string UseFolderOf(const std::string& file) {
  const fs::path p = fs::absolute(file);
  af::Paths::SetPersistentDataPath(p.parent_path().string());
  return p.filename().string();
}

}  // namespace

int af::DumpPlayerRecord(const std::string& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    std::fprintf(stderr, "save dump: no file %s\n", file.c_str());
    return 1;
  }
  const std::string name = UseFolderOf(file);
  PDM record;
  try {
    const auto repository = BinarySerializer::LoadPreferences<FieldDataRepository>(name);
    Store::SetFieldsData(record, repository);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "save dump: %s is not a readable player record: %s\n", file.c_str(),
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
    std::fprintf(stderr, "save encode: cannot read %s\n", jsonFile.c_str());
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
    std::fprintf(stderr, "save encode: %zu problems; nothing written\n", problems.size());
    return 1;
  }
  try {
    const std::string name = UseFolderOf(saveFile);
    BinarySerializer::BinarySerialize(name, Store::GetFieldsData(record));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "save encode: cannot write %s: %s\n", saveFile.c_str(), e.what());
    return 1;
  }
  std::printf("save encode: wrote %s\n", saveFile.c_str());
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
