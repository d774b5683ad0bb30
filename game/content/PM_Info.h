#pragma once
// The content catalog: the one record through which all authored content reaches the code.
#include <string>
#include <vector>

#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/content/ItemData.h"
#include "game/content/ItemID.h"
#include "game/content/LevelInfo.h"
#include "game/content/LevelThemeInfo.h"
#include "game/content/NewWeaponUnlockInfo.h"

class PM_Info {
 public:
  using LevelRef = af::content::ContentRef<LevelInfo>;
  using ThemeRef = af::content::ContentRef<LevelThemeInfo>;
  using ItemRef = af::content::ContentRef<ItemData>;

  // The level record played as level number `level` (from 0); null for a negative number or
  // a catalog whose loop rule cannot place it.
  const LevelInfo* GetLevelInfo(int level) const;
  // The theme at theme index `index` (the level overview's own count): index mod the count.
  const LevelThemeInfo* GetLevelTheme(int index) const;
  // The theme that level number `level` is played in: themes change every 4 levels and,
  // once they run out, cycle over all but the last.
  const LevelThemeInfo* GetLevelThemeOfLevel(int level) const;
  // The first item of the item list with this identity, or null.
  const ItemData* GetItemData(ItemID itemID) const;

  // The index rules behind the lookups; -1 where the rule gives no valid index.
  // Levels: L < N plays L; later levels repeat S..N-2 (the last record is played once).
  static int LevelIndex(int level, int levelCount, int loopStart);
  // Themes of a level: t = level / 4; t if t < T, else t mod (T - 1).
  static int ThemeIndexOfLevel(int level, int themeCount);
  // Theme index: i if i < T, else i mod T.
  static int ThemeIndex(int index, int themeCount);

  void Save() {}  // authoring only
  void FindAllLevelInfo() {}
  void FindAllCardInfo() {}

  // Numbers and content lists.
  // In play order; index 0 is the first level.
  const std::vector<LevelRef>& levelInfos() const { return _levelInfos; }
  // One theme serves 4 consecutive levels.
  const std::vector<ThemeRef>& levelThemes() const { return _levelThemes; }
  // First level index of the block that repeats once every level was played.
  int levelInfoLoop_Start() const { return _levelInfoLoop_Start; }
  // Highest merge level of a backpack item.
  int itemMaxLevel() const { return _itemMaxLevel; }
  // Hit points grow by this factor each time play passes the last level and repeats the block.
  float loopHPGrowth() const { return _loopHPGrowth; }
  // How many times the block from levelInfoLoop_Start was repeated before this level: 0 for the
  // levels of the first pass.
  static int LoopPass(int level, int levelCount, int loopStart);
  const af::content::ContentRef<ItemDataList>& itemDataList() const { return _itemDataList; }
  // Side of one backpack cell, scene units.
  float cellSize() const { return _cellSize; }
  // Space items by rarity level, drawn from by the offers.
  const std::vector<ItemRef>& level1_spaceItemDatas() const { return _level1_spaceItemDatas; }
  const std::vector<ItemRef>& level2_spaceItemDatas() const { return _level2_spaceItemDatas; }
  const std::vector<ItemRef>& level3_spaceItemDatas() const { return _level3_spaceItemDatas; }
  // Listing order of the arsenal and loadout menus.
  const std::vector<ItemRef>& itemDataOrder() const { return _itemDataOrder; }
  // In unlock order.
  const std::vector<NewWeaponUnlockInfo>& newWeaponUnlockInfos() const {
    return _newWeaponUnlockInfos;
  }
  // Indexed by CardRarity.
  const std::vector<af::Color>& rarityColors() const { return _rarityColors; }

