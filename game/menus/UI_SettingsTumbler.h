#pragma once
// One switch of the settings screen: music, sound effects or vibration.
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

  static bool& Setting(DataManagement::PDM& d, StettingButtonType type);
  // Mutes what the setting governs, or lets it play: the music, the sound effects, or the
  // haptic pulses.
  static void Apply(StettingButtonType type, bool on);
  static void ApplyAll(const DataManagement::PDM& d);

 private:
  af::RoutineHandle anim_;
};
