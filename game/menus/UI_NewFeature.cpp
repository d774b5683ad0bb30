/*
 * Announces new content one panel at a time. Init finds newly unlocked items not yet marked as
 * shown and queues them; a single Order routine opens the panel for the front entry, waits until
 * Closed raises _justClosed, goes on until the queue is empty and then fires onQueueFinished. For
 * items the enum name links the steps: it is the title of the queue entry and the key of the
 * feature record whose shown flag stops a repeat.
 */
#include "game/menus/UI_NewFeature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/common/Tools.h"
#include "game/content/CardInfo.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/menus/UI_BackgroundScrollingImage.h"
#include "game/menus/UI_PanelAnimator.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/CardTexts.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

// A null result for an empty path is what lets Open hide the small icon.
af::SpritePtr Picture(const af::content::AssetPath& path) {
  return path.empty() ? nullptr : ContentSprite({path}, 0);
}

void SetAlpha(af::CanvasGroup* group, float alpha) {
  if (group) group->alpha = alpha;
}

// Does nothing for a title that has no record; Init creates records only for items.
void MarkShown(const std::string& title) {
  if (auto* save = DataManager<PDM>::Data().GetNewFeatureSaveData(title)) save->shown = true;
}

}  // namespace

bool UI_NewFeature::Init() {
  PDM& d = DataManager<PDM>::Data();
  const PM_Info* catalog = nullptr;
  if (const PM* pm = PM::Instance()) catalog = pm->Data;
  bool queued = false;
  // By index: appending feature records must not disturb the walk over the items.
  for (size_t i = 0; i < d.itemSaveDatas.size(); ++i) {
    const DataManagement::ItemSaveData save = d.itemSaveDatas[i];
    const char* id = af::content::EnumName(save.itemID);
    if (!save.newOne || !id) continue;
    NewFeatureInfo info;
    info.newFeatureType = NewFeatureType::item;
    info.itemData.key = id;
    info.itemData.ptr = catalog ? catalog->GetItemData(save.itemID) : nullptr;
    info.title = id;
    DataManagement::NewFeatureSaveData* record = d.GetNewFeatureSaveData(info.title);
    // A new record starts as not shown. The pointer is looked up afresh on each pass, since
    // another append may move the records.
    if (!record) record = &d.newFeatureSaveDatas.emplace_back(info.title, false);
    if (record->shown) continue;
    AddNewFeatureToOrder(info);
    queued = true;
  }
  return queued;
}

void UI_NewFeature::AddNewFeatureToOrder(const NewFeatureInfo& newFeatureInfo) {
  newFeaturesToShowOrder.push_back(newFeatureInfo);
  // A running Order picks up the new entry by itself; a second routine would open panels over each
  // other.
  if (orderCoroutineStarted) return;
  orderCoroutineStarted = true;
  StartRoutine(Order());
}

af::Routine UI_NewFeature::Order() {
  while (!newFeaturesToShowOrder.empty()) {
    const NewFeatureInfo info = newFeaturesToShowOrder.front();
    Open(info);
    MarkShown(info.title);
    newFeaturesToShowOrder.erase(newFeaturesToShowOrder.begin());
    // Cleared before the wait, since the previous panel left it true and the wait would end at
    // once.
    _justClosed = false;
    co_await af::WaitUntil([this] { return _justClosed; });
  }
  // Lowered before the event, so that a listener can queue more and start a new Order.
  orderCoroutineStarted = false;
  onQueueFinished.Invoke();
}

void UI_NewFeature::Open(const NewFeatureInfo& info) {
  if (_itemAxis)
    for (af::GameObject* child : std::vector<af::GameObject*>(_itemAxis->gameObject().children()))
      af::Destroy(child);
  af::SpritePtr icon, mini;
  bool framed = true;
  std::string title, name;
  switch (info.newFeatureType) {
    case NewFeatureType::card:
      title = "New Card:";
      if (const CardInfo* card = info.cardInfo.get()) {
        name = card->title();
        icon = Picture(card->icon());
        mini = Picture(card->miniIcon());
      }
      break;
    case NewFeatureType::item:
      title = "New Weapon:";
      framed = false;
      if (const ItemData* item = info.itemData.get()) {
        // An unlocked upgrade (the clip) is not a weapon.
        if (!item->isWeapon) title = "New Upgrade:";
        name = item->text_title;
        icon = ContentSprite(item->iconSmallSprites, 0);
      }
      break;
    case NewFeatureType::tab:
      title = "New Feature:";
      name = info.title;
      icon = Picture(info.icon);
      break;
    case NewFeatureType::perk:
      title = "New Ability:";
      // A perk with an item is described in terms of that item; without one its own text is used.
      name = info.itemData.get() ? PerkDescription(info.itemData.get()->itemID, info.itemPerkInfo)
                                 : info.itemPerkInfo.description();
      icon = Picture(info.itemPerkInfo.icon());
      break;
    case NewFeatureType::none:
      break;
  }
  if (_titleText) _titleText->text = title;
  if (_nameText) _nameText->text = Tools::WrapWords(name, nameLineChars);
  if (_iconImage) _iconImage->sprite = icon;
  if (_miniIconImage) _miniIconImage->sprite = mini;
  SetAlpha(_cardCG, framed ? 1.0f : 0.0f);
  SetAlpha(_cardMiniIconCG, mini ? 1.0f : 0.0f);
  if (scrollingImage) scrollingImage->Init();
  // Also covers a panel opened without the queue.
  MarkShown(info.title);
  ++panelsOpened;
  if (_animator) _animator->SetTrigger("Open");
}

void UI_NewFeature::Close() {
  // Without an animator no closing animation can end the wait in Order, so Closed is called
  // directly.
  if (_animator)
    _animator->SetTrigger("Close");
  else
    Closed();
}

void UI_NewFeature::Closed() {
  _justClosed = true;
}

void UI_NewFeature::PlaySound() {
  AudioManager::PlayClip(AudioType::whoosh);
}