  // Object templates, by the name they are registered under.
  const af::TemplateRef& bulletPrefab() const { return _bulletPrefab; }
  const af::TemplateRef& FX_RockExplosion() const { return _FX_RockExplosion; }
  const af::TemplateRef& FX_explosion() const { return _FX_explosion; }
  const af::TemplateRef& gridCellPrefab() const { return _gridCellPrefab; }
  const af::TemplateRef& itemCellPrefab() const { return _itemCellPrefab; }
  const af::TemplateRef& itemPrefab() const { return _itemPrefab; }
  const af::TemplateRef& clipPrefab() const { return _clipPrefab; }
  const af::TemplateRef& ui_weaponPrefab() const { return _ui_weaponPrefab; }
  const af::TemplateRef& ui_upgradePrefab() const { return _ui_upgradePrefab; }
  const af::TemplateRef& granade() const { return _granade; }
  const af::TemplateRef& ultimate_granade() const { return _ultimate_granade; }
  const af::TemplateRef& fx_InfoText() const { return _fx_InfoText; }
  const af::TemplateRef& upgradeAxeAxisPrefab() const { return _upgradeAxeAxisPrefab; }
  const af::TemplateRef& upgradeAxePrefab() const { return _upgradeAxePrefab; }
  const af::TemplateRef& drillPrefab() const { return _drillPrefab; }
  const af::TemplateRef& metersPrefab() const { return _metersPrefab; }
  const af::TemplateRef& metersRecordPrefab() const { return _metersRecordPrefab; }
  const af::TemplateRef& pickablePrefab() const { return _pickablePrefab; }
  const af::TemplateRef& pickableSecretPrefab() const { return _pickableSecretPrefab; }
  const af::TemplateRef& pickableBigChestPrefab() const { return _pickableBigChestPrefab; }
  const af::TemplateRef& enemyEggPrefab() const { return _enemyEggPrefab; }
  const af::TemplateRef& keyPrefab() const { return _keyPrefab; }
  const af::TemplateRef& pigPrefab() const { return _pigPrefab; }
  const af::TemplateRef& ultimatePigPrefab() const { return _ultimatePigPrefab; }
  const af::TemplateRef& pigCoinPrefab() const { return _pigCoinPrefab; }
  const af::TemplateRef& UI_PigPrefab() const { return _UI_PigPrefab; }
  const af::TemplateRef& LevelItemPrefab() const { return _LevelItemPrefab; }
  const af::TemplateRef& uI_Menu_Weapons_Item_Prefab() const {
    return _uI_Menu_Weapons_Item_Prefab;
  }
  const af::TemplateRef& uI_Weapon_Info_Item_Prefab() const { return _uI_Weapon_Info_Item_Prefab; }
  const af::TemplateRef& uI_Arsenal_Item() const { return _uI_Arsenal_Item; }
  const af::TemplateRef& uI_Reward_Item_Prefab() const { return _uI_Reward_Item_Prefab; }
  const af::TemplateRef& tutorial_Game_Object() const { return _tutorial_Game_Object; }
  const af::TemplateRef& tutorial_2_Game_Object() const { return _tutorial_2_Game_Object; }
  const af::TemplateRef& enemySnakeBody() const { return _enemySnakeBody; }
  const af::TemplateRef& enemySnakeHead() const { return _enemySnakeHead; }
  const af::TemplateRef& enemySnakePrefab() const { return _enemySnakePrefab; }
  const af::TemplateRef& plankPrefab() const { return _plankPrefab; }
  const af::TemplateRef& snailBulletPrefab() const { return _snailBulletPrefab; }
  const af::TemplateRef& boarBulletPrefab() const { return _boarBulletPrefab; }
  const af::TemplateRef& lifeParticlePrefab() const { return _lifeParticlePrefab; }
  const af::TemplateRef& fx_wow() const { return _fx_wow; }
  const af::TemplateRef& daggerPrefab() const { return _daggerPrefab; }
  const af::TemplateRef& daggerControllerPrefab() const { return _daggerControllerPrefab; }
  const af::TemplateRef& sawControllerPrefab() const { return _sawControllerPrefab; }
  const af::TemplateRef& sawPrefab() const { return _sawPrefab; }
  const af::TemplateRef& ultimateSawPrefab() const { return _ultimateSawPrefab; }
  const af::TemplateRef& dynamite() const { return _dynamite; }
  const af::TemplateRef& ultimate_dynamite() const { return _ultimate_dynamite; }
  const af::TemplateRef& enemyBossPrefab() const { return _enemyBossPrefab; }
  const af::TemplateRef& bossKey() const { return _bossKey; }
  const af::TemplateRef& ui_weaponChoose_Item() const { return _ui_weaponChoose_Item; }
  const af::TemplateRef& dangerZone() const { return _dangerZone; }
  const af::TemplateRef& damageText() const { return _damageText; }
  const af::TemplateRef& enemyBoar() const { return _enemyBoar; }
  const af::TemplateRef& uI_Ultimate() const { return _uI_Ultimate; }
  const af::TemplateRef& ultimate_axe() const { return _ultimate_axe; }
  const af::TemplateRef& ultimate_Dagger() const { return _ultimate_Dagger; }
  const af::TemplateRef& ultimateParticle() const { return _ultimateParticle; }

