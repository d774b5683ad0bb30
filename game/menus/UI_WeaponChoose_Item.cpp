/*
 * Shows one item as a card and passes presses on to the loadout screen, which decides where the
 * card belongs. That screen calls SetInfo first, SetNewParent and UpdateActive at each placement,
 * and GlideFrom once the layout is done. The card itself takes its new place at once; only child
 * is offset and travels.
 */
#include "game/menus/UI_WeaponChoose_Item.h"

#include "engine/core/GameObject.h"
#include "engine/time/Progress.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/menus/CanvasPoint.h"
#include "game/menus/UI_WeaponChoose.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

void UI_WeaponChoose_Item::SetInfo(ItemID id) {
  itemID = id;
  const PM* pm = PM::Instance();
  itemData = pm && pm->Data ? pm->Data->GetItemData(id) : nullptr;
  const auto* save = DataManagement::DataManager<DataManagement::PDM>::Data().GetItemSaveData(id);
  const bool fresh = save && save->newOne;
  if (newText) newText->gameObject().SetActive(fresh);
  if (_GlowImage) _GlowImage->gameObject().SetActive(fresh);
  if (!itemData) return;
  // Writes the whole colour, alpha included, so UpdateActive has to run after it to dim the
  // background.
  if (_BackgroundImage) _BackgroundImage->color = itemData->isWeapon ? weaponColor : upgradeColor;
  if (_IconImage) _IconImage->sprite = ContentSprite(itemData->iconSmallSprites, 0);
}

bool UI_WeaponChoose_Item::SetNewParent(af::Transform* newParent, bool isContent) {
  if (removeCG) removeCG->alpha = isContent ? 0.0f : 1.0f;
  if (!newParent) return false;
  const bool moves = transform().parent() != newParent;
  if (moves) transform().SetParent(newParent, false);
  af::RectTransform& rt = af::RectTransform::Of(gameObject());
  rt.anchorMin = rt.anchorMax = af::Vec2(0.5f, 0.5f);
  rt.anchoredPosition = af::Vec2(0.0f);
  return moves;
}

void UI_WeaponChoose_Item::GlideFrom(af::Vec2 canvasPoint) {
  if (!child) return;
  af::RectTransform* c = child;
  c->anchoredPosition = af::Vec2(0.0f);
  // If the card now sits at (100, 0) and was seen at (300, 50), child starts at (200, 50), is at
  // (100, 25) halfway and ends at zero.
  const af::Vec2 from = canvasPoint - CanvasCentre(gameObject());
  c->anchoredPosition = from;
  StopRoutine(fly_);
  fly_ = StartRoutine(
      af::Animate(0.15f, [c, from](float t) { c->anchoredPosition = from * (1.0f - t); }));
}

// Only the look changes: OnClick does not test active_, so a dimmed card still reaches Click.
void UI_WeaponChoose_Item::UpdateActive(bool active) {
  active_ = active;
  const float a = active ? 1.0f : 0.2f;
  if (_canvasGroup) _canvasGroup->alpha = a;
  if (_BackgroundImage) _BackgroundImage->color.a = a;
}

void UI_WeaponChoose_Item::OnClick() {
  if (auto* choose = UI_WeaponChoose::Instance()) choose->Click(this);
}
