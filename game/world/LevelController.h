#pragma once
// Builds the level's shaft once per scene start (walls, sections, planks at the seams, the rock
// grid with its gold veins, the bottom line, the boss space) and owns every hit-point and damage
// curve of the level.
//
// World units: the shaft spans x -3..3; its top lies 4.4 below this object's y.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"

class LevelInfo;
struct LevelItemData;
struct LevelThemeInfo;
class Rock;
class Plank;
namespace af {
class GameObject;
class SpriteRenderer;
}  // namespace af

class LevelController : public af::Singleton<LevelController> {
 public:
  // Authored references.
  af::MaterialPtr RockMaterial;  // shared by the sections through their copies
  af::MaterialPtr WallLeftMaterial;
  af::MaterialPtr WallRightMaterial;
  af::MaterialPtr BottomLineMaterial;
  af::SpriteRenderer* BottomLineSpriteRenderer = nullptr;
  af::MaterialPtr GoldMaterial;  // template of the level's gold material
  af::GameObject* BottomLine = nullptr;
  af::GameObject* MetersParent = nullptr;
  af::GameObject* PlanksParent = nullptr;
  af::GameObject* RocksParent = nullptr;
  af::GameObject* LevelItemsParent = nullptr;
  std::string RockPrefab = "Rock";
  std::string RockGoldPrefab = "RockGold";

  float bossSpaceHeight = 7.0f;  // empty space at the bottom, scene units
  float hp_multiplier = 1.0f;    // hit-point growth from one section to the next
  float border_x_min = -3.0f;
  float border_x_max = 3.0f;
  float border_y_max = 0.0f;  // top of the shaft
  float border_y_min = 0.0f;  // bottom of the shaft (the running bottom while sections are laid)
  float width = 1.0f;         // grid spacing, both = the level's space
  float height = 1.0f;

  // Working state of the grid fill.
  af::Vec2 pos{0.0f};
  Rock* rock = nullptr;
  float goldNoiseX = 0.0f;
  float goldNoiseY = 0.0f;
  float goldNoiseValue = 0.0f;

  const LevelInfo* levelInfo = nullptr;
  const LevelThemeInfo* levelThemeInfo = nullptr;

  // Every rock in placement order. Broken rocks stay as null references; only
  // Rock::InstantKill removes an entry.
  std::vector<af::Ref<Rock>> rocks;
  std::vector<af::Ref<Plank>> plankList;  // the planks that were created
  std::vector<af::Vec3> plankPositions;   // every seam below the first section, top to bottom
  std::vector<float> sectionBottoms;      // y of each section's bottom, top to bottom
  af::MaterialPtr goldMaterial;           // the level's copy of GoldMaterial
  std::vector<af::MaterialPtr> sectionMaterials;  // one copy of RockMaterial per section

  // Builds the level; with `test` it stops before the rock grid.
  void SpawnRocksNew(const LevelInfo* levelInfo, bool test);
  // Destroys the rocks, depth markers, planks and level items.
  void Clear();
  // Authoring: the shaft without rocks and one marker per item of the level record.
  void TestSpawn();
  // Authoring: the markers under LevelItemsParent, in child order, as level-record entries
  // (empty without a level or markers). Writing them into the level's file is the editor's.
  std::vector<LevelItemData> SaveLevelItems() const;

  // Hit points.
  float GetRockHP(int sectionNum) const;
  float GetRockGoldHP(int sectionNum) const;
  float GetChestHP(float posY) const { return DepthHP(posY, 60.0f); }
  float GetSnailHP(float posY) const { return DepthHP(posY, 45.0f); }
  float GetBoarHP(float posY) const { return DepthHP(posY, 150.0f); }
  float GetEnemyEggHP(float posY) const { return DepthHP(posY, 350.0f); }
  float GetEnemySnakeHP(float posY) const { return DepthHP(posY, 80.0f); }
  float GetBigChestHP() const;
  // num = 1 for the first seam from the top.
  float GetPlankHP(int num) const;
  float GetEnemyBossHP() const;

  // Damage; plankNum is the zero-based number of the plank that released the enemy.
  // The level's first-plank value, and more for each deeper plank.
  int GetSnailDamage(int plankNum) const;
  int GetBoarDamage(int plankNum) const;
  static int SnailDamage(int firstPlank, int plankNum) { return 5 * plankNum + firstPlank; }
  static int BoarDamage(int firstPlank, int plankNum) { return 10 * plankNum + firstPlank; }
  int GetBossDamage() const;

  af::TemplateRef GetEnemyBossPrefab() const;
  af::TemplateRef GetEnemySnailPrefab() const;

  // A plank's hit points from the level's first-plank value; num = 1 for the first seam.
  static float PlankHP(float firstPlankHP, int num);
  // Factor on every hit point of the level: the catalog's loop growth once per repeat of the
  // level block (1 on the first pass).
  float HPScale() const;
  // (end / start) ^ (1 / (count - 1)); 1 where that has no meaning (one section, no start).
  static float HpMultiplier(float startHP, float endHP, int levelCount);
  // Index of the section whose band holds y (first bottom below y); -1 above none.
  int SectionOf(float y) const;
  // The depth band of posY used by the depth-based hit points: 0..levelCount-1.
  int DepthSection(float posY) const;

 private:
  float DepthHP(float posY, float factor) const;
  void LaySections();
  void FillRocks();
  static void DestroyChildren(af::GameObject* parent);
};
