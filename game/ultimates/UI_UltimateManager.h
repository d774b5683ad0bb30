#pragma once
// The ultimate panel of the battle screen: one button per ultimate the level has collected
// (kept in the player record, so a resumed level keeps charges and cooldowns), the buffs the
// buttons fire and the flags the slots, bullets and the character read while a buff runs.
#include <vector>

#include "engine/render/Material.h"
#include "game/combat/UltimateBuffs.h"
#include "game/content/ItemID.h"

namespace af {
class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace af
class UI_Ultimate;

class UI_UltimateManager : public UltimateBuffs {
 public:
  // The panel is the scene's one UltimateBuffs.
  static UI_UltimateManager* Instance() {
    return dynamic_cast<UI_UltimateManager*>(UltimateBuffs::Instance());
  }
  // A miss names UltimateBuffs, the panel's base.
  static UI_UltimateManager& Required() {
    return dynamic_cast<UI_UltimateManager&>(UltimateBuffs::Required());
  }

  static constexpr float kRechargeSeconds = 40.0f;
  static constexpr float kBuffSeconds = 6.0f;
  static constexpr float kShieldSeconds = 9.0f;
  static constexpr int kLifestealPulses = 24;
  static constexpr float kLifestealPulseSeconds = 0.25f;
  static constexpr float kLifestealHeal = 10.0f;
  static constexpr float kPanelSlideSeconds = 0.15f;
  static constexpr float kIdleAlpha = 0.63f;
  // Over the whole battle screen while the battle runs; `idleSortingOrder` otherwise.
  static constexpr int kBattleSortingOrder = 999;

  af::RectTransform* rectTransform = nullptr;
  af::CanvasGroup* _CG = nullptr;
  af::Canvas* _Canvas = nullptr;
  af::MaterialPtr UI_Ultimate_Material;  // "_ShineLocation" sweeps 0..1 every 2 s
  af::Transform* _ContentTransform = nullptr;
  // The panel slides from hiddenY to shownY (anchored y) when the battle starts.
  float hiddenY = 88.4f;
  float shownY = 406.8f;
  int idleSortingOrder = 10;
  float contentWidth = 1000.0f;  // the row shrinks to fit when more buttons than this hold
  std::vector<UI_Ultimate*> uI_Ultimates;

  void Init();
  void StartBattle();
  void BattleEnd();
  // An item reached `level` (zero-based): level 3 adds a one-charge ultimate, level 4 its
  // second charge. True when a charge was added.
  bool AddUltimate(ItemID itemID, int level);
  void UpdateUltimateButtons();
  // Fires the button's ultimate; false when refused (unknown button, level over, the same
  // buff still running).
  bool UseUltimate(UI_Ultimate* button);
  UI_Ultimate* ButtonFor(ItemID itemID) const;

 private:
  af::Routine Shine();
  af::Routine Slide();
  void FitRow();
  af::Routine ClipUltimate();
  af::Routine DamageUltimate();
  af::Routine LifestealUltimate();
  af::Routine ShieldUltimate();
  af::Routine DoubleShotUltimate();
  af::Routine ExtraShootingTimeUltimate();
};
