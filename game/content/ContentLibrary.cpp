/*
 * Builds the content library in passes that share one problem list: read the catalog and the
 * folders, register the records under their keys, resolve the references between them, then check
 * the whole. Current() keeps one library for the process and loads it on demand, and SetCurrent()
 * puts another in its place. WhyUnplayable() reads the finished library and returns the first
 * reason it finds against starting.
 */
#include "game/content/ContentLibrary.h"

#include "engine/content/JsonRead.h"
#include "engine/content/Resolve.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/content/ContentCheck.h"

namespace {

// Null means nothing is loaded yet. As a function-local static it is built on the first call, so
// code running during static initialisation can use it too.
std::unique_ptr<ContentLibrary>& CurrentSlot() {
  static std::unique_ptr<ContentLibrary> current;
  return current;
}

template <class T>
void Register(const ContentLibrary::List<T>& list, af::content::RefTable& table) {
  for (const auto& r : list) table.Add<T>(r.key, r.record.get());
}

template <class T>
void Resolve(ContentLibrary::List<T>& list, const af::content::RefTable& table,
             af::content::Problems& problems) {
  for (auto& r : list) af::content::ResolveRefs(*r.record, table, r.file, problems);
}

}  // namespace

// Loading is a friend's job so the lists stay read-only for everyone else.
class ContentLoader {
 public:
  static std::unique_ptr<ContentLibrary> Load(const std::string& root) {
    using af::content::LoadFolder;
    auto lib = std::make_unique<ContentLibrary>();
    auto& p = lib->problems_;
    lib->root_ = root;
    lib->catalog_ = af::content::LoadFile<PM_Info>(root, kCatalogFile, p);
    lib->items_ = LoadFolder<ItemData>(root, ItemData::kContentFolder, p);
    lib->weapons_ = LoadFolder<WeaponInfo>(root, WeaponInfo::kContentFolder, p);
    lib->levels_ = LoadFolder<LevelInfo>(root, LevelInfo::kContentFolder, p);
    lib->themes_ = LoadFolder<LevelThemeInfo>(root, LevelThemeInfo::kContentFolder, p);
    lib->itemLists_ = LoadFolder<ItemDataList>(root, ItemDataList::kContentFolder, p);
    lib->cards_ = LoadFolder<CardInfo>(root, CardInfo::kContentFolder, p);
    lib->cardLists_ = LoadFolder<CardInfoList>(root, CardInfoList::kContentFolder, p);
    lib->features_ = LoadFolder<NewFeatureInfo>(root, NewFeatureInfo::kContentFolder, p);
    lib->featureLists_ =
        LoadFolder<NewFeatureInfoList>(root, NewFeatureInfoList::kContentFolder, p);
    lib->audio_ = LoadFolder<AudioClipsData>(root, AudioClipsData::kContentFolder, p);

    // Every list is registered before any is resolved, since references run both ways across the
    // load order: items name weapons, which load after them, and item lists name items, which load
    // before.
    af::content::RefTable table;
    Register(lib->items_, table);
    Register(lib->weapons_, table);
    Register(lib->levels_, table);
    Register(lib->themes_, table);
    Register(lib->itemLists_, table);
    Register(lib->cards_, table);
    Register(lib->cardLists_, table);
    Register(lib->features_, table);
    Register(lib->featureLists_, table);
    Register(lib->audio_, table);
    if (lib->catalog_) af::content::ResolveRefs(*lib->catalog_, table, kCatalogFile, p);
    Resolve(lib->items_, table, p);
    Resolve(lib->weapons_, table, p);
    Resolve(lib->levels_, table, p);
    Resolve(lib->themes_, table, p);
    Resolve(lib->itemLists_, table, p);
    Resolve(lib->cards_, table, p);
    Resolve(lib->cardLists_, table, p);
    Resolve(lib->features_, table, p);
    Resolve(lib->featureLists_, table, p);
    Resolve(lib->audio_, table, p);

    // Runs last so that the checks see resolved references; the catalog may still be null here.
    CheckContent(*lib, lib->problems_, lib->warnings_);
    return lib;
  }
};

std::unique_ptr<ContentLibrary> ContentLibrary::Load(const std::string& contentRoot) {
  return ContentLoader::Load(contentRoot);
}

const ContentLibrary& ContentLibrary::Current() {
  auto& slot = CurrentSlot();
  // Also true after SetCurrent(nullptr), so the next call loads from the assets folder again. Only
  // this path logs, and it logs errors but not warnings.
  if (!slot) {
    slot = Load(af::Paths::AssetsPath() + "/content");
    for (const auto& p : slot->problems().list()) af::log::Error("content: {}", p.ToString());
  }
  return *slot;
}

// The previous library is destroyed here, so references from Current() and record pointers taken
// from it must not be used afterwards.
void ContentLibrary::SetCurrent(std::unique_ptr<ContentLibrary> library) {
  CurrentSlot() = std::move(library);
}

// Scans in list order, so the first of two cards with the same id wins.
const CardInfo* ContentLibrary::FindCard(CardID id) const {
  for (const auto& c : cards_)
    if (c.record->cardID() == id) return c.record.get();
  return nullptr;
}

std::string ContentLibrary::WhyUnplayable() const {
  // What the catalog's lookups and the player record's checks rely on.
  const PM_Info* pm = catalog();
  if (!pm) return std::string("the catalog (") + kCatalogFile + ") could not be read";
  if (pm->levelInfos().empty()) return "the catalog lists no levels";
  for (const auto& l : pm->levelInfos())
    if (!l) return "the catalog's level '" + l.key + "' could not be loaded";
  if (pm->levelThemes().empty()) return "the catalog lists no themes";
  for (const auto& t : pm->levelThemes())
    if (!t) return "the catalog's theme '" + t.key + "' could not be loaded";
  if (!pm->itemDataList()) return "the catalog's item list could not be loaded";
  for (const auto& e : af::content::Entries<ItemID>())
    if (e.value != ItemID::none && !pm->GetItemData(e.value))
      return std::string("no item for '") + e.name + "'";
  // Separate from the catalog's own item list tested above: this asks whether the item_lists
  // folder gave any record.
  if (!GetItemDataList()) return "no item list could be loaded";
  if (!GetCardInfoList()) return "no card list could be loaded";
  // The scenes are built from these: a wrong one would build a broken scene or abort.
  for (const auto& p : problems_.list())
    if (p.file.starts_with("scenes/")) return p.ToString();
  // Other problems may remain: one filed under items/ does not stop the start, one under scenes/
  // does.
  return {};
}
