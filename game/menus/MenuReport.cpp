/*
 * Gathers the state of the menu's separate singletons and of the player record into one JSON
 * object. The settings and preferences come first because they do not depend on the main menu;
 * without a UI_MainMenu the function returns there. After that each section is added only if its
 * own singleton exists, so a reader must expect missing keys. Nothing is changed on the way, even
 * where the record is reached through a cast.
 */
#include "game/menus/MenuReport.h"

#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"
#include "game/content/ItemData.h"
#include "game/menus/UI_LevelInfo.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_Menu_ChestReward.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_Menu_Weapons_Item.h"
#include "game/menus/UI_RewardMenu.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/menus/UI_WeaponChoose.h"
#include "game/menus/UI_Weapon_Info.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/settings/Preferences.h"

using DataManagement::DataManager;
using DataManagement::PDM;
using Json = nlohmann::ordered_json;

namespace {
// An id without an enum name is written as its number, so an entry is still identifiable and no
// null pointer reaches the string.
std::string Name(ItemID id) {
  const char* n = af::content::EnumName(id);
  return n ? n : std::to_string(static_cast<int>(id));
}
}  // namespace

Json MenuReport() {
  Json m = Json::object();
  const PDM& d = DataManager<PDM>::Data();
  const UI_SettingsMenu* settings = UI_SettingsMenu::Instance();
  if (settings) m["settingsOpen"] = settings->opened();
  m["settings"] = {{"music", d.settings_music_on},
                   {"sound", d.settings_sound_on},
                   {"vibration", d.settings_vibro_on}};
  const Preferences& p = Preferences::Current();
  m["preferences"] = {{"screenShake", p.screenShake},
                      {"reducedFlashes", p.reducedFlashes},
                      {"largeText", p.largeText},
                      {"colourBlindGrid", p.colourBlindGrid}};
  const UI_MainMenu* menu = UI_MainMenu::Instance();
  if (!menu) return m;
  m["tab"] = menu->currentTab();
  m["screen"] = menu->currentScreen();
  m["level"] = d.level;
  m["gems"] = d.gems;
  m["redGems"] = d.redGems;
  m["loading"] = menu->loading();
  if (const UI_LevelInfo* li = UI_LevelInfo::Instance()) {
    Json chests = Json::array();
    // The order of the tests matters: an empty slot is caught before it is dereferenced, and a
    // chest that is not available reads "locked" whatever opened() says.
    for (const UI_Menu_ChestReward* c : li->_ChestRewards)
      chests.push_back(!c                ? "none"
                       : !c->available() ? "locked"
                       : c->opened()     ? "opened"
                                         : "closed");
    // `transition` is the inverse of canClick: true while the overview does not take clicks.
    m["overview"] = {{"world", li->currentLevel},
                     {"title", li->_LevelText1 ? li->_LevelText1->text : ""},
                     {"name", li->_LevelText2 ? li->_LevelText2->text : ""},
                     {"chests", chests},
                     {"transition", !li->canClick}};
  }
  if (const UI_RewardMenu* r = UI_RewardMenu::Instance()) {
    Json rewards = Json::array();
    for (const RewardItemInfo& i : r->lastRewards) {
      Json e = {{"type", af::content::EnumName(i.rewardItemType)}, {"count", i.count}};
      // The `item` key appears only for rewards that carry item data; others have just a type and
      // a count.
      if (i.itemData) e["item"] = Name(i.itemData->itemID);
      rewards.push_back(e);
    }
    m["lastReward"] = rewards;
  }
  if (const UI_Menu_Weapons* w = UI_Menu_Weapons::Instance()) {
    Json items = Json::array();
    for (const UI_Menu_Weapons_Item* e : w->itemsList) {
      if (!e->itemData) continue;
      // The cast only gives access to the lookup in the record; the entry found is read, not
      // written. Entries without item data or without a saved record are left out of the list.
      const auto* s = const_cast<PDM&>(d).GetItemSaveData(e->itemData->itemID);
      if (!s) continue;
      // The saved level counts from zero and is reported from one, so a saved 0 appears as 1.
      // RequiredItemCount still takes the saved value, not the reported one.
      items.push_back({{"id", Name(s->itemID)},
                       {"opened", s->opened},
                       {"level", s->level + 1},
                       {"copies", s->itemCount},
                       {"required", UI_Menu_Weapons::RequiredItemCount(s->level)},
                       {"unlocksAt", UI_Menu_Weapons::UnlockLevel(e->itemData)}});
    }
    m["arsenal"] = {{"copiesInFlight", w->copiesInFlight()}, {"items", items}};
  }
  if (const UI_Weapon_Info* info = UI_Weapon_Info::Instance();
      info && info->opened && info->itemData)
    m["itemPanel"] = Name(info->itemData->itemID);
  Json loadout = Json::array();
  // Fields hands out pointers to the record's loadout slots, which are dereferenced here only to
  // read the ids.
  for (ItemID* f : UI_WeaponChoose::Fields(const_cast<PDM&>(d))) loadout.push_back(Name(*f));
  m["loadout"] = loadout;
  if (const UI_WeaponChoose* c = UI_WeaponChoose::Instance()) m["loadoutCanStart"] = c->canStart;
  return m;
}
