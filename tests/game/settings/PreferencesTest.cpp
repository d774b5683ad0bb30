// The comfort options: their file beside the save (round trip, broken and foreign files, a
// folder that refuses the write), and what each option changes on the screen.
#include "game/settings/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridCell.h"
#include "game/enemies/EnemyFlash.h"
#include "game/feedback/FX_Lifesteal.h"
#include "game/flow/CameraController.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/PickableFlash.h"
#include "game/templates/PickableTemplates.h"
#include "game/world/RockMeshController.h"
#include "tests/game/backpack/BackpackFixture.h"
#include "tests/support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

Preferences AllFlipped() {
  Preferences p;
  p.screenShake = false;
  p.reducedFlashes = true;
  p.largeText = true;
  p.colourBlindGrid = true;
  return p;
}

class PreferencesFile : public af::test::GameFixture {
 protected:
  fs::path File() const { return dataDir / Preferences::kFileName; }
  fs::path Broken() const {
    return dataDir / (std::string(Preferences::kFileName) + Preferences::kBrokenSuffix);
  }
};

TEST_F(PreferencesFile, WhatIsSavedReadsBackAndIsApplied) {
  const Preferences defaults;
  EXPECT_TRUE(defaults.screenShake);
  EXPECT_FALSE(defaults.reducedFlashes || defaults.largeText || defaults.colourBlindGrid);

  // Each option alone, so no field is read into another's place.
  for (int i = 0; i < 5; ++i) {
    Preferences want;
    if (i == 0) want.screenShake = false;
    if (i == 1) want.reducedFlashes = true;
    if (i == 2) want.largeText = true;
    if (i == 3) want.colourBlindGrid = true;
    if (i == 4) want = AllFlipped();
    Preferences::Current() = want;
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reset();
    ASSERT_EQ(Preferences::Current(), Preferences());
    af::log::Capture log;
    Preferences::Load();
    EXPECT_EQ(Preferences::Current(), want) << i;
    EXPECT_TRUE(log.lines().empty()) << i;
    EXPECT_FLOAT_EQ(af::Text::globalScale, want.largeText ? Preferences::kLargeTextScale : 1.0f);
  }
  EXPECT_FALSE(fs::exists(File().string() + ".tmp")) << "the temporary file was renamed";
  EXPECT_FALSE(fs::exists(Broken()));
}

TEST_F(PreferencesFile, AFreshFolderGivesTheDefaultsQuietlyAndWritesNothing) {
  Preferences::Current() = AllFlipped();  // whatever was in memory before
  af::log::Capture log;
  Preferences::Load();
  EXPECT_EQ(Preferences::Current(), Preferences());
  EXPECT_FLOAT_EQ(af::Text::globalScale, 1.0f);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PreferencesFile, ABrokenFileFallsBackWithOneWarningAndIsKeptAside) {
  const std::string tooLarge(Preferences::kMaxFileSize + 1, ' ');
  const char* cases[] = {
      "",                                                   // empty
      "{\"largeText\": true",                               // cut short
      "large text please",                                  // not JSON
      "[true, false]",                                      // not an object
      "{\"largeText\": 1}",                                 // a number, not a boolean
      "{\"screenShake\": \"off\"}",                         // a string
      "{\"colourBlindGrid\": null}",                        // null
      "{\"reducedFlashes\": true, \"largeText\": [true]}",  // one good, one bad: all refused
  };
  std::vector<std::string> texts(std::begin(cases), std::end(cases));
  texts.push_back(tooLarge);
  for (const std::string& text : texts) {
    fs::remove(Broken());
    WriteText(File(), text);
    Preferences::Current() = AllFlipped();
    af::log::Capture log;
    Preferences::Load();
    const std::string shown = text.substr(0, 60);
    EXPECT_EQ(Preferences::Current(), Preferences()) << shown;
    EXPECT_FLOAT_EQ(af::Text::globalScale, 1.0f) << shown;
    ASSERT_EQ(log.lines().size(), 1u) << shown;
    EXPECT_NE(log.lines()[0].find(File().string().substr(dataDir.string().size())),
              std::string::npos)
        << log.lines()[0];
    EXPECT_FALSE(fs::exists(File())) << shown;
    ASSERT_TRUE(fs::exists(Broken())) << shown;
    EXPECT_EQ(ReadText(Broken()), text) << "the player's file is kept as it was";
  }
  // The next write starts a clean file, and it loads without a word.
  Preferences::Current().largeText = true;
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reset();
  af::log::Capture log;
  Preferences::Load();
  EXPECT_TRUE(Preferences::Current().largeText);
  EXPECT_TRUE(log.lines().empty());
}

