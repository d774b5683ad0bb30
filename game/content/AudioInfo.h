/*
 * Defines the sound ids and the records that tie each id to synthesis recipes, a volume and pitch
 * settings. Everything is reached through two hooks: EnumEntries, an overload chosen by enum type,
 * returns the table of names for that enum, and Fields hands each named member to a visitor.
 * AudioClipsData passes on its list of AudioInfo entries, an AudioInfo passes on its clips, and
 * the free Fields in namespace af does the same for a recipe and its layers.
 */
#pragma once
// Sound types and the authored sound table. Clips are synthesised from recipes.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/content/Fields.h"
#include "engine/core/Template.h"

// Values run from 0 to 41 without gaps. A new id needs a row in kAudioTypeEntries and an entry in
// the sound table; CheckAudio reports a named id that has no entry, none included.
enum class AudioType : int32_t {
  none = 0,
  whoosh = 1,
  click1 = 2,
  click2 = 3,
  ui_level_up = 4,
  time_not_ready = 5,
  no_bullets = 6,
  glock = 7,
  shotgun = 8,
  pop = 9,
  reload = 10,
  grenade = 11,
  chest_opening = 12,
  chest_damage = 13,
  drill = 14,
  levelUp = 15,
  crabBulletHit = 16,
  crabDeath = 17,
  coin = 18,
  glassCrash = 19,
  victory = 20,
  defeated = 21,
  weapon_load = 22,
  uzi = 23,
  chest_give = 24,
  snakeAttack = 25,
  snakeDeath = 26,
  lose = 27,
  plank_destroy = 28,
  maxLevel = 29,
  dynamite_explosion = 30,
  dynamite_whoosh = 31,
  dynamite_stick = 32,
  dynamite_fire = 33,
  punch = 34,
  boss = 35,
  boarShot = 36,
  axe_ultimate = 37,
  dagger_ultimate = 38,
  ultimate = 39,
  saw_impact = 40,
  crossbow = 41,
};

// Nothing at compile time ties this table to the enum: an enumerator added without a row still
// builds, so both must be edited together.
inline constexpr af::content::EnumEntry<AudioType> kAudioTypeEntries[] = {
    {"none", AudioType::none},
    {"whoosh", AudioType::whoosh},
    {"click1", AudioType::click1},
    {"click2", AudioType::click2},
    {"ui_level_up", AudioType::ui_level_up},
    {"time_not_ready", AudioType::time_not_ready},
    {"no_bullets", AudioType::no_bullets},
    {"glock", AudioType::glock},
    {"shotgun", AudioType::shotgun},
    {"pop", AudioType::pop},
    {"reload", AudioType::reload},
    {"grenade", AudioType::grenade},
    {"chest_opening", AudioType::chest_opening},
    {"chest_damage", AudioType::chest_damage},
    {"drill", AudioType::drill},
    {"levelUp", AudioType::levelUp},
    {"crabBulletHit", AudioType::crabBulletHit},
    {"crabDeath", AudioType::crabDeath},
    {"coin", AudioType::coin},
    {"glassCrash", AudioType::glassCrash},
    {"victory", AudioType::victory},
    {"defeated", AudioType::defeated},
    {"weapon_load", AudioType::weapon_load},
    {"uzi", AudioType::uzi},
    {"chest_give", AudioType::chest_give},
    {"snakeAttack", AudioType::snakeAttack},
    {"snakeDeath", AudioType::snakeDeath},
    {"lose", AudioType::lose},
    {"plank_destroy", AudioType::plank_destroy},
    {"maxLevel", AudioType::maxLevel},
    {"dynamite_explosion", AudioType::dynamite_explosion},
    {"dynamite_whoosh", AudioType::dynamite_whoosh},
    {"dynamite_stick", AudioType::dynamite_stick},
    {"dynamite_fire", AudioType::dynamite_fire},
    {"punch", AudioType::punch},
    {"boss", AudioType::boss},
    {"boarShot", AudioType::boarShot},
    {"axe_ultimate", AudioType::axe_ultimate},
    {"dagger_ultimate", AudioType::dagger_ultimate},
    {"ultimate", AudioType::ultimate},
    {"saw_impact", AudioType::saw_impact},
    {"crossbow", AudioType::crossbow},
};
// The unnamed parameter selects the overload by its type and its value is not read. The span views
// a constexpr table with static storage, so it stays valid for the whole run.
constexpr std::span<const af::content::EnumEntry<AudioType>> EnumEntries(AudioType) {
  return kAudioTypeEntries;
}

