/*
 * Keeps one set of options in memory and moves it to and from a small JSON file. Loading starts
 * from the defaults, lays the file's values over them and ends by applying the result; a file that
 * cannot be used is renamed out of the way. Saving writes the set in memory and reports failure by
 * its return value. Changing an option through Current neither saves nor applies it: the caller
 * does both.
 */
#include "game/settings/Preferences.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/persistence/BinarySerializer.h"

namespace fs = std::filesystem;

namespace {

Preferences& Instance() {
  static Preferences p;
  return p;
}

// The one list of names and fields, shared by reading and writing. A new option must be added
// here, or it is neither saved nor loaded.
template <class F>
void EachOption(F&& f, Preferences& p) {
  f("screenShake", p.screenShake);
  f("reducedFlashes", p.reducedFlashes);
  f("largeText", p.largeText);
  f("colourBlindGrid", p.colourBlindGrid);
}

}  // namespace

Preferences& Preferences::Current() {
  return Instance();
}

std::string Preferences::Path() {
  return DataManagement::BinarySerializer::GetFullPath(kFileName);
}

bool Preferences::FromJson(const std::string& text, Preferences& out, std::string& error) {
  // With exceptions turned off, bad text comes back as a discarded value. Empty text counts as bad
  // too.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return false;
  }
  if (!j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Options are read into a fresh set, so missing keys get defaults and a refused text leaves out
  // as it was.
  Preferences p;
  bool ok = true;
  EachOption(
      [&](const char* name, bool& field) {
        // Stops at the first bad option, so the error names that one.
        if (!ok) return;
        const auto it = j.find(name);
        if (it == j.end()) return;
        if (!it->is_boolean()) {
          error = std::string(name) + " is not true or false";
          ok = false;
          return;
        }
        field = it->get<bool>();
      },
      p);
  if (ok) out = p;
  return ok;
}

std::string Preferences::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // EachOption wants fields it may write to, and this method is const.
  Preferences copy = *this;
  EachOption([&](const char* name, bool& field) { j[name] = field; }, copy);
  return j.dump(2) + "\n";
}

void Preferences::Load() {
  Preferences& p = Instance();
  p = Preferences();
  const std::string path = Path();
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::string error;
    std::string text;
    const auto size = fs::file_size(path, ec);
    if (ec) {
      error = "unreadable: " + ec.message();
    } else if (size > kMaxFileSize) {
      // The limit is 65536 bytes; a file of exactly that size is still read.
      error = "larger than " + std::to_string(kMaxFileSize) + " bytes";
    } else {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      if (!in.good() && !in.eof()) error = "unreadable";
      text = s.str();
    }
    if (error.empty()) FromJson(text, p, error);
    if (!error.empty()) {
      // Kept aside, so the player's file can be looked at and the next write starts clean;
      // an earlier broken copy is kept too.
      std::string aside = path + kBrokenSuffix;
      // Tries .broken, then .broken.2, .broken.3 and so on. The link itself is checked, so a
      // dangling link counts as a taken name.
      for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = path + kBrokenSuffix + "." + std::to_string(n);
      fs::rename(path, aside, ec);
      af::log::Warning("Preferences file {} is broken ({}): using the defaults{}", path, error,
                       ec ? "" : ", the file is kept as " + aside);
    }
  }
  Apply();
}

bool Preferences::Save() {
  const std::string text = Instance().ToJson();
  // A failing disk fails every change the same way: said once, and again when it recovers.
  static std::string lastFailure;
  try {
    DataManagement::BinarySerializer::WriteFileAtomically(Path(), text.data(), text.size());
  } catch (const std::system_error& e) {
    // The same message is logged once in a row; a different one is logged again.
    if (lastFailure != e.what()) af::log::Warning("Preferences not saved: {}", e.what());
    lastFailure = e.what();
    return false;
  }
  if (!lastFailure.empty()) af::log::Info("Preferences are saved again");
  lastFailure.clear();
  return true;
}

void Preferences::Reset() {
  Instance() = Preferences();
  Apply();
}

void Preferences::Apply() {
  // Large text is the one option pushed out; the others are read when an effect asks.
  af::Text::globalScale = Instance().largeText ? kLargeTextScale : 1.0f;
}