// Each broken file is kept: a second one does not overwrite the first copy.
TEST_F(PreferencesFile, EveryBrokenFileIsKeptBesideTheEarlierOnes) {
  const std::string texts[] = {"first broken", "second broken", "third broken"};
  for (const std::string& text : texts) {
    WriteText(File(), text);
    Preferences::Load();
    EXPECT_FALSE(fs::exists(File()));
  }
  EXPECT_EQ(ReadText(Broken()), texts[0]);
  EXPECT_EQ(ReadText(Broken().string() + ".2"), texts[1]);
  EXPECT_EQ(ReadText(Broken().string() + ".3"), texts[2]);
}

// A preferences file kept elsewhere through a link stays there; what is not a regular file is
// not replaced. A failing write is logged once per cause, and once more when it works again.
TEST_F(PreferencesFile, WritesGoThroughALinkAndAFailureIsSaidOnce) {
  fs::create_directories(dataDir / "elsewhere");
  fs::create_symlink(dataDir / "elsewhere" / "prefs.json", File());
  Preferences::Current() = AllFlipped();
  ASSERT_TRUE(Preferences::Save());
  EXPECT_TRUE(fs::is_symlink(File()));
  Preferences::Reset();
  Preferences::Load();
  EXPECT_EQ(Preferences::Current(), AllFlipped());

  fs::remove(File());
  fs::create_directories(File());  // a folder where the file belongs
  af::log::Capture log;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Preferences::Save());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(fs::is_directory(File()));
  fs::remove(File());
  EXPECT_TRUE(Preferences::Save());
  EXPECT_TRUE(Preferences::Save());
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1], "Preferences are saved again");
}

TEST_F(PreferencesFile, OtherVersionsFilesLoadWhatTheyHold) {
  // Fewer options (an older version) keep the rest at their defaults; options of a newer
  // version are ignored.
  WriteText(File(), R"({"largeText": true, "hapticStrength": 0.5, "theme": "dark"})");
  af::log::Capture log;
  Preferences::Load();
  Preferences want;
  want.largeText = true;
  EXPECT_EQ(Preferences::Current(), want);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(fs::exists(Broken()));
}

TEST_F(PreferencesFile, AFolderThatRefusesTheWriteKeepsTheOptionsInMemory) {
  af::Paths::SetPersistentDataPath((dataDir / "gone" / "deeper").string());
  Preferences::Current() = AllFlipped();
  af::log::Capture log;
  EXPECT_FALSE(Preferences::Save());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(Preferences::Current(), AllFlipped());
}

TEST_F(PreferencesFile, ThePlayerRecordStaysAsItWas) {
  // The options never reach the save: its file is the same with every option flipped.
  DataManagement::DataManager<DataManagement::PDM>::Save();
  const std::string before = ReadText(SavePath());
  Preferences::Current() = AllFlipped();
  Preferences::Save();
  DataManagement::DataManager<DataManagement::PDM>::Save();
  EXPECT_EQ(ReadText(SavePath()), before);
}

// --- What the options change --------------------------------------------------------------

class OptionEffects : public af::test::GameFixture {
 protected:
  void Set(bool Preferences::*option, bool on) {
    Preferences::Current().*option = on;
    Preferences::Apply();
  }
};

TEST_F(OptionEffects, ShakeOffKeepsTheCameraStill) {
  af::GameObject* go = Make("camera");
  go->transform().localPosition = af::Vec3(0, 5, -10);
  auto* cam = go->AddComponent<CameraController>();
  Step(1, 50);
  struct Case {
    const char* name;
    void (CameraController::*shake)();
  };
  for (const Case c : {Case{"big", &CameraController::BigShake},
                       Case{"grenade", &CameraController::ShakeGrenade}}) {
    Set(&Preferences::screenShake, false);
    (cam->*c.shake)();
    for (int i = 0; i < 70; ++i) {
      EXPECT_EQ(cam->shakeDelta, af::Vec3(0.0f)) << c.name << " frame " << i;
      EXPECT_EQ(cam->transform().localPosition, cam->startPos) << c.name << " frame " << i;
      Step(1, 50);
    }
    // Switched on, the same shake moves the camera; switched off half way, it stops at once.
    Set(&Preferences::screenShake, true);
    (cam->*c.shake)();
    Step(1, 50);
    EXPECT_GT(glm::length(cam->shakeDelta), 0.01f) << c.name;
    Set(&Preferences::screenShake, false);
    Step(1, 50);
    EXPECT_EQ(cam->transform().localPosition, cam->startPos) << c.name;
    Step(70, 50);
  }
}

