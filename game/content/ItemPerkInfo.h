#pragma once
// What an item gains from an arsenal upgrade level on (part of an item's record).
#include <string>

#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "game/content/ContentEnums.h"

class CardInfo;

class ItemPerkInfo {
 public:
  ItemPerkType itemPerkType() const { return _itemPerkType; }
  int requiredLevel() const { return _requiredLevel; }  // arsenal level from which it applies
  const af::content::AssetPath& icon() const { return _icon; }
  float value() const { return _value; }
  // The card an add_cardInfo perk unlocks; null otherwise.
  const CardInfo* cardInfo() const { return _cardInfo.get(); }
  const af::content::ContentRef<CardInfo>& cardInfoRef() const { return _cardInfo; }
  const std::string& description() const { return _description; }

  template <class V>
  void Fields(V& v) {
    v("_itemPerkType", _itemPerkType, af::content::kRequired);
    v("_requiredLevel", _requiredLevel, af::content::kRequired);
    v("_icon", _icon);
    v("_value", _value);
    v("_cardInfo", _cardInfo);
    v("_description", _description);
  }

 private:
  ItemPerkType _itemPerkType = ItemPerkType::none;
  int _requiredLevel = 0;
  af::content::AssetPath _icon;
  float _value = 0.0f;
  af::content::ContentRef<CardInfo> _cardInfo;
  std::string _description;
};
