/*
 * Plays sound effects by type: PlayClip finds the type's entry in the sound table, picks a clip
 * from ClipsOf, takes an idle source from FreeSource and sets its volume and pitch before starting
 * it. PlayClip and LoopClip go through the registered instance, so they return null until Awake
 * has run. Clips are cached by type, and Awake requests the whole table's clips up front.
 */
#include "game/feedback/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "game/content/ContentLibrary.h"
#include "game/feedback/BackgroundMusic.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::PDM;

void AudioManager::Awake() {
  // A duplicate leaves before it touches the shared button hook or requests clips, so the first
  // manager's setup stays as it was.
  if (instance_ && instance_.get() != this) {
    af::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  gameObject().scene().runtime().DontDestroyOnLoad(&gameObject());
  // Every button of the interface clicks as it goes down and again as it comes up.
  af::Button::pressFeedback = [](bool pressed) {
    PlayClip(pressed ? AudioType::click1 : AudioType::click2);
  };
  if (!audioClipsData) audioClipsData = ContentLibrary::Current().GetAudioClipsData();
  // Every clip is rendered now, on the synthesis worker, so that no first play of a sound
  // spends its frame synthesising it.
  if (audioClipsData)
    for (const AudioInfo& info : audioClipsData->audioInfos()) ClipsOf(info);
}

// Fills the cache entry on the first request, one clip per recipe, and answers later requests from
// it. The returned reference stays valid while other types are added, since a std::map does not
// move its entries.
const std::vector<af::AudioClipPtr>& AudioManager::ClipsOf(const AudioInfo& info) {
  auto it = clips_.find(info.audioType);
  if (it != clips_.end()) return it->second;
  std::vector<af::AudioClipPtr> made;
  // Seeds depend only on the type and the recipe's place: type value 2 starts at 2 * 7919 + 1 =
  // 15839, and its second recipe gets 15840.
  uint32_t seed = static_cast<uint32_t>(info.audioType) * 7919u + 1u;
  for (const auto& recipe : info.clips)
    made.push_back(
        af::SynthesizeClipAsync(recipe, kClipRate, seed++, af::content::EnumName(info.audioType)));
  return clips_.emplace(info.audioType, std::move(made)).first->second;
}

af::AudioSource* AudioManager::FreeSource() {
  for (auto& ref : pool)
    if (af::AudioSource* s = ref.get(); s && !s->isPlaying()) return s;
  af::GameObject* go = nullptr;
  if (audioClipsData && af::FindTemplate(audioClipsData->audioSourcePrefab().name))
    go = af::Instantiate(audioClipsData->audioSourcePrefab().name, &transform());
  if (!go) go = gameObject().scene().CreateGameObject("AudioSource", &gameObject());
  af::AudioSource* s = go->GetComponent<af::AudioSource>();
  if (!s) s = go->AddComponent<af::AudioSource>();
  // MuteAll reaches only sources that exist when it runs, so a new one takes the stored state
  // here.
  s->mute = muted_;
  pool.emplace_back(s);
  return s;
}

af::AudioSource* AudioManager::PlayClip(AudioType audioType, float pitch) {
  AudioManager* m = Instance();
  if (!m || !m->audioClipsData) return nullptr;
  if (!DataManagement::DataManager<PDM>::Data().settings_sound_on) return nullptr;
  const AudioInfo* info = nullptr;
  for (const auto& i : m->audioClipsData->audioInfos())
    if (i.audioType == audioType) {
      info = &i;
      break;
    }
  if (!info || info->clips.empty()) return nullptr;
  const auto& clips = m->ClipsOf(*info);
  af::AudioSource* s = m->FreeSource();
  // The sounds draw from a source of their own: a click more or less, or sound switched off,
  // must not change how the game goes.
  s->clip = clips[std::uniform_int_distribution<size_t>(0, clips.size() - 1)(m->random_)];
  s->volume = info->volume;
  // An empty or reversed random range falls back to minPitch, as the distribution needs min <=
  // max. The caller's factor scales the result: 0.9 to 1.1 with pitch 2 gives 1.8 to 2.2.
  const float drawn =
      info->randomPitch && info->maxPitch > info->minPitch
          ? std::uniform_real_distribution<float>(info->minPitch, info->maxPitch)(m->random_)
          : (info->randomPitch ? info->minPitch : info->pitch);
  s->pitch = drawn * pitch;
  s->Play();
  m->played[audioType] += 1;
  return s;
}

af::AudioClipPtr AudioManager::LoopClip(AudioType audioType) {
  AudioManager* m = Instance();
  if (!m || !m->audioClipsData) return nullptr;
  for (const auto& i : m->audioClipsData->audioInfos())
    if (i.audioType == audioType && !i.clips.empty()) return m->ClipsOf(i).front();
  return nullptr;
}

void AudioManager::MuteAll(bool mute) {
  muted_ = mute;
  for (af::AudioSource* s : GetComponentsInChildren<af::AudioSource>(true)) s->mute = mute;
  onMute.Invoke(mute);
}

void AudioManager::MuteMusic(bool mute) {
  if (BackgroundMusic* music = BackgroundMusic::Instance()) music->Mute(mute);
}

void AudioManager::SetCutoff(bool pause) {
  if (af::AudioMixer* mixer = af::AudioMixer::Current())
    mixer->SetFloat("cutoff", pause ? kPausedCutoff : kOpenCutoff);
}