TEST_F(OptionEffects, ReducedFlashesSkipTheChestBurst) {
  RegisterPickableTemplates();
  for (const bool reduced : {false, true}) {
    Set(&Preferences::reducedFlashes, reduced);
    PickableFlash::Show(af::Vec3(0, -3, 0));
    Step();
    EXPECT_EQ(scene->FindFirstActive<PickableFlash>() != nullptr, !reduced) << reduced;
    Step(60);  // a burst runs its half second and goes
  }

  af::GameObject* go = Make("FX_Flash");
  auto* fx = go->AddComponent<FX_Flash>();
  fx->_particleSystem = go->AddComponent<af::ParticleSystem>();
  fx->_particleSystem->main.playOnAwake = false;
  Step();
  fx->_particleSystem->Stop(true);
  Set(&Preferences::reducedFlashes, true);
  fx->Show(af::Vec3(1, 2, 0));
  EXPECT_FALSE(fx->_particleSystem->isPlaying());
  Set(&Preferences::reducedFlashes, false);
  fx->Show(af::Vec3(1, 2, 0));
  EXPECT_TRUE(fx->_particleSystem->isPlaying());
}

TEST_F(OptionEffects, ReducedFlashesSoftenHitFlashes) {
  // An enemy's sprites: how far towards the flash colour the first frame of a hit goes.
  af::GameObject* enemy = Make("enemy");
  auto* sprite = enemy->AddComponent<af::SpriteRenderer>();
  auto* flash = enemy->AddComponent<EnemyFlash>();
  flash->sprites = {sprite};
  flash->flashColor = af::Color{1, 0, 0, 1};
  sprite->color = af::Color{0, 0, 1, 1};
  // A rock's mesh: its glow right after a hit.
  af::GameObject* rock = Make("rock");
  auto* mesh = rock->AddComponent<RockMeshController>();
  mesh->meshRenderer = rock->AddComponent<af::MeshRenderer>();
  Step();
  mesh->Init();

  float towardsFlash[2] = {}, glow[2] = {};
  for (const bool reduced : {false, true}) {
    Set(&Preferences::reducedFlashes, reduced);
    flash->Flash();
    towardsFlash[reduced] = sprite->color.r;  // red is 0 in its own colour, 1 in the flash
    mesh->OnGetDamage(DamageAnimType::permanentDamage);
    glow[reduced] = mesh->damageFloat();
    Step(40);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.0f) << "back to its own colour";
    EXPECT_FLOAT_EQ(mesh->damageFloat(), 0.0f);
  }
  EXPECT_GT(towardsFlash[0], 0.8f);
  EXPECT_NEAR(towardsFlash[1], towardsFlash[0] * Preferences::kReducedHitFlash, 1e-4f);
  EXPECT_FLOAT_EQ(glow[0], 1.0f);
  EXPECT_FLOAT_EQ(glow[1], Preferences::kReducedHitFlash);
}

