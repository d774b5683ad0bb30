#pragma once
// Every content record of the game, loaded from assets/content and cross-referenced. The
// catalog (PM_Info) and the player record's checks reach the content through it.
//
// Layout of assets/content: catalog.json (the catalog) and one folder per record type, one
// record per .json file; records refer to each other by file name without extension.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentRef.h"
#include "engine/content/Problems.h"
#include "game/content/AudioInfo.h"
#include "game/content/CardInfo.h"
#include "game/content/ItemData.h"
#include "game/content/LevelInfo.h"
#include "game/content/LevelThemeInfo.h"
#include "game/content/NewFeatureInfo.h"
#include "game/content/PM_Info.h"
#include "game/content/WeaponInfo.h"

class ContentLibrary {
 public:
  template <class T>
  using List = std::vector<af::content::Loaded<T>>;

  // Loads, resolves and checks all content under `contentRoot`. Never fails: what could not
  // be read is left out and listed in problems().
  static std::unique_ptr<ContentLibrary> Load(const std::string& contentRoot);
  // The game's content from the assets folder, loaded (and its problems logged) on first use.
  static const ContentLibrary& Current();
  // Replaces the current content (tests, or a reload).
  static void SetCurrent(std::unique_ptr<ContentLibrary> library);

  const std::string& root() const { return root_; }
  // Errors: the content breaks a rule the game relies on.
  const af::content::Problems& problems() const { return problems_; }
  // Things to finish that the game survives: unregistered templates, art not drawn yet.
  const af::content::Problems& warnings() const { return warnings_; }

  const PM_Info* catalog() const { return catalog_.get(); }
  const List<ItemData>& items() const { return items_; }
  const List<WeaponInfo>& weapons() const { return weapons_; }
  const List<LevelInfo>& levels() const { return levels_; }
  const List<LevelThemeInfo>& themes() const { return themes_; }
  const List<ItemDataList>& itemLists() const { return itemLists_; }
  const List<CardInfo>& cards() const { return cards_; }
  const List<CardInfoList>& cardLists() const { return cardLists_; }
  const List<NewFeatureInfo>& features() const { return features_; }
  const List<NewFeatureInfoList>& featureLists() const { return featureLists_; }
  const List<AudioClipsData>& audio() const { return audio_; }

  // The first record of its type, or null (the player record's item and card checks).
  const ItemDataList* GetItemDataList() const { return First(itemLists_); }
  const CardInfoList* GetCardInfoList() const { return First(cardLists_); }
  const AudioClipsData* GetAudioClipsData() const { return First(audio_); }
  const NewFeatureInfoList* GetNewFeatureInfoList() const { return First(featureLists_); }

  const CardInfo* FindCard(CardID id) const;

  // Why the game cannot start on this content (no catalog, no levels, an item the player
  // record needs is missing...), or empty when it can. Lesser errors leave the game playable.
  std::string WhyUnplayable() const;

 private:
  template <class T>
  static const T* First(const List<T>& list) {
    return list.empty() ? nullptr : list.front().record.get();
  }
  friend class ContentLoader;

  std::string root_;
  af::content::Problems problems_;
  af::content::Problems warnings_;
  std::unique_ptr<PM_Info> catalog_;
  List<ItemData> items_;
  List<WeaponInfo> weapons_;
  List<LevelInfo> levels_;
  List<LevelThemeInfo> themes_;
  List<ItemDataList> itemLists_;
  List<CardInfo> cards_;
  List<CardInfoList> cardLists_;
  List<NewFeatureInfo> features_;
  List<NewFeatureInfoList> featureLists_;
  List<AudioClipsData> audio_;
};
