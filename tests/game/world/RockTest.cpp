// Rocks: the flash through the property block, the break into the pool, gold rocks' flight,
// and the chunks that switch the shaft on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_ResourceManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/ExpManager.h"
#include "game/scenes/LevelFlow.h"
#include "game/world/LevelController.h"
#include "game/world/Rock.h"
#include "game/world/RockChunk.h"
#include "game/world/RockChunkManager.h"
#include "game/world/RockGold.h"
#include "game/world/RockMeshController.h"
#include "game/world/RockMeshPool.h"
#include "game/world/SceneBackground.h"
#include "game/world/WallController.h"
#include "tests/game/world/WorldFixture.h"

namespace {

// Returns a reference, so each call reads the current balance. Tests copy a number before the
// event and compare the difference afterwards.
DataManagement::PDM& Record() {
  return DataManagement::DataManager<DataManagement::PDM>::Data();
}

class RockTest : public af::test::WorldFixture {
 protected:
  // Places a rock under RocksParent and lists it in the level by hand, without generating a shaft.
  // The rock takes its mesh only in the next Step, so tests set fields such as cost or oreType
  // before stepping. The default of 100 hit points survives the hits of 1 used for flashes and
  // breaks under the hits of 1000. Callers cast the result to RockGold, so the template name has
  // to be the one carrying that class.
  Rock* MakeRock(const char* templateName, af::Vec3 at, float hp = 100.0f) {
    af::GameObject* go = af::Instantiate(templateName, &world.level->RocksParent->transform(), at);
    Rock* rock = go->GetComponent<Rock>();
    rock->MaxHP = hp;
    rock->material = world.level->RockMaterial;
    world.level->rocks.emplace_back(rock);
    return rock;
  }
};

TEST_F(RockTest, ASecondHitWithinTheFlashRestartsItFromFullGlow) {
  Rock* rock = MakeRock("Rock", {0, -5, 0});
  Step();  // starts: takes its mesh
  RockMeshController* mesh = rock->_rockMeshController;
  ASSERT_NE(mesh, nullptr);
  EXPECT_FLOAT_EQ(mesh->damageFloat(), 0.0f);
  rock->GetDamage(1.0f, DamageAnimType::permanentDamage);
  EXPECT_FLOAT_EQ(mesh->damageFloat(), 1.0f);
  Step(6);  // 0.1 s of the 0.2 s fade
  EXPECT_NEAR(mesh->damageFloat(), 0.5f, 0.01f);
  rock->GetDamage(1.0f, DamageAnimType::permanentDamage);
  EXPECT_FLOAT_EQ(mesh->damageFloat(), 1.0f);
  Step();
  // One frame is a twelfth of the 0.2 s fade, so about 0.917 is left. If the first fade still
  // drove the value, it would have gone on from 0.5 to about 0.42.
  EXPECT_NEAR(mesh->damageFloat(), 1.0f - 1.0f / 12.0f, 0.01f);
  Step(20);
  EXPECT_FLOAT_EQ(mesh->damageFloat(), 0.0f);
  // The glow is the renderer's own: the shared material never changes.
  EXPECT_FALSE(world.level->RockMaterial->HasProperty("_DamageFloat"));
}

TEST_F(RockTest, RocksSharingAMaterialFlashApart) {
  Rock* a = MakeRock("Rock", {0, -5, 0});
  Rock* b = MakeRock("Rock", {1, -5, 0});
  Step();
  a->GetDamage(1.0f, DamageAnimType::longDamage);
  Step(6);
  // A longDamage flash lasts longer: after 6 frames it is still above half, where a
  // permanentDamage flash is down to 0.5.
  EXPECT_GT(a->_rockMeshController->damageFloat(), 0.5f);
  EXPECT_FLOAT_EQ(b->_rockMeshController->damageFloat(), 0.0f);
  // Without this check the two above could pass merely because each rock had a material of its
  // own.
  EXPECT_EQ(a->_rockMeshController->meshRenderer->sharedMaterial,
            b->_rockMeshController->meshRenderer->sharedMaterial);
}

TEST_F(RockTest, ABrokenRockReturnsItsMeshToThePoolForTheNextRock) {
  Rock* rock = MakeRock("Rock", {0, -5, 0}, 20.0f);
  Step();
  RockMeshController* mesh = rock->_rockMeshController;
  af::Ref<Rock> ref(rock);
  // The first number of the result is the rock's maximum, 20, not the 30 of the hit.
  EXPECT_EQ(rock->GetDamage(30.0f, DamageAnimType::permanentDamage), (DamageResult{20.0f, true}));
  // The rock object still exists until the frame ends, so it can be hit again. A broken rock
  // answers with an empty result and does not break twice.
  EXPECT_EQ(rock->GetDamage(30.0f, DamageAnimType::permanentDamage), (DamageResult{}));
  Step();
  EXPECT_EQ(ref.get(), nullptr);                   // destroyed at the end of the frame
  EXPECT_TRUE(world.meshPool->pool_rock.empty());  // still breaking
  // The mesh outlives its rock: the rock is gone after one frame, while the mesh plays its break
  // and reaches the pool within nine.
  Step(8);
  ASSERT_EQ(world.meshPool->pool_rock.size(), 1u);
  EXPECT_EQ(world.meshPool->pool_rock.front().get(), mesh);
  EXPECT_FALSE(mesh->gameObject().activeInHierarchy());
  EXPECT_NE(scene->Find("FX_RockExplosion"), nullptr);

  Rock* next = MakeRock("Rock", {2, -5, 0});
  Step();
  // The same object is handed out again, so whatever the break changed on it (scale, glow, active
  // state) has to be reset before the next rock shows it.
  EXPECT_EQ(next->_rockMeshController, mesh);
  EXPECT_TRUE(world.meshPool->pool_rock.empty());
  EXPECT_FLOAT_EQ(mesh->transform().localScale.x, 1.0f);  // the break's growth is undone
  EXPECT_FLOAT_EQ(mesh->damageFloat(), 0.0f);
}

TEST_F(RockTest, InstantKillRemovesTheRockFromTheLevelWithoutEffects) {
  Rock* rock = MakeRock("Rock", {0, -5, 0});
  Step();
  rock->InstantKill();
  // Checked before any frame runs: unlike a break by damage, the rock leaves the level's list and
  // its mesh is back in the pool within the call.
  EXPECT_TRUE(world.level->rocks.empty());
  EXPECT_EQ(world.meshPool->pool_rock.size(), 1u);
  // Gives an explosion a frame to appear before its absence is checked.
  Step();
  EXPECT_EQ(scene->Find("FX_RockExplosion"), nullptr);
}

TEST_F(RockTest, AGoldRockAfterVictoryStillSpraysFallsAndDisappears) {
  WireLevelFlow(*Make("GameManager")->AddComponent<GameManager>());
  auto* counter = Make("Coins")->AddComponent<UI_CoinManager>();
  counter->Point = &Make("Point")->transform();
  Step();
  // Set before the break. A working coin counter is present, so the missing payment at the end
  // comes from the victory and not from a lack of somewhere to fly to.
  GameManager::Instance()->victory = true;
  const int before = Record().coins;
  auto* gold = static_cast<RockGold*>(MakeRock("RockGold", {0, -5, 0}));
  gold->cost = 5;
  Step();
  af::Ref<RockGold> ref(gold);
  gold->GetDamage(1000.0f, DamageAnimType::permanentDamage);
  EXPECT_EQ(gold->gameObject().layer, RockGold::kBrokenLayer);
  ASSERT_NE(gold->rb, nullptr);
  Step(30);
  EXPECT_NE(ref.get(), nullptr);  // falling for 1 to 1.3 s
  // 90 frames in all, 1.5 s, which is past the longest fall of 1.3 s.
  Step(60);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(world.meshPool->pool_rockGold.size(), 1u);
  EXPECT_EQ(Record().coins, before);
  // The coins were not left announced either: a count stuck in the air would mean a payment still
  // expected.
  EXPECT_EQ(counter->coins_in_air, 0);
}

TEST_F(RockTest, AGoldRockFliesToTheCoinCounterAndPaysOnce) {
  auto* counter = Make("Coins")->AddComponent<UI_CoinManager>();
  counter->Point = &Make("Point")->transform();
  counter->Point->localPosition = af::Vec3(0.0f, 6.0f, 0.0f);
  auto* gold = static_cast<RockGold*>(MakeRock("RockGold", {0, -5, 0}));
  gold->cost = 5;
  Step();
  const int before = Record().coins;
  af::Ref<RockGold> ref(gold);
  gold->GetDamage(1000.0f, DamageAnimType::permanentDamage);
  // The whole cost is announced at the moment of the break, long before it is paid.
  EXPECT_EQ(counter->coins_in_air, 5);
  Step(30);
  EXPECT_EQ(Record().coins, before);  // still falling
  // Two seconds in all, enough for the fall and the flight up to the counter. On arrival the 5
  // coins move from the air into the record, so the announced count has to return to exactly 0.
  Step(90);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(Record().coins, before + 5);
  EXPECT_EQ(counter->coins_in_air, 0);
  EXPECT_EQ(world.meshPool->pool_rockGold.size(), 1u);
}

TEST_F(RockTest, AnExperienceOreAnnouncesItsExperienceThenCreditsItOnArrival) {
  auto* bar = Make("ExpBar")->AddComponent<ExpManager>();
  bar->Point = &Make("Point")->transform();
  bar->Point->localPosition = af::Vec3(0.0f, 6.0f, 0.0f);
  auto* ore = static_cast<RockGold*>(MakeRock("RockGold", {0, -5, 0}));
  // The ore type decides which balance is used: with exp the cost of 30 waits in exp_air and moves
  // to exp on arrival, and the coins stay untouched.
  ore->oreType = OreType::exp;
  ore->cost = 30;
  Step();
  const int coins = Record().coins;
  af::Ref<RockGold> ref(ore);
  ore->GetDamage(1000.0f, DamageAnimType::permanentDamage);
  EXPECT_FLOAT_EQ(Record().exp_air, 30.0f);
  EXPECT_FLOAT_EQ(Record().exp, 0.0f);
  Step(120);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FLOAT_EQ(Record().exp, 30.0f);
  EXPECT_FLOAT_EQ(Record().exp_air, 0.0f);
  EXPECT_EQ(Record().coins, coins) << "experience ore pays no coins";
}

// With the world's physics: broken ore must leave the rocks around it behind.
class GoldSprayTest : public RockTest {
 protected:
  // The fixture's SetUp asks this before the test body runs, so physics has to be chosen by an
  // override; a flag set inside the test would come too late.
  bool WithPhysics() const override { return true; }
};

TEST_F(GoldSprayTest, BrokenGoldRocksRiseThroughTheRocksThenFallInsideTheShaft) {
  Generate(TestLevel());
  world.chunks->Init();
  view->transform().localPosition.y = -6.0f;  // down among the rocks
  // One more beside the right wall, where a push would squeeze it behind the wall.
  auto* byTheWall = static_cast<RockGold*>(MakeRock("RockGold", {2.75f, -7.0f, 0}));
  Step();
  // The walls follow the view: the shaft between their inner faces, as high as they are.
  const af::Transform& wall = world.wallRight->transform();
  const af::Vec3 wallSize = world.wallRight->GetComponent<af::BoxCollider>()->size;
  // The wall's position is its centre, so half its width is taken off to get the face towards the
  // shaft. Comparing |x| with this one number covers both walls, as the shaft is centred on x = 0.
  const float innerX = wall.position().x - 0.5f * wallSize.x;
  const float wallBottom = wall.position().y - 0.5f * wallSize.y;
  struct Flight {
    af::Ref<RockGold> rock;
    float startY, peakY;
    bool fell = false;
  };
  std::vector<Flight> flights;
  for (const af::Ref<Rock>& r : world.level->rocks) {
    auto* g = dynamic_cast<RockGold*>(r.get());
    // Rocks in chunks that are switched off cannot be broken by the player and would not fly.
    if (!g || !g->gameObject().activeInHierarchy()) continue;
    const float y = g->transform().position().y;
    if (y < wallBottom + 3.0f) continue;  // the player breaks what is in view
    flights.push_back({af::Ref<RockGold>(g), y, y});
  }
  // Guards the loops below, which would pass without checking anything if no gold rock were in
  // view.
  ASSERT_GE(flights.size(), 4u) << "gold rocks beside the walls";
  ASSERT_TRUE(std::any_of(flights.begin(), flights.end(),
                          [&](const Flight& f) { return f.rock.get() == byTheWall; }));
  // All break in the same frame, so the pieces also fly among each other and not only among whole
  // rocks.
  for (Flight& f : flights) f.rock->GetDamage(1000.0f, DamageAnimType::permanentDamage);

  for (int frame = 0; frame < 90; ++frame) {
    Step();
    for (Flight& f : flights) {
      RockGold* g = f.rock.get();
      if (!g || g->rb->isKinematic()) continue;  // flying to the counter from here on
      const af::Vec3 p = g->transform().position();
      // Below the walls' lower end nothing bounds the shaft here, so the sideways check stops
      // there.
      if (p.y > wallBottom) {
        EXPECT_LT(std::abs(p.x), innerX) << "from y " << f.startY << ", frame " << frame;
      }
      f.peakY = std::max(f.peakY, p.y);
      // Stays true once the piece has been 0.2 under its highest point so far: with a peak of
      // -5.0, a y of -5.3 sets it. The peak is updated first, so a piece that is still rising
      // never counts as falling.
      f.fell = f.fell || p.y < f.peakY - 0.2f;
    }
  }
  for (const Flight& f : flights) {
    // A piece held down by the rocks above it would not gain these 0.3 units.
    EXPECT_GT(f.peakY, f.startY + 0.3f) << "from y " << f.startY;
    EXPECT_TRUE(f.fell) << "from y " << f.startY << ", peak " << f.peakY;
  }
}

TEST_F(RockTest, AGoldRockIsPaidAtMostOnceAndOnlyWhileActive) {
  Make("Coins")->AddComponent<UI_CoinManager>();
  auto* gold = static_cast<RockGold*>(MakeRock("RockGold", {0, -5, 0}));
  gold->cost = 4;
  auto* other = static_cast<RockGold*>(MakeRock("RockGold", {1, -5, 0}));
  other->cost = 4;
  Step();
  const int before = Record().coins;
  // Called directly, without a break or a flight. The second call has to add nothing: 4 coins, not
  // 8.
  gold->EarnResources();
  gold->EarnResources();
  EXPECT_EQ(Record().coins, before + 4);
  other->gameObject().SetActive(false);
  other->EarnResources();
  // A refused payment does not mark the rock as paid.
  EXPECT_FALSE(other->resourceEarned);
  EXPECT_EQ(Record().coins, before + 4);
}

TEST_F(RockTest, ABrokenRockPaysItsHitPointsRoundedUpAsRockResources) {
  Make("Resources")->AddComponent<UI_ResourceManager>();
  Rock* rock = MakeRock("Rock", {0, -5, 0}, 12.2f);
  Step();
  const int before = Record().resources_rock;
  rock->GetDamage(100.0f, DamageAnimType::permanentDamage);
  rock->GetDamage(100.0f, DamageAnimType::permanentDamage);
  // 12.2 hit points round up to 13. Neither the size of the hit, 100, nor the second hit on the
  // broken rock changes the amount.
  EXPECT_EQ(Record().resources_rock, before + 13);
}

// Chunks: Y = -4.4, chunk i spans Y - 5 (i + 1) .. Y - 5 i.
using ChunkTest = RockTest;

TEST_F(ChunkTest, BandsAreOpenAtTheBottom) {
  RockChunkManager& m = *world.chunks;
  const float Y = m.transform().position().y;
  // The index is the depth below Y divided by 5, rounded down and never below 0. A depth of
  // exactly 5 already belongs to chunk 1, 36.5 gives 7.3 and so chunk 7, and a point 3 above Y is
  // still chunk 0.
  const std::pair<float, int> cases[] = {{Y + 3.0f, 0},  {Y - 4.99f, 0},  {Y - 5.0f, 1},
                                         {Y - 10.0f, 2}, {Y - 10.01f, 2}, {Y - 37.0f + 0.5f, 7},
                                         {Y - 35.0f, 7}};
  for (auto [y, index] : cases) EXPECT_EQ(m.ChunkIndex(y), index) << "y " << y;
  // Depth 12 falls in chunk 2, and asking for it also creates chunks 0 and 1, so the list has no
  // gaps and its index is the chunk's number.
  RockChunk* c = m.GetRockChunk(Y - 12.0f);
  ASSERT_EQ(m.rockChunks.size(), 3u);
  EXPECT_EQ(c, m.rockChunks[2]);
  EXPECT_FLOAT_EQ(c->transform().position().y, Y - 15.0f + 2.5f);
  EXPECT_TRUE(m.rockChunks[0]->dontHide);
  EXPECT_TRUE(m.rockChunks[1]->dontHide);
  EXPECT_FALSE(c->dontHide);
}

TEST_F(ChunkTest, OnlyTheBandAroundTheViewIsActiveAndRocksStartWhenItArrives) {
  Generate(TestLevel());
  world.chunks->Init();
  auto& chunks = world.chunks->rockChunks;
  ASSERT_EQ(chunks.size(), 6u);  // the rock grid ends 7.1 above the bottom at -41.4
  // View at 0: TopBorder 7, BottomBorder -9.5 (level_world.json).
  EXPECT_TRUE(chunks[0]->axis->activeSelf());
  // Its centre, -11.9, is already 2.4 below the bottom border, yet the chunk is on.
  EXPECT_TRUE(chunks[1]->axis->activeSelf());
  EXPECT_FALSE(chunks[2]->axis->activeSelf());  // centre -16.9 below the bottom border
  Step();
  Rock* deep = chunks[3]->rocks.front().get();
  // A frame has run, but rocks in a chunk that is off are not started and hold no mesh.
  EXPECT_FALSE(deep->inited);

  // The borders move along to -13 and -29.5. Chunk 3, centred at -21.9, comes between them, while
  // chunk 0, centred at -6.9, is now 6.1 above the top border.
  view->transform().localPosition.y = -20.0f;
  Step();
  EXPECT_TRUE(chunks[3]->axis->activeSelf());
  EXPECT_TRUE(deep->inited);
  EXPECT_NE(deep->_rockMeshController, nullptr);
  // The top chunks hide once the view's top border is 4 below their centre.
  EXPECT_FALSE(chunks[0]->axis->activeSelf());
}

TEST_F(RockTest, RockShaderFlashesTowardsWhiteAndFades) {
  const af::Shader* shader = af::Shader::Find("Rock");
  ASSERT_NE(shader, nullptr);
  af::Material material(shader);
  material.SetColor("_Color", af::Color{0.5f, 0.5f, 0.5f, 1.0f});
  af::MaterialPropertyBlock block;
  block.SetFloat("_DamageFloat", 1.0f);
  block.SetFloat("_Opacity", 0.5f);
  af::Vertex v[1] = {{{0, 0}, af::Color{}, {0, 0}}};
  shader->Apply(af::ShaderContext{&material, &block}, v);
  // A full flash replaces the grey with white, and the alpha comes from _Opacity alone.
  EXPECT_EQ(v[0].color, (af::Color{1, 1, 1, 0.5f}));
  block.SetFloat("_DamageFloat", 0.0f);
  block.SetFloat("_Opacity", 1.0f);
  // Apply writes into the vertices, so the colour is reset to keep the first result out of the
  // second.
  v[0].color = af::Color{};
  shader->Apply(af::ShaderContext{&material, &block}, v);
  EXPECT_EQ(v[0].color, (af::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(RockTest, BackdropGradientHasOnePixelPerThemeColourAndFadesOutOnShow) {
  Generate(TestLevel(), true);
  SceneBackground& bg = *world.background;
  bg.Init();
  ASSERT_NE(bg.gradientTex, nullptr);
  EXPECT_EQ(bg.gradientTex->width(), 2);
  const af::Color px = bg.gradientTex->GetPixel(1, 0);  // 8 bits a channel
  // Stored in 8 bits, 0.1 becomes a whole step of 255, so the colour may be off by up to one step.
  EXPECT_NEAR(px.b, theme.backgroundColors[1].b, 1.0f / 255.0f);
  EXPECT_NEAR(px.r, theme.backgroundColors[1].r, 1.0f / 255.0f);
  EXPECT_EQ(bg.material->GetTexture("_GradientTexture"), bg.gradientTex);
  bg.UpdateInfo(1.25f);
  EXPECT_FLOAT_EQ(bg.material->GetFloat("_progress"), 1.25f);  // unclamped
  // Show and Hide refer to the scene in front: Show takes the backdrop's opacity down to 0 and
  // Hide brings it back to 1, each within 20 frames.
  bg.Show();
  Step(20);
  EXPECT_FLOAT_EQ(bg.material->GetFloat("_opacity"), 0.0f);
  bg.Hide();
  Step(20);
  EXPECT_FLOAT_EQ(bg.material->GetFloat("_opacity"), 1.0f);
}

TEST_F(RockTest, WallsAreTaggedAndScrollTheirTexture) {
  EXPECT_TRUE(world.wallLeft->gameObject().CompareTag("Wall"));
  world.wallRight->speed = 2.0f;
  world.wallRight->UpdateMaterial(-1.5f);
  // The offset is speed times the value passed, 2 * -1.5 = -3, on the vertical axis only.
  EXPECT_EQ(world.wallRight->material->GetTextureOffset("_BaseMap"), af::Vec2(0.0f, -3.0f));
}

}  // namespace
