#pragma once
// One switch of the settings screen: music, sound effects, vibration, or one of the comfort
// options of the preferences file.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/menus/StettingButtonType.h"

namespace af {
class Image;
class RectTransform;
}  // namespace af
namespace DataManagement {
class PDM;
}

class UI_SettingsTumbler : public af::Component {
 public:
  af::Image* greenImage = nullptr;  // fill: 1 on, 0 off
  af::RectTransform* circle = nullptr;
  StettingButtonType type = StettingButtonType::music;

  static constexpr float kKnobX = 62.0f;

  void Start() override { SetInfo(); }
  void SetInfo();
  void Click();

  // The switch's flag: in the player record, or in the preferences in use.
  static bool& Setting(DataManagement::PDM& d, StettingButtonType type);
  static bool IsPreference(StettingButtonType type) {
    return static_cast<int32_t>(type) >= static_cast<int32_t>(StettingButtonType::screenShake);
  }
  // Mutes what the setting governs, or lets it play: the music, the sound effects, or the
  // haptic pulses. The comfort options are read where they act; large text is pushed to the
  // engine here.
  static void Apply(StettingButtonType type, bool on);
  static void ApplyAll(const DataManagement::PDM& d);

 private:
  af::RoutineHandle anim_;
};
