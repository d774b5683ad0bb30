#pragma once
// The scripted player (--autoplay): looks at the screen the way a player does (the named
// rectangles of the screen map, the backpack's contents and offers, the targets in view, the
// counters and whether the level has ended) and acts only through synthetic touches, the same
// events a finger makes. Driven once per frame from the app loop's after-frame hook; its own
// random choices come from one seed, so a seeded run repeats exactly.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/autoplay/BackpackPolicy.h"

class GameManager;
class Unit;
struct UiElement;

namespace autoplay {

// One finished level: a victory, a defeat or running out of ammunition.
struct LevelResult {
  int level = 0;
  std::string outcome;  // "victory", "defeat", "no_ammo"
  int attempts = 0;     // this was the level's attempt number
  double gameSeconds = 0.0;
  int rocksBroken = 0;
  int coins = 0;  // earned in the attempt
  int gems = 0;   // gained in the attempt
  int cardsTaken = 0;
  int ultimatesFired = 0;
  double battleSeconds = 0.0;
  float depth = 0.0f;  // how far down the level the character got, 0 (top) to 1 (bottom)
  int coinsHeld = 0;   // as the battle ended
  int gemsHeld = 0;
  int ultimatesHeld = 0;  // ultimates collected in the level by then
  std::map<std::string, float> weaponDamage, upgradeDamage;  // by item id
  struct Packed {
    std::string id;
    int level = 0;
    GridAdress anchor;
  };
  std::vector<Packed> backpack;  // as START was pressed
};

// A finger's gesture as timed pointer events, in portrait pixels.
struct PointerStep {
  int delay = 1;  // frames after the previous step
  af::PointerEventKind kind = af::PointerEventKind::Move;
  af::Vec2 at{0.0f};
  af::Ref<Unit> follow;   // when set and alive, the step goes where this unit is on the screen
  bool followed = false;  // made to follow a unit (which may be gone by now)
};

// The path of a person's drag: down on `from`, a few eased moves, a short settle with tiny
// moves over `to`, up on `to`. Enough move events for a held item to catch up with the finger.
std::vector<PointerStep> DragPath(af::Vec2 from, af::Vec2 to, std::mt19937_64& rng);
// Where the finger lets go so that an item of `width` x `height` cells lands with its anchor
// (top-right cell) on `anchorCell` and its bottom-left cell on `farCell`: the centre of the
// footprint's box, lowered by how far a held item floats above the finger.
af::Vec2 DropPoint(const UiElement& farCell, const UiElement& anchorCell, float liftPixels);
// A point of `target` that no other rectangle of `others` covers, as near its centre as can be.
af::Vec2 GrabPoint(const UiElement& target, const std::vector<UiElement>& others);

class Autoplayer {
 public:
  // Stops acting after `levels` finished levels (0: never). A run that sees no new scene and
  // finishes no level for `stallSeconds` of game time has stalled.
  static constexpr double kStallSeconds = 600.0;
  Autoplayer(af::InputSystem& input, uint64_t seed, int levels,
             double stallSeconds = kStallSeconds);
  ~Autoplayer();

  // Looks at the frame just shown and queues the next touches.
  void AfterFrame();
  bool finished() const { return levels_ > 0 && static_cast<int>(results_.size()) >= levels_; }
  const std::vector<LevelResult>& results() const { return results_; }
  // Stuck: nothing it does changes the screen. It stops acting; `stallLine()` says where.
  bool stalled() const { return !stalledOn_.empty(); }
  std::string stallLine() const;
  // The screen being looked at, as the stall line names it: "battle", "defeat", "menu/loadout"...
  static std::string ScreenName();
  // The report's `autoplay` section: one entry per finished level.
  nlohmann::ordered_json Report() const;

 private:
  // One function per screen.
  void OnNewScene();
  void OnBackpack(const std::vector<UiElement>& ui);
  void OnBattle(const std::vector<UiElement>& ui);
  void OnCardMenu(const std::vector<UiElement>& ui);
  bool OnVictoryScreen(const std::vector<UiElement>& ui);
  bool OnDefeatScreen(const std::vector<UiElement>& ui);
  bool OnNoAmmoScreen(const std::vector<UiElement>& ui);
  void OnLevelEnded(const std::vector<UiElement>& ui);
  // The main menu: announcements closed, a finished chest's rewards taken, the loadout filled,
  // then play.
  // Opens earned chests, buys copies and upgrades items; false when there is nothing to do.
  bool Shop(const std::vector<UiElement>& ui);
  void OnMenu(const std::vector<UiElement>& ui);

  void RecordEnding();
  void WatchForStall();
  void PlayMove(const Move& m, const BackpackView& view, const std::vector<UiElement>& ui);
  bool Tap(const std::vector<UiElement>& ui, const std::string& name);
  void TapAt(af::Vec2 at);
  void Emit(const PointerStep& s);
  // Where the finger goes so that the gun points at `target`; `fresh` starts a new hold.
  af::Vec3 AimFor(af::Vec3 target, bool fresh);

  af::SyntheticInput input_;
  std::mt19937_64 rng_;
  int levels_ = 0;
  std::vector<LevelResult> results_;
  std::deque<PointerStep> steps_;
  std::string spotKey_;
  int shopTries_ = 0;
  int spotTries_ = 0;
  int cooldown_ = 0;  // frames before the next look

  // The level scene being played, and what this attempt has seen.
  af::Ref<GameManager> scene_;
  int sceneFrames_ = 0;
  double sceneStart_ = 0.0;
  int level_ = 0, tryCount_ = 0, gemsAtStart_ = 0;
  bool recorded_ = false, firstTouch_ = false, revived_ = false;
  int rerolls_ = 0, moves_ = 0, failures_ = 0;
  std::string lastLook_;
  int nextHold_ = 0;
  float aimLead_ = 0.0f;  // radians the finger leads the target by
  bool holdingRock_ = false;
  std::vector<LevelResult::Packed> packed_;
  int menuFrames_ = 0;                     // frames since the menu (or a loading screen) came up
  int coinsHeld_ = 0, ultimatesHeld_ = 0;  // last seen while the battle ran

  double stallSeconds_ = kStallSeconds;
  int scenesSeen_ = 0;
  std::string stallKey_, stalledOn_;
  std::vector<std::string> stallScreens_;  // seen since the last progress
  double stallSince_ = 0.0;
};

}  // namespace autoplay
