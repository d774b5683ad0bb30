#pragma once
// One ultimate button: its item's icon, the charges ready (shown from two charges up) and three
// fills: the effect still running, the recharge while no charge is ready, and the recharge of
// the second charge while one is ready. Its countdowns run in game time, and only once the
// slots have started shooting and while the level runs.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/content/ItemID.h"

namespace af {
class CanvasGroup;
class Image;
class Text;
}  // namespace af
namespace DataManagement {
struct UltimateData;
}

class UI_Ultimate : public af::Component {
 public:
  static constexpr af::Color kGrey{0.702f, 0.702f, 0.702f, 1.0f};

  af::CanvasGroup* _TextCG = nullptr;
  af::Text* _CountText = nullptr;
  af::Image* _IconImage = nullptr;
  af::MaterialPtr _BackgroundMaterial;  // the shining look while a charge is ready
  af::Image* _BackgroundImage = nullptr;
  af::Image* _BackgroundActiveCooldownImage = nullptr;
  af::Image* _BackgroundNotActiveCooldownImage = nullptr;
  af::Image* _BackgroundNotActiveCooldown2Image = nullptr;
  af::Image* _ShineImage = nullptr;  // drawn from the material's "_ShineLocation"

  ItemID itemID = ItemID::none;  // which record of the level's ultimates this button shows
  float activeMaxCooldown = 6.0f;
  float activeCooldown = 0.0f;

  // The record in the player's level state (looked up each time: the list grows).
  DataManagement::UltimateData* ultimateData() const;
  // Seconds an item's effect shows on its button.
  static float EffectSeconds(ItemID id);

  void SetInfo();
  void UpdateInfo();
  void Click();

  // Which of the four looks the button shows, for tests and the report.
  enum class Look { effect, ready, readySecondCharging, empty };
  Look look() const { return look_; }

  void Update() override;

 private:
  static bool CountdownsRun();
  void SetCountText();
  void ShowReady(bool shining);
  void ShowEmpty();
  void ShowEffect();
  af::Routine EffectCountdown();
  // The record's cooldown runs down in game time, shown on `fill`; ends at 0 or with the record.
  af::Routine DrainCooldown(af::Image* fill);
  af::Routine RechargeCountdown();
  af::Routine SecondChargeCountdown();
  Look look_ = Look::empty;
};
