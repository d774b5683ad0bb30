#pragma once
// The player's comfort and accessibility options: screen shake, reduced flashes, large text and
// colour-blind safe grid colours. They live in preferences.json beside the save, not in the
// player record, so the save keeps exactly its own fields and stays readable by every version.
//
// A missing file gives the defaults silently. A broken one (not JSON, not an object, an option
// that is not a boolean) gives the defaults with one warning line and is moved aside as
// preferences.json.broken, so what the player had is not lost and the next write starts clean.
// Unknown keys are ignored and missing ones keep their defaults, so files of other versions load.
#include <cstddef>
#include <string>

class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";
  static constexpr const char* kBrokenSuffix = ".broken";
  // The drawn size of interface texts with large text on.
  static constexpr float kLargeTextScale = 1.2f;
  // How strongly hit flashes glow with reduced flashes on (1 is the full flash).
  static constexpr float kReducedHitFlash = 0.35f;
  // Larger files are not read: they are not ours.
  static constexpr size_t kMaxFileSize = 64 * 1024;

  bool screenShake = true;
  bool reducedFlashes = false;
  bool largeText = false;
  bool colourBlindGrid = false;

  bool operator==(const Preferences&) const = default;

  // The options in use.
  static Preferences& Current();
  // Reads the file in the data folder (or the defaults) and applies it.
  static void Load();
  // Writes the options in use through a temporary file and a rename; an I/O error is logged
  // and the game goes on with the options in memory.
  static bool Save();
  // The defaults in memory, applied; the file is not touched.
  static void Reset();
  // Pushes what the engine draws from the options (the text scale) into it.
  static void Apply();
  static std::string Path();

  // Reading and writing the file's text. `error` tells why a text was refused.
  static bool FromJson(const std::string& text, Preferences& out, std::string& error);
  std::string ToJson() const;

  // What the effects read.
  static bool ShakeOn() { return Current().screenShake; }
  static bool ScreenFlashesOn() { return !Current().reducedFlashes; }
  static float HitFlashStrength() { return Current().reducedFlashes ? kReducedHitFlash : 1.0f; }
};
