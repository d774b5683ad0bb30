/*
 * Fills one reward view from a RewardItemInfo: the count text first, then a switch on the reward's
 * type picks which of the three icon objects is on and which colour goes behind it. The gem
 * sprites come from the PM catalog, while an item's sprite and colour come from the info's own
 * item data. Missing references are skipped, so a view built without some parts still shows the
 * others.
 */
#include "game/menus/UI_Reward_Item.h"

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "engine/ui/Graphic.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/menus/RewardItemInfo.h"

namespace {
void Enable(af::Image* image, bool on) {
  if (image) image->gameObject().SetActive(on);
}
}  // namespace

void UI_Reward_Item::UpdateInfo(const RewardItemInfo& info) {
  if (_CountText) {
    // The number appears from two copies up: 12 reads "x12", while a count of 1 switches the text
    // object off.
    _CountText->gameObject().SetActive(info.count > 1);
    _CountText->text = fmt::format("x{}", info.count);
  }
  const PM* pm = PM::Instance();
  const PM_Info* catalog = pm ? pm->Data : nullptr;
  switch (info.rewardItemType) {
    case RewardItemType::gem:
    case RewardItemType::redGem:
      // The gem, key and weapon cases each set all three icons, so a view filled earlier with
      // another type doesn't keep its old icon.
      Enable(_GemIconImage, true);
      Enable(_KeyIconImage, false);
      Enable(_IconImage, false);
      if (_GemIconImage && catalog)
        _GemIconImage->sprite =
            ContentSprite({info.rewardItemType == RewardItemType::gem ? catalog->gemSprite()
                                                                      : catalog->redGemSprite()},
                          0);
      if (_IconBGImage) _IconBGImage->color = _GemColor;
      break;
    case RewardItemType::key:
      Enable(_GemIconImage, false);
      Enable(_KeyIconImage, true);
      Enable(_IconImage, false);
      if (_IconBGImage) _IconBGImage->color = _KeyColor;
      break;
    case RewardItemType::weapon:
      Enable(_GemIconImage, false);
      Enable(_KeyIconImage, false);
      Enable(_IconImage, true);
      if (info.itemData) {
        if (_IconImage) _IconImage->sprite = ContentSprite(info.itemData->iconSmallSprites, 0);
        if (_IconBGImage)
          _IconBGImage->color = info.itemData->isWeapon ? _WeaponColor : _UpgradeColor;
      }
      break;
    // Leaves the icons and the background as the previous call set them; only the count has
    // changed.
    case RewardItemType::none:
      break;
  }
}
