#pragma once
// The level's experience: stars that burst from a source, hang, then fly to the experience bar,
// where their experience is credited. Every filled bar is one level-up and one queued card offer.
// Experience, the level-ups and the pending offers live in the player record, so a resumed
// level keeps them.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace af {
class Image;
class Text;
class Transform;
}  // namespace af

class ExpManager : public af::Singleton<ExpManager> {
 public:
  af::Transform* Point = nullptr;  // where the stars fly to, on the bar
  std::string ExpStarPrefab = "ExpStar";
  af::Image* ExpImage = nullptr;      // the bar's fill
  af::Text* LevelText = nullptr;      // the next level, beside the bar
  af::Transform* StarIcon = nullptr;  // the bar's star, which jumps at every arrival
  bool inited = false;

  // For the run's report: credited in this scene, and level-ups gained in it.
  float expGained = 0.0f;
  int levelUps = 0;

  // Credits the stars that were in flight when the level was left, then levels up for what
  // is already earned and opens the pending offers.
  void Init();
  // 100 for the first level-up of a level, 70 more for each after it.
  static int RequiredExp();
  void AddExpAir(float amount);
  void AddExp(float amount);
  void LevelUp();
  void UpdateContent();
  // The developer key: exactly one level-up's worth.
  void AddRequiredExp();
  // Five stars share an enemy's experience, ten an egg's.
  void SpawnExpFromEnemy(af::Vec3 position, float amount);
  void SpawnExpFromEgg(af::Vec3 position, float amount);

 private:
  af::Routine Punch();
  void SpawnStars(af::Vec3 position, int count, float amount);
  void LevelUpLoop();
};
