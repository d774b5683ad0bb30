/*
 * Works one settings switch. Setting maps a type to the stored flag, Apply carries a flag's value
 * to the system it governs, and SetInfo and Click draw the knob and the green fill from it. Click
 * flips the flag, applies it, saves it if it is a preference, then animates from what is on the
 * screen to the new state. ApplyAll does the applying for all the settings at once, without
 * touching a switch.
 */
#include "game/menus/UI_SettingsTumbler.h"

#include "engine/services/Haptics.h"
#include "engine/time/Progress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/AudioManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/settings/Preferences.h"

using DataManagement::DataManager;
using DataManagement::PDM;

// Returns a reference into the record or the preferences, so the caller can flip the flag in
// place. Music leaves the switch and shares the last return with any value not listed.
bool& UI_SettingsTumbler::Setting(PDM& d, StettingButtonType type) {
  Preferences& p = Preferences::Current();
  switch (type) {
    case StettingButtonType::screenShake:
      return p.screenShake;
    case StettingButtonType::reducedFlashes:
      return p.reducedFlashes;
    case StettingButtonType::largeText:
      return p.largeText;
    case StettingButtonType::colourBlindGrid:
      return p.colourBlindGrid;
    case StettingButtonType::sound:
      return d.settings_sound_on;
    case StettingButtonType::haptic:
      return d.settings_vibro_on;
    case StettingButtonType::music:
      break;
  }
  return d.settings_music_on;
}

// The audio calls take "mute", hence the inverted flag. The comfort options don't use `on`:
// Preferences::Apply takes no argument, so the new value must be stored before this is called.
void UI_SettingsTumbler::Apply(StettingButtonType type, bool on) {
  AudioManager* audio = AudioManager::Instance();
  switch (type) {
    case StettingButtonType::sound:
      if (audio) audio->MuteAll(!on);
      break;
    case StettingButtonType::music:
      if (audio) audio->MuteMusic(!on);
      break;
    case StettingButtonType::haptic:
      // The player asked for no vibration: the game's pulses stop too.
      af::Haptics::SetEnabled(on);
      break;
    case StettingButtonType::screenShake:
    case StettingButtonType::reducedFlashes:
    case StettingButtonType::largeText:
    case StettingButtonType::colourBlindGrid:
      Preferences::Apply();
      break;
  }
}

void UI_SettingsTumbler::ApplyAll(const PDM& d) {
  Apply(StettingButtonType::music, d.settings_music_on);
  Apply(StettingButtonType::sound, d.settings_sound_on);
  Apply(StettingButtonType::haptic, d.settings_vibro_on);
  Preferences::Apply();
}

void UI_SettingsTumbler::SetInfo() {
  const bool on = Setting(DataManager<PDM>::Data(), type);
  // The knob sits at x 62 when on and -62 when off, without animation.
  if (circle) circle->anchoredPosition = af::Vec2(on ? kKnobX : -kKnobX, 0.0f);
  if (greenImage) greenImage->fillAmount = on ? 1.0f : 0.0f;
}

void UI_SettingsTumbler::Click() {
  bool& setting = Setting(DataManager<PDM>::Data(), type);
  // Flipped through the reference before Apply, which for the comfort options depends on the
  // stored value.
  setting = !setting;
  const bool on = setting;
  Apply(type, on);
  // The player record waits for the next save; the preferences file is written at once.
  if (IsPreference(type)) Preferences::Save();
  AudioManager::PlayClip(on ? AudioType::click1 : AudioType::click2);
  af::Haptics::Light();
  StopRoutine(anim_);
  af::RectTransform* knob = circle;
  af::Image* fill = greenImage;
  // Starting from the current position and fill lets a second click in mid-slide turn the knob
  // round without a jump.
  const af::Vec2 from = knob ? knob->anchoredPosition : af::Vec2(0.0f);
  const af::Vec2 to(on ? kKnobX : -kKnobX, 0.0f);
  const float fill0 = fill ? fill->fillAmount : 0.0f;
  const float fill1 = on ? 1.0f : 0.0f;
  anim_ = StartRoutine(af::Animate(
      0.1f,
      [=](float t) {
        // The pointers and end values are captured by copy, because the animation goes on after
        // Click has returned.
        if (knob) knob->anchoredPosition = from + (to - from) * t;
        if (fill) fill->fillAmount = fill0 + (fill1 - fill0) * t;
      },
      af::TimeMode::Unscaled));
}
