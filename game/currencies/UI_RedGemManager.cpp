/*
 * Keeps the label in step with the red-gem balance in the PDM data, and reveals the counter by
 * making its canvas group opaque. Without a label, the balance still changes.
 */
#include "game/currencies/UI_RedGemManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/common/Tools.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void UI_RedGemManager::UpdateGems() {
  if (gemCountText)
    gemCountText->text = Tools::Format(static_cast<float>(DataManager<PDM>::Data().redGems));
}

void UI_RedGemManager::AddGems(int amount) {
  DataManager<PDM>::Data().redGems += amount;
  UpdateGems();
}

void UI_RedGemManager::Show() {
  if (_canvasGroup) _canvasGroup->alpha = 1.0f;
}
