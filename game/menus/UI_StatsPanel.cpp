/*
 * Builds the damage chart and lays the panel out around it. Bars turns the run's numbers into a
 * sorted, scaled list, with the weapons ahead of the upgrades; Refresh derives the row height and
 * the panel height from the length of that list, then places everything from the top down. Update
 * repeats the whole Refresh while the panel is shown, so each pass must also undo what an earlier
 * one set, such as rows no longer used.
 */
#include "game/menus/UI_StatsPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Tools.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/menus/UI_Tween.h"

namespace {

// Appends one group's bars to `out`, leaving out items without damage. Their fill stays 0 here,
// because the scale needs the largest damage of both groups.
void Collect(const std::map<ItemID, float>& damage, bool weapon, size_t most,
             std::vector<UI_StatsPanel::Bar>& out) {
  std::vector<UI_StatsPanel::Bar> group;
  for (const auto& [id, amount] : damage)
    if (amount > 0.0f) group.push_back({id, weapon, amount, 0.0f});
  // Largest first; equal ones in item order (the map's), so the chart does not flicker.
  std::stable_sort(group.begin(), group.end(),
                   [](const auto& a, const auto& b) { return a.damage > b.damage; });
  // Cut after sorting, so that the smallest bars are the ones dropped.
  if (group.size() > most) group.resize(most);
  out.insert(out.end(), group.begin(), group.end());
}

// A null bar hides the row. Otherwise the item is looked up in the catalog, and one that isn't
// found leaves the row with its bar and number but no icon.
void ShowRow(const UI_StatsPanel::Row& row, const UI_StatsPanel::Bar* bar) {
  row.rt->gameObject().SetActive(bar != nullptr);
  if (!bar) return;
  const PM* pm = PM::Instance();
  const ItemData* item = pm && pm->Data ? pm->Data->GetItemData(bar->id) : nullptr;
  if (row.icon) {
    row.icon->sprite = item ? ContentSprite(item->iconSmallSprites, 0) : nullptr;
    // Set both ways, so a row that had no sprite gets its icon back when another item takes it
    // over.
    row.icon->color.a = row.icon->sprite ? 1.0f : 0.0f;
  }
  if (row.fill) row.fill->fillAmount = bar->fill;
  if (row.value) row.value->text = UI_StatsPanel::Amount(bar->damage);
}

// A row `s` times its full height: the icon and the number shrink, the bar grows into the room.
void SizeRow(const UI_StatsPanel::Row& row, float height, float s) {
  row.rt->sizeDelta.y = height;
  // Positions count from the row's middle. With a width of 800 and an icon of 80 at full scale,
  // the left edge is -400, the icon's centre -360 and the bar starts at -304.
  const float left = -row.rt->sizeDelta.x * 0.5f;
  const float icon = row.iconSize * s;
  if (af::RectTransform* r = row.icon ? &row.icon->rectTransform() : nullptr) {
    r->sizeDelta = {icon, icon};
    r->anchoredPosition.x = left + icon * 0.5f;
  }
  if (row.bar) {
    // The right end stays fixed, so the bar gains the width the icon gives up: an icon shrinking
    // from 80 to 64 makes it 16 longer.
    const float barLeft = left + icon + 16.0f;
    row.bar->sizeDelta = {row.barRight - barLeft, row.barHeight * s};
    row.bar->anchoredPosition.x = (barLeft + row.barRight) * 0.5f;
    if (row.fill) row.fill->rectTransform().sizeDelta = row.bar->sizeDelta;
  }
  // The number shrinks less than the rest: it is what is read.
  if (row.value) row.value->fontSize = row.fontSize * std::max(s, 0.8f);
}

}  // namespace

std::string UI_StatsPanel::Amount(float damage) {
  // Seven characters at most, so the number keeps to its column.
  return damage < 999999.5f ? Tools::FormatN0(damage) : Tools::Format(damage);
}

std::vector<UI_StatsPanel::Bar> UI_StatsPanel::Bars(const RunStats::Numbers& n, size_t weapons,
                                                    size_t upgrades) {
  std::vector<Bar> out;
  Collect(n.weaponDamage, true, weapons, out);
  Collect(n.upgradeDamage, false, upgrades, out);
  float largest = 0.0f;
  // One scale for both groups: with a weapon at 400 and an upgrade at 100, the fills are 1 and
  // 0.25.
  for (const Bar& b : out) largest = std::max(largest, b.damage);
  for (Bar& b : out) b.fill = largest > 0.0f ? b.damage / largest : 0.0f;
  return out;
}

