#pragma once
// One tab of the main menu's tab row: locked below its battle level, grows when selected and
// moves the selection marker under itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

namespace af {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace af
class UI_Alert;

class UI_Tab : public af::Component {
 public:
  std::string tabName;  // "arsenal", "levels": the report's name of the tab
  bool comingSoon = false;
  UI_Alert* _UI_Alert = nullptr;  // may be absent
  af::RectTransform* _rt = nullptr;
  af::RectTransform* _icon_rt = nullptr;
  af::Button* _Button = nullptr;
  af::Image* _IconImage = nullptr;
  af::Image* _LockImage = nullptr;  // may be absent
  af::Text* _Text = nullptr;
  af::Color _IconOnColor{1, 1, 1, 1};
  af::Color _IconOffColor{0.35f, 0.35f, 0.4f, 1};
  af::Color _TextOnColor{1, 1, 1, 1};
  af::Color _TextOffColor{0.55f, 0.55f, 0.6f, 1};
  int requiredBattleLevel = 0;
  bool inited = false;
  bool opened = false;

  // Sizes and icon placements of the selection animation.
  static constexpr af::Vec2 kSelectedSize{330.0f, 315.2f};
  static constexpr af::Vec2 kNormalSize{276.5f, 315.2f};
  static constexpr float kSelectedIconY = 229.2f;
  static constexpr float kNormalIconY = 196.6f;
  static constexpr float kSelectedIconScale = 1.17f;
  static constexpr float kAnimationTime = 0.1f;

  virtual void Open(bool open) {}
  virtual void Init();
  virtual void CheckAlert();
  virtual void Select(bool selected);

  void UpdateButton();
  void Click();
  bool locked() const;

 private:
  af::Routine SelectAnimation(bool selected);
  af::RoutineHandle anim_;
};

// The arsenal's tab: opens the arsenal panel and shows an alert when something can be
// bought or upgraded.
class UI_Tab_Weapons : public UI_Tab {
 public:
  void Open(bool open) override;
  void Init() override;
  void CheckAlert() override;
  void Select(bool selected) override { UI_Tab::Select(selected); }
};
