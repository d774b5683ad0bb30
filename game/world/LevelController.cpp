/*
 * Lays out a level's shaft from its record and works out hit points and damage for what lives in
 * it. SpawnRocksNew removes the old level, picks the theme and prepares the materials; LaySections
 * then moves border_y_min down section by section, and FillRocks places the grid between the final
 * borders. That order matters, because FillRocks reads the borders, section bottoms and section
 * materials that LaySections leaves behind. The depth-based getters use the same borders and
 * hp_multiplier, so they need a laid level too. Hit-point getters include HPScale, damage getters
 * do not.
 */
#include "game/world/LevelController.h"
#include "game/persistence/CurrentLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Noise.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/LevelInfo.h"
#include "game/content/LevelThemeInfo.h"
#include "game/content/PM.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/LevelItem.h"
#include "game/world/Plank.h"
#include "game/world/Rock.h"
#include "game/world/RockGold.h"
#include "game/world/RockMeshPool.h"

namespace {

DataManagement::PDM& Record() {
  return DataManagement::DataManager<DataManagement::PDM>::Data();
}

const PM_Info* Catalog() {
  PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}

// Instantiating a missing template logs; this keeps generation going with what exists.
af::GameObject* Create(std::string_view name, af::GameObject* parent, const af::Vec3& at) {
  return af::Instantiate(name, parent ? &parent->transform() : nullptr, at);
}

// The theme's rock texture, rasterised once per path; null without one.
af::TexturePtr RockTextureFor(const LevelThemeInfo& theme) {
  if (theme.RockTexture.empty()) return nullptr;
  af::TexturePtr texture = af::Art::LoadSvg(theme.RockTexture.In(af::Paths::AssetsPath()));
  if (texture) texture->wrapMode = af::WrapMode::Repeat;  // the texture is laid over the shaft
  return texture;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hit points and damage

float LevelController::HpMultiplier(float startHP, float endHP, int levelCount) {
  // One section has no growth, and a level without start hit points has no ratio: both would
  // give an infinite or undefined factor that turns every hit point into NaN.
  if (levelCount < 2 || !(startHP > 0.0f)) return 1.0f;
  // There are levelCount - 1 steps from the first section to the last, hence the root: 10 to 160
  // over 5 sections gives 16^(1/4) = 2, so the sections start at 10, 20, 40, 80 and 160.
  return std::pow(endHP / startHP, 1.0f / static_cast<float>(levelCount - 1));
}

float LevelController::HPScale() const {
  const PM_Info* c = Catalog();
  if (!c) return 1.0f;
  const int pass = PM_Info::LoopPass(Record().level, static_cast<int>(c->levelInfos().size()),
                                     c->levelInfoLoop_Start());
  // Growth compounds per pass: a loop growth of 1.5 on pass 2 gives 2.25.
  return pass > 0 ? std::pow(c->loopHPGrowth(), static_cast<float>(pass)) : 1.0f;
}

// With start_hp 10, hp_multiplier 2 and no loop growth, section 3 gives 8 * 10 * 10 = 800. Without
// a level the result is 0.
float LevelController::GetRockHP(int sectionNum) const {
  const float start = levelInfo ? levelInfo->start_hp : 0.0f;
  return std::pow(hp_multiplier, static_cast<float>(sectionNum)) * start * 10.0f * HPScale();
}

float LevelController::GetRockGoldHP(int sectionNum) const {
  return GetRockHP(sectionNum) * 3.0f;
}

// Splits the whole shaft, boss space included, into equal bands, so it can differ from SectionOf,
// which uses the real section bottoms. With the top at 0, four sections of 10 and a boss space of
// 7, y = -9.5 gives 9.5 / 47 * 5 = 1.01, band 1, while SectionOf gives 0. The clamp keeps
// positions outside the shaft in the first or last band.
int LevelController::DepthSection(float posY) const {
  const int count = levelInfo ? levelInfo->levelCount : 1;
  const float span = border_y_min - border_y_max;
  if (span == 0.0f || count < 1) return 0;
  const int s = static_cast<int>((posY - border_y_max) / span * static_cast<float>(count));
  return std::clamp(s, 0, count - 1);
}

float LevelController::DepthHP(float posY, float factor) const {
  const float start = levelInfo ? levelInfo->start_hp : 0.0f;
  return start * std::pow(hp_multiplier, static_cast<float>(DepthSection(posY))) * 10.0f * factor *
         HPScale();
}

float LevelController::GetBigChestHP() const {
  if (!levelInfo) return 0.0f;
  return levelInfo->bigChest_HP_multiplier * 1500.0f * levelInfo->end_hp * HPScale();
}

// Each deeper seam adds half of the first plank's value: 100, 150, 200 for num 1, 2, 3.
float LevelController::PlankHP(float firstPlankHP, int num) {
  return firstPlankHP * (static_cast<float>(num - 1) * 0.5f + 1.0f);
}

float LevelController::GetPlankHP(int num) const {
  return levelInfo ? PlankHP(levelInfo->plank_hp, num) * HPScale() : 0.0f;
}

float LevelController::GetEnemyBossHP() const {
  return levelInfo ? levelInfo->boss_hp * HPScale() : 0.0f;
}

int LevelController::GetSnailDamage(int plankNum) const {
  return levelInfo ? SnailDamage(levelInfo->snail_damage, plankNum) : 0;
}

int LevelController::GetBoarDamage(int plankNum) const {
  return levelInfo ? BoarDamage(levelInfo->boar_damage, plankNum) : 0;
}

int LevelController::GetBossDamage() const {
  return levelInfo ? levelInfo->boss_damage : 0;
}

af::TemplateRef LevelController::GetEnemyBossPrefab() const {
  if (!levelThemeInfo || levelThemeInfo->enemyBossPrefabs.empty()) return {};
  const auto& list = levelThemeInfo->enemyBossPrefabs;
  const int n = static_cast<int>(list.size());
  // The double modulo keeps the index in range even for a negative level: -1 with 3 prefabs gives
  // 2.
  return list[((Record().level % n) + n) % n];
}

af::TemplateRef LevelController::GetEnemySnailPrefab() const {
  return levelThemeInfo ? levelThemeInfo->enemySnailPrefab : af::TemplateRef{};
}

// The comparison is strict, so a y exactly on a seam belongs to the section below it. A y above
// the shaft's top still gives 0; -1 means at or below the last bottom.
int LevelController::SectionOf(float y) const {
  for (size_t i = 0; i < sectionBottoms.size(); ++i)
    if (y > sectionBottoms[i]) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Generation

void LevelController::DestroyChildren(af::GameObject* parent) {
  if (!parent) return;
  const auto& children = parent->children();
  // Runs from the back so that removing a child does not shift the ones still to be visited.
  for (size_t i = children.size(); i-- > 0;) af::DestroyImmediate(children[i]);
}

// Rocks are destroyed through their references, and those already gone are skipped. The section
// lists and plankList are left alone; SpawnRocksNew resets them later.
void LevelController::Clear() {
  for (auto& r : rocks)
    if (Rock* alive = r.get()) af::DestroyImmediate(&alive->gameObject());
  DestroyChildren(MetersParent);
  DestroyChildren(PlanksParent);
  DestroyChildren(LevelItemsParent);
  rocks.clear();
}

void LevelController::TestSpawn() {
  const LevelInfo* info = levelInfo;
  Clear();
  // Must come before the markers are created, because SpawnRocksNew calls Clear, which empties
  // LevelItemsParent.
  SpawnRocksNew(info, true);
  const PM_Info* catalog = Catalog();
  if (!info || !catalog || !LevelItemsParent) return;
  for (const LevelItemData& item : info->levelItemDatas) {
    af::GameObject* go = af::Instantiate(catalog->LevelItemPrefab().name,
                                         &LevelItemsParent->transform(), item.position);
    if (LevelItem* marker = go ? go->GetComponent<LevelItem>() : nullptr) marker->Init(item);
  }
}

std::vector<LevelItemData> LevelController::SaveLevelItems() const {
  std::vector<LevelItemData> out;
  if (!levelInfo || !LevelItemsParent) return out;
  for (const af::GameObject* child : LevelItemsParent->children())
    if (const LevelItem* marker = child->GetComponent<LevelItem>())
      out.push_back({child->transform().position(), marker->_levelItemType, marker->snakeBodyCount,
                     marker->pickableRewardType});
  return out;
}

void LevelController::SpawnRocksNew(const LevelInfo* info, bool test) {
  Clear();
  levelInfo = info;
  if (!levelInfo) return;

  const PM_Info* catalog = Catalog();
  levelThemeInfo = catalog ? CurrentLevelTheme(*catalog) : nullptr;
  // An empty colour list has to stop here, since the section index is later taken modulo its size.
  // By now the old level is already gone and levelInfo points to the new one.
  if (!levelThemeInfo || levelThemeInfo->ColorList.empty()) {
    af::log::Error("LevelController: the level's theme has no section colours");
    return;
  }
  for (const af::MaterialPtr& m : {WallLeftMaterial, WallRightMaterial, BottomLineMaterial})
    if (m) m->SetColor("_BaseColor", levelThemeInfo->WallsColor);
  if (BottomLineSpriteRenderer) BottomLineSpriteRenderer->color = levelThemeInfo->WallsColor;

  // Set before the grid is filled, because GetRockHP raises it to the section number.
  hp_multiplier = HpMultiplier(levelInfo->start_hp, levelInfo->end_hp, levelInfo->levelCount);

  rocks.clear();
  if (RockMeshPool* pool = RockMeshPool::Instance()) pool->Init();
  DestroyChildren(RocksParent);

  border_x_min = -3.0f;
  border_x_max = 3.0f;
  // Both borders start at the top, and LaySections then lowers only border_y_min.
  border_y_max = border_y_min = transform().position().y - 4.4f;

  // A copy, so the theme's colour does not change the authored GoldMaterial.
  goldMaterial = std::make_shared<af::Material>(GoldMaterial ? *GoldMaterial : af::Material());
  goldMaterial->SetColor("_Color", levelThemeInfo->GoldColor);
  // RockMaterial itself is changed, and before LaySections, so that each section's copy carries
  // the texture and tiling.
  if (RockMaterial) {
    RockMaterial->SetTexture("_Texture", RockTextureFor(*levelThemeInfo));
    const float tile = levelThemeInfo->RockTextureTile;
    RockMaterial->SetVector("_tiling", af::Vec4(tile, tile, 0.0f, 0.0f));
  }

  DestroyChildren(MetersParent);
  DestroyChildren(PlanksParent);
  plankList.clear();
  plankPositions.clear();
  sectionBottoms.clear();
  sectionMaterials.clear();
  LaySections();

  if (BottomLine) BottomLine->transform().SetPosition(af::Vec3(0.0f, border_y_min, 0.0f));
  width = height = levelInfo->space;
  if (test) return;
  FillRocks();
}

void LevelController::LaySections() {
  auto& planksHP = Record().planksHP;
  const PM_Info* catalog = Catalog();
  const std::string plankTemplate = catalog ? catalog->plankPrefab().name : std::string();
  const auto& colors = levelThemeInfo->ColorList;
  const int count = levelInfo->levelCount;

  // With the top at -4.4, 5 sections, a levelDepth of 10 and a boss space of 7, the seams lie at
  // -14.4, -24.4, -34.4 and -44.4 and the shaft ends at -51.4.
  for (int num = 0; num < count; ++num) {
    const float y = border_y_min;
    if (num >= 1) {
      // planksHP belongs to the player record and seam num uses entry num - 1. As num rises by one
      // per pass, a single push is enough to make that index valid. An entry of 0 or less means no
      // plank is created.
      if (static_cast<int>(planksHP.size()) < num) planksHP.push_back(1.0f);
      const af::Vec3 seam(0.0f, y, 0.0f);
      if (planksHP[num - 1] > 0.0f) {
        af::GameObject* go = Create(plankTemplate, PlanksParent, seam);
        if (Plank* plank = go ? go->GetComponent<Plank>() : nullptr) {
          plank->Init(GetPlankHP(num), planksHP[num - 1], num - 1);
          plankList.emplace_back(plank);
        }
      }
      // Recorded even when no plank was created, so the list has one entry per seam.
      plankPositions.push_back(seam);
    }
    auto material =
        std::make_shared<af::Material>(RockMaterial ? *RockMaterial : af::Material("Rock"));
    material->SetColor("_Color", colors[num % colors.size()]);
    sectionMaterials.push_back(std::move(material));

    // The last section is as deep as the boss space, whatever levelDepth is.
    border_y_min -= (num == count - 1) ? bossSpaceHeight : levelInfo->levelDepth;
    sectionBottoms.push_back(border_y_min);
  }
}

void LevelController::FillRocks() {
  const auto& colors = levelThemeInfo->ColorList;
  const float seed = static_cast<float>(levelInfo->goldSeed);
  const float span = std::fabs(border_y_max - border_y_min);
  const float scale = levelInfo->scale;
  const af::Vec3 goldScale(scale * 1.2f);
  const af::Vec3 rockScale(scale);
  // A step of 0 would never end the loops below; the negated test also catches NaN.
  if (!(width > 0.0f) || !(height > 0.0f)) {
    af::log::Error("LevelController: the level's space must be above 0");
    return;
  }

  for (float x = border_x_min; x <= border_x_max; x += width) {
    // Starts just above the boss space, so the last section gets no rocks. The extra 0.1 keeps the
    // first row clear of the seam, where SectionOf would pick the section below: a bottom of -51.4
    // gives a first y of -44.3, in section 3 of 0..4.
    for (float y = border_y_min + bossSpaceHeight + 0.1f; y <= border_y_max; y += height) {
      pos = af::Vec2(x, y);
      const int section = SectionOf(y);
      if (section < 0) continue;
      // t runs from 0 at the bottom to 1 at the top. It raises the gold threshold from 0.66 to
      // 0.73, so gold needs a higher noise value near the top, and the sampling factor from 0.6 to
      // 1.
      const float t = span > 0.0f ? std::clamp((y - border_y_min) / span, 0.0f, 1.0f) : 0.0f;
      const float f = 0.6f + 0.39999998f * t;
      goldNoiseX = (x + seed) * f;
      goldNoiseY = (y + seed) * f;
      goldNoiseValue = af::PerlinNoise(goldNoiseX, goldNoiseY);
      const bool gold = goldNoiseValue > 0.66f + 0.06999999f * t;

      af::GameObject* go =
          Create(gold ? RockGoldPrefab : RockPrefab, RocksParent, af::Vec3(x, y, 0.0f));
      rock = go ? go->GetComponent<Rock>() : nullptr;
      if (!rock) continue;
      if (gold) {
        if (auto* rg = dynamic_cast<RockGold*>(rock)) rg->cost = levelInfo->goldCost;
        rock->MaxHP = GetRockGoldHP(section);
        rock->material = goldMaterial;
        go->transform().localScale = goldScale;
      } else {
        const af::Color& c = colors[section % colors.size()];
        const float k = levelThemeInfo->fx_rock_color_multiplier;
        rock->particleColor = af::Color{c.r * k, c.g * k, c.b * k, 1.0f};
        rock->MaxHP = GetRockHP(section);
        rock->material = sectionMaterials[section];
        go->transform().localScale = rockScale;
      }
      // Placement order is column by column from the left, each column from the bottom up.
      rocks.emplace_back(rock);
    }
  }
  rock = nullptr;
}
