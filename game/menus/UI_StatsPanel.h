#pragma once
// The level's statistics over an end screen, opened by its "stats" button: a horizontal bar
// for every weapon and every upgrade that dealt damage (weapons first, each group largest
// first, every bar scaled to the largest of both), then rocks broken, coins and gems earned,
// cards taken and the battle's time. The panel grows to what it holds; its close button
// ("stats/close") goes back to the screen under it. While shown it follows the numbers (gold
// still landing after the end counts).
#include <vector>

#include "engine/core/Singleton.h"
#include "game/content/ItemID.h"
#include "game/menus/RunStats.h"

namespace af {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace af

class UI_StatsPanel : public af::Singleton<UI_StatsPanel> {
 public:
  // One bar of the chart.
  struct Bar {
    ItemID id = ItemID::none;
    bool weapon = false;
    float damage = 0.0f;
    float fill = 0.0f;  // damage over the largest damage of both groups
  };
  // A chart row as built: the item's icon, the bar's fill and the number.
  struct Row {
    af::RectTransform* rt = nullptr;
    af::Image* icon = nullptr;
    af::Image* fill = nullptr;
    af::Text* value = nullptr;
  };

  // Authored references.
  af::CanvasGroup* canvasGroup = nullptr;
  af::RectTransform* frame = nullptr;  // the panel's back, sized to what it holds
  af::RectTransform* title = nullptr;
  af::RectTransform* closeButton = nullptr;
  af::RectTransform* weaponsHeader = nullptr;
  af::RectTransform* upgradesHeader = nullptr;
  af::RectTransform* nothingText = nullptr;  // instead of the chart when nothing dealt damage
  af::RectTransform* totals = nullptr;       // the five counts under the chart
  std::vector<Row> weaponRows;
  std::vector<Row> upgradeRows;
  af::Text* rocksText = nullptr;
  af::Text* coinsText = nullptr;
  af::Text* gemsText = nullptr;
  af::Text* cardsText = nullptr;
  af::Text* timeText = nullptr;

  // Layout, canvas units from the top of the frame down.
  float titleHeight = 170.0f;
  float headerHeight = 70.0f;
  float rowHeight = 100.0f;    // a row at full size
  float minRowHeight = 64.0f;  // rows shrink to this before the panel outgrows maxHeight
  float totalsHeight = 460.0f;
  float bottomMargin = 50.0f;
  float maxHeight = 1780.0f;

  bool shown = false;
  RunStats::Numbers numbers;  // what the panel shows now
  std::vector<Bar> bars;      // top to bottom
  float rowScale = 1.0f;      // of the rows, below 1 when many bars had to fit

  void Show();
  void Hide();
  void Update() override;

  // The chart for these numbers: at most `weapons` and `upgrades` bars, the smallest left out.
  static std::vector<Bar> Bars(const RunStats::Numbers& n, size_t weapons, size_t upgrades);

 private:
  void Refresh();
};
