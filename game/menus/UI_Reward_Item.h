#pragma once
// One reward view of the reward menu: a gem, a red gem, a key or an item, with its count.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class Image;
class Text;
}  // namespace af
struct RewardItemInfo;

class UI_Reward_Item : public af::Component {
 public:
  af::Image* _GemIconImage = nullptr;
  af::Image* _KeyIconImage = nullptr;
  af::Image* _IconImage = nullptr;
  af::Image* _IconBGImage = nullptr;
  af::Text* _CountText = nullptr;
  af::Color _WeaponColor{0.94f, 0.55f, 0.24f, 1};
  af::Color _UpgradeColor{0.28f, 0.65f, 0.96f, 1};
  af::Color _KeyColor{1.0f, 0.78f, 0.24f, 1};
  af::Color _GemColor{0.36f, 0.3f, 0.5f, 1};

  void UpdateInfo(const RewardItemInfo& info);
};
