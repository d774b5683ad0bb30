/*
 * Maps an upgrade item to the call that starts its ultimate, and shows the flash and caption that
 * several ultimates share.
 */
#include "game/ultimates/UpgradeUltimates.h"

#include "engine/time/Clock.h"
#include "game/feedback/FX_InfoText.h"
#include "game/feedback/FX_Lifesteal.h"
#include "game/ultimates/Ultimate_BulletRain.h"
#include "game/ultimates/Ultimate_Magnet.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/Ultimate_Dagger.h"
#include "game/upgrades/Ultimate_Drill.h"
#include "game/upgrades/Ultimate_Dynamite.h"
#include "game/upgrades/Ultimate_Grenade.h"
#include "game/upgrades/Ultimate_Saw.h"
#include "game/upgrades/UpgradeAxe.h"
#include "game/upgrades/UpgradeHits.h"

// True means that the item has an upgrade ultimate, not that something was launched: the pig
// returns true even when there is no UI_Pigs to create it.
bool FireUpgradeUltimate(ItemID id) {
  switch (id) {
    case ItemID::axe:
      Ultimate_axe::Fire();
      return true;
    case ItemID::dagger:
      Ultimate_Dagger::Fire();
      return true;
    case ItemID::pig:
      if (UI_Pigs* pigs = UI_Pigs::Instance()) pigs->CreateUltimatePig();
      return true;
    case ItemID::granade:
      Ultimate_Grenade::Fire();
      return true;
    case ItemID::dynamite:
      Ultimate_Dynamite::Fire();
      return true;
    case ItemID::saw:
      Ultimate_Saw::Fire();
      return true;
    case ItemID::drill:
      Ultimate_Drill::Fire();
      return true;
    case ItemID::bullet_rain:
      Ultimate_BulletRain::Fire();
      return true;
    case ItemID::magnet:
      Ultimate_Magnet::Fire();
      return true;
    default:
      return false;
  }
}

void AnnounceUltimate(const std::string& caption) {
  // Under the character (above it the captions would rise into the counters), one line lower
  // for each caption of the last second, so ultimates fired together stay readable.
  static double lastAt = -1e9;
  static int stacked = 0;
  const double now = af::Time::time();
  // Each caption is measured against the one before it, so a steady series keeps stacking. A time
  // earlier than lastAt means the clock has started over, and the stack does too.
  stacked = now - lastAt < 1.0 && now >= lastAt ? stacked + 1 : 0;
  lastAt = now;
  const af::Vec3 at = UpgradeHits::CharacterPosition();
  if (FX_Flash* flash = FX_Flash::Instance()) flash->Show(at);
  // Captions in a row sit 1.4, 1.9, 2.4 and 2.9 below the character, and the fifth is back at 1.4,
  // so a long series does not run off downwards.
  const float below = 1.4f + 0.5f * static_cast<float>(stacked % 4);
  UpgradeHits::InfoText(at - af::Vec3(0.0f, below, 0.0f), caption, FX_InfoTextType::ultimate);
}
