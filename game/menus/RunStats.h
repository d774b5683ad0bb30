#pragma once
// The level's statistics for the end screens' stats panel and the run's report: damage per
// weapon and per upgrade, rocks broken, coins and gems earned, cards taken and the battle's
// time. It reads the scene's own counters (the weapon and upgrade tallies, the coin and gem
// counters, the card menu, the level) and only keeps the battle clock itself.
//
// A revive or a continue leaves the scene and opens it again for the same level: the numbers
// so far are carried into the new scene (held by the program, never by the player record), so
// the panel shows the whole level. Any other way into the level scene starts from zero.
#include <map>
#include <string>

#include "engine/core/Singleton.h"
#include "game/content/ItemID.h"

class RunStats : public af::Singleton<RunStats> {
 public:
  struct Numbers {
    std::map<ItemID, float> weaponDamage;   // by the gun that fired the bullets
    std::map<ItemID, float> upgradeDamage;  // by upgrade kind, their ultimates included
    int rocksBroken = 0;
    int coinsEarned = 0;
    int gemsEarned = 0;
    int cardsTaken = 0;
    float battleSeconds = 0.0f;  // game time while the battle ran (pauses do not count)
    void Add(const Numbers& more);
  };

  float battleSeconds = 0.0f;  // this scene's battle
  Numbers carried;             // earlier scenes of this level
  bool resumed = false;        // `carried` came from an earlier scene

  // Takes the numbers a revive or continue carried for this level, if any.
  void Awake() override;
  void Update() override;

  // Earlier scenes of the level and this one, added up.
  Numbers Totals() const;
  // This scene's counters alone.
  Numbers SceneNumbers() const;

  // The level scene is left to go on with the same level (revive, continue): its numbers
  // wait for the scene that comes next.
  static void CarryOver();
  // "m:ss" (minutes go past 59).
  static std::string Clock(float seconds);
};