  // Sprites (files of the assets folder) and materials (by name).
  const af::content::AssetPath& redGemSprite() const { return _redGemSprite; }
  const af::content::AssetPath& gemSprite() const { return _gemSprite; }
  const af::content::AssetPath& lifeSprite() const { return _lifeSprite; }
  const std::string& weapon_fire_Material() const { return _weapon_fire_Material; }
  const std::string& weapon_default_Material() const { return _weapon_default_Material; }

  template <class V>
  void Fields(V& v) {
    v("_levelInfos", _levelInfos, af::content::kRequired);
    v("_levelThemes", _levelThemes, af::content::kRequired);
    v("_levelInfoLoop_Start", _levelInfoLoop_Start, af::content::kRequired);
    v("_itemMaxLevel", _itemMaxLevel, af::content::kRequired);
    v("_loopHPGrowth", _loopHPGrowth);
    v("_itemDataList", _itemDataList, af::content::kRequired);
    v("_cellSize", _cellSize, af::content::kRequired);
    v("_cellSize2", _cellSize2);
    v("_level1_spaceItemDatas", _level1_spaceItemDatas);
    v("_level2_spaceItemDatas", _level2_spaceItemDatas);
    v("_level3_spaceItemDatas", _level3_spaceItemDatas);
    v("_itemDataOrder", _itemDataOrder);
    v("_newWeaponUnlockInfos", _newWeaponUnlockInfos);
    v("_rarityColors", _rarityColors);
    v("_bulletPrefab", _bulletPrefab);
    v("_FX_RockExplosion", _FX_RockExplosion);
    v("_FX_explosion", _FX_explosion);
    v("_gridCellPrefab", _gridCellPrefab);
    v("_itemCellPrefab", _itemCellPrefab);
    v("_itemPrefab", _itemPrefab);
    v("_clipPrefab", _clipPrefab);
    v("_ui_weaponPrefab", _ui_weaponPrefab);
    v("_ui_upgradePrefab", _ui_upgradePrefab);
    v("_granade", _granade);
    v("_ultimate_granade", _ultimate_granade);
    v("_fx_InfoText", _fx_InfoText);
    v("_upgradeAxeAxisPrefab", _upgradeAxeAxisPrefab);
    v("_upgradeAxePrefab", _upgradeAxePrefab);
    v("_drillPrefab", _drillPrefab);
    v("_metersPrefab", _metersPrefab);
    v("_metersRecordPrefab", _metersRecordPrefab);
    v("_pickablePrefab", _pickablePrefab);
    v("_pickableSecretPrefab", _pickableSecretPrefab);
    v("_pickableBigChestPrefab", _pickableBigChestPrefab);
    v("_enemyEggPrefab", _enemyEggPrefab);
    v("_keyPrefab", _keyPrefab);
    v("_pigPrefab", _pigPrefab);
    v("_ultimatePigPrefab", _ultimatePigPrefab);
    v("_pigCoinPrefab", _pigCoinPrefab);
    v("_UI_PigPrefab", _UI_PigPrefab);
    v("_LevelItemPrefab", _LevelItemPrefab);
    v("_uI_Menu_Weapons_Item_Prefab", _uI_Menu_Weapons_Item_Prefab);
    v("_uI_Weapon_Info_Item_Prefab", _uI_Weapon_Info_Item_Prefab);
    v("_uI_Arsenal_Item", _uI_Arsenal_Item);
    v("_uI_Reward_Item_Prefab", _uI_Reward_Item_Prefab);
    v("_tutorial_Game_Object", _tutorial_Game_Object);
    v("_tutorial_2_Game_Object", _tutorial_2_Game_Object);
    v("_enemySnakeBody", _enemySnakeBody);
    v("_enemySnakeHead", _enemySnakeHead);
    v("_enemySnakePrefab", _enemySnakePrefab);
    v("_plankPrefab", _plankPrefab);
    v("_snailBulletPrefab", _snailBulletPrefab);
    v("_boarBulletPrefab", _boarBulletPrefab);
    v("_lifeParticlePrefab", _lifeParticlePrefab);
    v("_fx_wow", _fx_wow);
    v("_daggerPrefab", _daggerPrefab);
    v("_daggerControllerPrefab", _daggerControllerPrefab);
    v("_sawControllerPrefab", _sawControllerPrefab);
    v("_sawPrefab", _sawPrefab);
    v("_ultimateSawPrefab", _ultimateSawPrefab);
    v("_dynamite", _dynamite);
    v("_ultimate_dynamite", _ultimate_dynamite);
    v("_enemyBossPrefab", _enemyBossPrefab);
    v("_bossKey", _bossKey);
    v("_ui_weaponChoose_Item", _ui_weaponChoose_Item);
    v("_dangerZone", _dangerZone);
    v("_damageText", _damageText);
    v("_enemyBoar", _enemyBoar);
    v("_uI_Ultimate", _uI_Ultimate);
    v("_ultimate_axe", _ultimate_axe);
    v("_ultimate_Dagger", _ultimate_Dagger);
    v("_ultimateParticle", _ultimateParticle);
    v("_redGemSprite", _redGemSprite);
    v("_gemSprite", _gemSprite);
    v("_lifeSprite", _lifeSprite);
    v("_weapon_fire_Material", _weapon_fire_Material);
    v("_weapon_default_Material", _weapon_default_Material);
  }