class LargeText : public OptionEffects {
 protected:
  void SetUp() override {
    OptionEffects::SetUp();
    int w = 0, h = 0;
    if (!af::TextCache::Measure("x", 20, false, w, h)) GTEST_SKIP() << "no font to measure with";
    label = Make("label")->AddComponent<af::Text>();
    label->text = "Screen shake";
    label->fontSize = 40.0f;
  }
  // The width of the quad the label draws in a box of `box`.
  float DrawnWidth(af::Vec2 box) {
    af::GeometryBuilder b;
    b.pixelsPerUnit = 1.0f;
    label->Populate(b, af::Rect{0, 0, box.x, box.y});
    if (b.vertices.size() < 4) return 0.0f;
    return b.vertices[1].position.x - b.vertices[0].position.x;
  }
  af::Vec2 Measured(float size) {
    int w = 0, h = 0;
    af::TextCache::Measure(label->text, static_cast<int>(std::lround(size)), false, w, h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  af::Text* label = nullptr;
};

TEST_F(LargeText, LabelsDrawLargerWhereTheirBoxHasRoom) {
  const af::Vec2 roomy{1000, 400};
  const float normal = DrawnWidth(roomy);
  ASSERT_GT(normal, 0.0f);
  EXPECT_FLOAT_EQ(label->DrawnFontSize(roomy), 40.0f);
  Set(&Preferences::largeText, true);
  EXPECT_FLOAT_EQ(label->DrawnFontSize(roomy), 40.0f * Preferences::kLargeTextScale);
  EXPECT_NEAR(DrawnWidth(roomy) / normal, Preferences::kLargeTextScale, 0.05f);
  Set(&Preferences::largeText, false);
  EXPECT_FLOAT_EQ(DrawnWidth(roomy), normal);
}

TEST_F(LargeText, ATightBoxShrinksTheLargerTextBackToFitButNeverBelowItsOwnSize) {
  Set(&Preferences::largeText, true);
  // Wide enough for the text at 44 but not at 48: it shrinks until it fits.
  const af::Vec2 tight{Measured(44.0f).x + 1.0f, 400};
  const float size = label->DrawnFontSize(tight);
  EXPECT_GT(size, 40.0f);
  EXPECT_LT(size, 48.0f);
  EXPECT_LE(Measured(size).x, tight.x + 2.0f);
  EXPECT_LE(DrawnWidth(tight), tight.x + 2.0f);
  // A box too low for the larger line, wide as it likes.
  const af::Vec2 low{1000, Measured(42.0f).y};
  EXPECT_LT(label->DrawnFontSize(low), 48.0f);
  EXPECT_LE(Measured(label->DrawnFontSize(low)).y, low.y + 2.0f);
  // A box the text overflows at its own size: the option makes it no worse and no smaller.
  EXPECT_FLOAT_EQ(label->DrawnFontSize({50, 20}), 40.0f);
  // A changed text is measured again.
  const af::Vec2 box{Measured(46.0f).x, 400};
  const float before = label->DrawnFontSize(box);
  label->text = "Shake";
  EXPECT_GT(label->DrawnFontSize(box), before);
}

class SafeGridColours : public af::test::BackpackFixture {};

TEST_F(SafeGridColours, FitAndRefusalDifferInBrightnessAndPatternToo) {
  InitGrid();
  GridCell* fit = grid->GetGridCellByAdress(1, 1);
  GridCell* refused = grid->GetGridCellByAdress(2, 1);
  ASSERT_TRUE(fit && refused && fit->lableSpriteRenderer && refused->lableSpriteRenderer);
  ASSERT_NE(fit->lableHatchedSprite, nullptr) << "the hatched overlay art loads";
  auto luma = [](const af::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  for (const bool safe : {false, true}) {
    Preferences::Current().colourBlindGrid = safe;
    fit->SetColorGreen();
    refused->SetColorRed();
    const af::SpriteRenderer& g = *fit->lableSpriteRenderer;
    const af::SpriteRenderer& r = *refused->lableSpriteRenderer;
    EXPECT_EQ(fit->look(), GridCell::Look::Green);
    EXPECT_EQ(refused->look(), GridCell::Look::Red);
    if (!safe) {
      EXPECT_EQ(g.color, GridCell::kGreen);
      EXPECT_EQ(r.color, GridCell::kRed);
      EXPECT_EQ(g.sprite, fit->lableSprite) << "the usual look: the plain overlay";
      EXPECT_EQ(r.sprite, refused->lableSprite);
    } else {
      EXPECT_EQ(g.color, GridCell::kSafeGreen);
      EXPECT_EQ(r.color, GridCell::kSafeRed);
      EXPECT_GT(luma(g.color) - luma(r.color), 0.25f) << "the fit is clearly the brighter";
      EXPECT_EQ(g.sprite, fit->lableSprite);
      EXPECT_EQ(r.sprite, refused->lableHatchedSprite);
    }
    // Back to plain: a cell refused in the safe look shows the plain overlay when it fits.
    refused->SetColorGreen();
    EXPECT_EQ(refused->lableSpriteRenderer->sprite, refused->lableSprite);
    fit->SetColorDefault();
    refused->SetColorDefault();
  }
}

}  // namespace