void UI_StatsPanel::Show() {
  shown = true;
  // Filled before it is shown, so the panel doesn't appear with the numbers of an earlier showing.
  Refresh();
  ui_tween::SetShown(canvasGroup, true);
}

void UI_StatsPanel::Hide() {
  shown = false;
  ui_tween::SetShown(canvasGroup, false);
}

void UI_StatsPanel::Update() {
  if (shown) Refresh();
}

void UI_StatsPanel::Refresh() {
  const RunStats* stats = RunStats::Instance();
  numbers = stats ? stats->Totals() : RunStats::Numbers{};
  // The number of built rows is the limit for each group, so every bar has a row to go to.
  bars = Bars(numbers, weaponRows.size(), upgradeRows.size());
  size_t nWeapons = 0;
  for (const Bar& b : bars) nWeapons += b.weapon ? 1 : 0;
  const size_t nUpgrades = bars.size() - nWeapons;

  // Heights first: the rows shrink before the panel grows past its limit. The frame's art
  // stretches, its borders with it, so what goes inside is a share of its height.
  const int headers = (nWeapons > 0 ? 1 : 0) + (nUpgrades > 0 ? 1 : 0);
  const float inside = 1.0f - kFrameTopShare - kFrameBottomShare;
  // At least one header's height is counted, because the "nothing" line takes that room when there
  // are no bars.
  const float fixed = titleHeight + headerHeight * static_cast<float>(std::max(headers, 1)) +
                      totalsHeight + bottomMargin;
  const float rows = static_cast<float>(bars.size());
  float row = rowHeight;
  // With the default heights and both headers, the fixed part is 820. If the inside share were
  // 0.9, 1602 would be usable, so ten rows would shrink from 100 to 78.2. Fourteen would need 55.9
  // but stop at 64, and the panel would then grow past maxHeight.
  if (!bars.empty() && (fixed + row * rows) / inside > maxHeight)
    row = std::max(minRowHeight, (maxHeight * inside - fixed) / rows);
  rowScale = row / rowHeight;
  const float height = (fixed + row * rows) / inside;
  if (frame) frame->sizeDelta.y = height;
  // From here y counts from the frame's middle, with up positive, so the layout starts at half the
  // height and goes down.
  const float top = height * 0.5f;
  if (closeButton) closeButton->anchoredPosition.y = top - closeButton->sizeDelta.y * 0.3f;
  float y = top - height * kFrameTopShare;
  if (title) title->anchoredPosition.y = y - titleHeight * 0.5f;
  y -= titleHeight;

  // Down the chart: a header, its rows, the next header.
  auto place = [&y](af::RectTransform* rt, float h, bool on) {
    if (!rt) return;
    rt->gameObject().SetActive(on);
    if (!on) return;
    rt->anchoredPosition.y = y - h * 0.5f;
    y -= h;
  };
  auto group = [&](af::RectTransform* header, const std::vector<Row>& rows, bool weapon,
                   size_t count) {
    place(header, headerHeight, count > 0);
    size_t used = 0;
    for (const Bar& b : bars) {
      // Both groups share one list, so each pass skips the other group's bars; the order within
      // the group is kept.
      if (b.weapon != weapon || used >= rows.size()) continue;
      const Row& r = rows[used++];
      ShowRow(r, &b);
      SizeRow(r, row, rowScale);
      place(r.rt, row, true);
    }
    // Rows left over are hidden, as an earlier refresh may have filled them.
    for (; used < rows.size(); ++used) ShowRow(rows[used], nullptr);
  };
  place(nothingText, headerHeight, bars.empty());
  group(weaponsHeader, weaponRows, true, nWeapons);
  group(upgradesHeader, upgradeRows, false, nUpgrades);
  place(totals, totalsHeight, true);

  if (rocksText) rocksText->text = Tools::FormatN0(numbers.rocksBroken);
  if (coinsText) coinsText->text = Tools::FormatN0(numbers.coinsEarned);
  if (gemsText) gemsText->text = Tools::FormatN0(numbers.gemsEarned);
  if (cardsText) cardsText->text = Tools::FormatN0(numbers.cardsTaken);
  if (timeText) timeText->text = RunStats::Clock(numbers.battleSeconds);
}
