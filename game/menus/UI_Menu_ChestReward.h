#pragma once
// One reward chest of the level overview: earned or not, opened or not.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace af {
class Image;
}
class UI_Alert;

class UI_Menu_ChestReward : public af::Component {
 public:
  af::Image* _IconImage = nullptr;
  af::SpritePtr OpenedSprite, ClosedSprite;
  af::Color AvailableColor{1, 1, 1, 1};
  af::Color NotAvailableColor{0, 0, 0, 0.45f};
  UI_Alert* _UI_Alert = nullptr;

  void UpdeateInfo(bool available, bool opened);
  bool available() const { return available_; }
  bool opened() const { return opened_; }

 private:
  bool available_ = false;
  bool opened_ = false;
};