 private:
  std::vector<LevelRef> _levelInfos;
  std::vector<ThemeRef> _levelThemes;
  int _levelInfoLoop_Start = 0;
  int _itemMaxLevel = 0;
  float _loopHPGrowth = 1.0f;
  af::content::ContentRef<ItemDataList> _itemDataList;
  float _cellSize = 0;
  float _cellSize2 = 0;
  std::vector<ItemRef> _level1_spaceItemDatas;
  std::vector<ItemRef> _level2_spaceItemDatas;
  std::vector<ItemRef> _level3_spaceItemDatas;
  std::vector<ItemRef> _itemDataOrder;
  std::vector<NewWeaponUnlockInfo> _newWeaponUnlockInfos;
  std::vector<af::Color> _rarityColors;

  af::TemplateRef _bulletPrefab;
  af::TemplateRef _FX_RockExplosion;
  af::TemplateRef _FX_explosion;
  af::TemplateRef _gridCellPrefab;
  af::TemplateRef _itemCellPrefab;
  af::TemplateRef _itemPrefab;
  af::TemplateRef _clipPrefab;
  af::TemplateRef _ui_weaponPrefab;
  af::TemplateRef _ui_upgradePrefab;
  af::TemplateRef _granade;
  af::TemplateRef _ultimate_granade;
  af::TemplateRef _fx_InfoText;
  af::TemplateRef _upgradeAxeAxisPrefab;
  af::TemplateRef _upgradeAxePrefab;
  af::TemplateRef _drillPrefab;
  af::TemplateRef _metersPrefab;
  af::TemplateRef _metersRecordPrefab;
  af::TemplateRef _pickablePrefab;
  af::TemplateRef _pickableSecretPrefab;
  af::TemplateRef _pickableBigChestPrefab;
  af::TemplateRef _enemyEggPrefab;
  af::TemplateRef _keyPrefab;
  af::TemplateRef _pigPrefab;
  af::TemplateRef _ultimatePigPrefab;
  af::TemplateRef _pigCoinPrefab;
  af::TemplateRef _UI_PigPrefab;
  af::TemplateRef _LevelItemPrefab;
  af::TemplateRef _uI_Menu_Weapons_Item_Prefab;
  af::TemplateRef _uI_Weapon_Info_Item_Prefab;
  af::TemplateRef _uI_Arsenal_Item;
  af::TemplateRef _uI_Reward_Item_Prefab;
  af::TemplateRef _tutorial_Game_Object;
  af::TemplateRef _tutorial_2_Game_Object;
  af::TemplateRef _enemySnakeBody;
  af::TemplateRef _enemySnakeHead;
  af::TemplateRef _enemySnakePrefab;
  af::TemplateRef _plankPrefab;
  af::TemplateRef _snailBulletPrefab;
  af::TemplateRef _boarBulletPrefab;
  af::TemplateRef _lifeParticlePrefab;
  af::TemplateRef _fx_wow;
  af::TemplateRef _daggerPrefab;
  af::TemplateRef _daggerControllerPrefab;
  af::TemplateRef _sawControllerPrefab;
  af::TemplateRef _sawPrefab;
  af::TemplateRef _ultimateSawPrefab;
  af::TemplateRef _dynamite;
  af::TemplateRef _ultimate_dynamite;
  af::TemplateRef _enemyBossPrefab;
  af::TemplateRef _bossKey;
  af::TemplateRef _ui_weaponChoose_Item;
  af::TemplateRef _dangerZone;
  af::TemplateRef _damageText;
  af::TemplateRef _enemyBoar;
  af::TemplateRef _uI_Ultimate;
  af::TemplateRef _ultimate_axe;
  af::TemplateRef _ultimate_Dagger;
  af::TemplateRef _ultimateParticle;

  af::content::AssetPath _redGemSprite;
  af::content::AssetPath _gemSprite;
  af::content::AssetPath _lifeSprite;
  std::string _weapon_fire_Material;
  std::string _weapon_default_Material;
};
