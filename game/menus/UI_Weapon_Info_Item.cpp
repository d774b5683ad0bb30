/*
 * Fills one perk row from an item and a perk. A widget pointer left null is skipped, and `opened`
 * picks the colours and whether the lock label shows.
 */
#include "game/menus/UI_Weapon_Info_Item.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/common/Tools.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/progression/CardTexts.h"

void UI_Weapon_Info_Item::SetInfo(const ItemData& item, const ItemPerkInfo& perk, bool opened) {
  if (BGImage) BGImage->color = opened ? BG_OpenedColor : BG_ClosedColor;
  if (IconImage) {
    IconImage->color = opened ? Icon_OpenedColor : Icon_ClosedColor;
    IconImage->sprite = ContentSprite({perk.icon()}, 0);
  }
  // Being locked outranks having a card: a closed perk with cardInfo() still gets
  // IconBG_ClosedColor.
  if (IconBGImage)
    IconBGImage->color =
        !opened ? IconBG_ClosedColor : (perk.cardInfo() ? IconBG_CardColor : IconBG_DefaultColor);
  // The text is set even while hidden; requiredLevel 0 reads "LVL 1".
  if (LockedText) {
    LockedText->gameObject().SetActive(!opened);
    // Arsenal levels are shown from 1, as the panel's "LEVEL" line shows them.
    LockedText->text = "LVL " + std::to_string(perk.requiredLevel() + 1);
  }
  if (TitleText)
    TitleText->text =
        Tools::WrapWords(PerkDescription(item.itemID, perk), static_cast<size_t>(titleWidth));
}