// One entry of the sound table. `clips` holds the recipes of the clips one of which is picked
// at random per play (each may layer several voices); an entry without clips is silent.
struct AudioInfo {
  AudioType audioType = AudioType::none;
  std::vector<af::SoundRecipe> clips;
  float volume = 1.0f;
  bool randomPitch = false;
  // CheckAudio wants both bounds above 0 and at most 10, with minPitch not above maxPitch. Equal
  // bounds, as in these defaults, pass.
  float minPitch = 1.0f;
  float maxPitch = 1.0f;
  float pitch = 1.0f;

  template <class V>
  void Fields(V& v) {
    // The one member marked kRequired. The strings in this method also appear in the paths
    // CheckAudio reports, so a renamed field must be changed in both places.
    v("audioType", audioType, af::content::kRequired);
    v("clips", clips);
    v("volume", volume);
    v("randomPitch", randomPitch);
    v("minPitch", minPitch);
    v("maxPitch", maxPitch);
    v("pitch", pitch);
  }
};

// The sound table (content record).
class AudioClipsData {
 public:
  static constexpr const char* kContentFolder = "audio";

  const std::vector<AudioInfo>& audioInfos() const { return _audioInfos; }
  const af::TemplateRef& audioSourcePrefab() const { return _audioSourcePrefab; }
  void Save() {}  // authoring only

  template <class V>
  void Fields(V& v) {
    v("_audioInfos", _audioInfos);
    v("_audioSourcePrefab", _audioSourcePrefab);
  }

 private:
  // Order matters if an id occurs twice: the checker accepts the earlier entry and reports the
  // later one.
  std::vector<AudioInfo> _audioInfos;
  af::TemplateRef _audioSourcePrefab;
};

// The recipe's fields, for the content readers (the recipe type belongs to the audio module).
namespace af {
// These overloads sit in af, the namespace of SoundRecipe, so that argument-dependent lookup can
// find them from template code.
inline constexpr content::EnumEntry<SoundRecipe::Wave> kSoundWaveEntries[] = {
    {"Sine", SoundRecipe::Wave::Sine},         {"Square", SoundRecipe::Wave::Square},
    {"Triangle", SoundRecipe::Wave::Triangle}, {"Saw", SoundRecipe::Wave::Saw},
    {"Noise", SoundRecipe::Wave::Noise},
};
constexpr std::span<const content::EnumEntry<SoundRecipe::Wave>> EnumEntries(SoundRecipe::Wave) {
  return kSoundWaveEntries;
}
inline constexpr content::EnumEntry<SoundRecipe::Filter> kSoundFilterEntries[] = {
    {"LowPass", SoundRecipe::Filter::LowPass},
    {"BandPass", SoundRecipe::Filter::BandPass},
};
constexpr std::span<const content::EnumEntry<SoundRecipe::Filter>> EnumEntries(
    SoundRecipe::Filter) {
  return kSoundFilterEntries;
}
template <class V>
void Fields(V& v, SoundRecipe& r) {
  v("wave", r.wave);
  v("startHz", r.startHz);
  v("endHz", r.endHz);
  v("duration", r.duration);
  v("attack", r.attack);
  v("decay", r.decay);
  v("sustain", r.sustain);
  v("release", r.release);
  v("noise", r.noise);
  v("volume", r.volume);
  v("vibratoHz", r.vibratoHz);
  v("vibratoDepth", r.vibratoDepth);
  v("filter", r.filter);
  v("resonance", r.resonance);
  v("delay", r.delay);
  v("notes", r.notes);
  v("noteStep", r.noteStep);
  // A layer is itself a SoundRecipe, so a visitor that descends into this list comes back to this
  // function for each layer.
  v("layers", r.layers);
}
}  // namespace af
