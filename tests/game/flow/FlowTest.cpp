/*
 * Drives the level flow through a live runtime and checks what it leaves behind in the time scale,
 * the sound mixer, the player record and the save file. A test calls the managers directly, lets
 * frames pass with Step, then reads the shared record through DataManager or loads it back from
 * disk. The first Step starts the level, and a new level wipes progress such as coins. A test
 * about a resumed level therefore fills the record before that Step, while tests of an outcome
 * mostly set their values after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeController.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/LevelFlow.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class FlowTest : public af::test::GameFixture {
 protected:
  // Builds one object carrying both the flow and the time control, and a second one for sound.
  // WireLevelFlow runs before EndConstruction, so the flow is already wired when construction
  // closes. The audio system is made first because it joins the runtime that the components will
  // live in.
  void SetUp() override {
    GameFixture::SetUp();
    audio = std::make_unique<af::AudioSystem>(*rt);
    af::GameObject* go = Make("Managers");
    rt->BeginConstruction();
    gm = go->AddComponent<GameManager>();
    WireLevelFlow(*gm);
    tc = go->AddComponent<TimeController>();
    am = Make("AudioManager")->AddComponent<AudioManager>();
    rt->EndConstruction();
  }
  void TearDown() override {
    audio.reset();  // systems go before the runtime they joined
    rt.reset();
    GameFixture::TearDown();
  }
  std::unique_ptr<af::AudioSystem> audio;
  // These pointers do not own their components. A test that destroys one has to null its pointer,
  // as the last test does with gm.
  GameManager* gm = nullptr;
  TimeController* tc = nullptr;
  AudioManager* am = nullptr;
};

TEST_F(FlowTest, PauseFactorsMultiplyAndApplyOneFrameLater) {
  Step();  // scene start
  EXPECT_FLOAT_EQ(af::Time::timeScale(), 1.0f);
  gm->PauseGame_Settings(true);
  gm->PauseGame_CardMenu(true);
  EXPECT_FLOAT_EQ(af::Time::timeScale(), 1.0f) << "a pause takes effect one frame later";
  Step();
  EXPECT_FLOAT_EQ(af::Time::timeScale(), 0.0f);
  gm->PauseGame_Settings(false);
  // Two frames outlast the one-frame delay, so the zero below is a freshly computed scale and not
  // the old one lingering: 1 from settings times 0 from the card menu is still 0.
  Step(2);
  EXPECT_FLOAT_EQ(af::Time::timeScale(), 0.0f) << "the card menu still holds its pause";
  gm->PauseGame_CardMenu(false);
  Step(2);
  EXPECT_FLOAT_EQ(af::Time::timeScale(), 1.0f);
}

TEST_F(FlowTest, MusicIsMuffledBeforeTheBattleAndWhilePaused) {
  Step(2);
  // The time scale is already 1 here, so the muffling checked next comes from the battle not
  // having started and not from a pause.
  EXPECT_FLOAT_EQ(af::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(audio->mixer().cutoff(), AudioManager::kPausedCutoff);
  gm->battleStarted = true;
  // The flag is a plain field, so the test calls CheckPause to have the new state taken up before
  // the next frame.
  tc->CheckPause();
  Step();
  EXPECT_FLOAT_EQ(audio->mixer().cutoff(), AudioManager::kOpenCutoff);
  tc->PauseTutorial(true);
  Step();
  EXPECT_FLOAT_EQ(audio->mixer().cutoff(), AudioManager::kPausedCutoff);
}

TEST_F(FlowTest, SettingsPauseNotifiesItsListeners) {
  int paused = 0, resumed = 0;
  tc->onSettingsPause.AddListener([&] { ++paused; });
  tc->onSettingsUnPause.AddListener([&] { ++resumed; });
  tc->PauseSettings(true);
  tc->PauseSettings(false);
  // A card menu pause must raise neither event, so both counts stay at 1. No Step is needed,
  // because the listeners run inside the calls.
  tc->PauseCardMenu(true);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(resumed, 1);
}

TEST_F(FlowTest, SoundPoolGrowsToTheLargestOverlapAndIsReused) {
  Step();
  // All five shots start with no frame between them, so none can have ended and each needs its own
  // pool entry. The later three find five idle entries and the size stays 5.
  for (int i = 0; i < 5; ++i) ASSERT_NE(AudioManager::PlayClip(AudioType::glock), nullptr);
  EXPECT_EQ(am->pool.size(), 5u);
  Step(120);  // every shot has ended
  for (int i = 0; i < 3; ++i) AudioManager::PlayClip(AudioType::glock);
  EXPECT_EQ(am->pool.size(), 5u);
  EXPECT_EQ(AudioManager::PlayClip(AudioType::none), nullptr) << "an entry without clips";
  // The setting is changed in memory only, without a save, and already the next PlayClip refuses.
  // Refused sounds must not grow the pool either.
  DataManager<PDM>::Data().settings_sound_on = false;
  EXPECT_EQ(AudioManager::PlayClip(AudioType::glock), nullptr);
  EXPECT_EQ(am->pool.size(), 5u);
}

TEST_F(FlowTest, VictorySavesTheNextLevelOnceAndLaterOutcomesAreIgnored) {
  Step();
  PDM& d = DataManager<PDM>::Data();
  d.coins = 55;
  gm->EndLevel_Victory();
  // These two calls follow the victory in the same frame and must change nothing. A second victory
  // that counted would leave level at 2, and a defeat that counted would raise tryCount and set
  // defeated.
  gm->EndLevel_Defeated();
  gm->EndLevel_Victory();
  EXPECT_TRUE(gm->victory);
  EXPECT_FALSE(gm->defeated);
  EXPECT_TRUE(gm->levelEnded);
  EXPECT_EQ(d.level, 1);
  EXPECT_EQ(d.winRate, 1);
  EXPECT_EQ(d.nextScene, 1);
  EXPECT_FALSE(d.levelStarted);
  EXPECT_EQ(d.coins, 0);
  // On disk too.
  DataManager<PDM>::Load();
  // The record is fetched again after Load instead of through d, so the check does not depend on
  // the old reference still naming the loaded record.
  EXPECT_EQ(DataManager<PDM>::Data().level, 1);
  EXPECT_FALSE(DataManager<PDM>::Data().levelStarted);
}

// A defeat is saved at once with no hit points: quitting on its screen cannot bring the level
// back whole (only a revive or giving up ends it).
TEST_F(FlowTest, DefeatChangesTheRecordAndSavesItWithNoHitPoints) {
  Step();
  // Puts an undefeated record on disk first. The tryCount of 1 read back after Load can then only
  // come from the save made by the defeat itself.
  DataManager<PDM>::Save();
  PDM& d = DataManager<PDM>::Data();
  d.characterHP = 0.0f;
  int ended = 0;
  gm->onLevelEnded.AddListener([&] { ++ended; });
  gm->EndLevel_Defeated();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(d.tryCount, 1);
  EXPECT_EQ(d.rerollNum, 1);
  EXPECT_FLOAT_EQ(d.characterHP, 0.0f);
  EXPECT_TRUE(GameManager::DefeatStands(d));
  DataManager<PDM>::Load();
  EXPECT_EQ(DataManager<PDM>::Data().tryCount, 1) << "the file holds the defeat";
  EXPECT_FLOAT_EQ(DataManager<PDM>::Data().characterHP, 0.0f);
}

TEST_F(FlowTest, NoAmmunitionTopsUpCoinsForTheRerollLesson) {
  struct Case {
    bool rerollShown;
    int coins, after;
  };
  // Without the lesson shown, coins are raised to at least 10: 0 and 9 become 10, while 10 and 25
  // stay. Once it has been shown, 3 stays 3. No Step runs in this test, since the start of a new
  // level would clear the coins.
  for (const Case c : {Case{false, 0, 10}, Case{false, 9, 10}, Case{false, 10, 10},
                       Case{false, 25, 25}, Case{true, 3, 3}}) {
    PDM& d = DataManager<PDM>::Data();
    d.tutorialRerollShown = c.rerollShown;
    d.coins = c.coins;
    // Clears any outcome of the previous pass, because an outcome already reached makes the flow
    // ignore later ones.
    gm->victory = gm->defeated = false;
    gm->EndLeve_NoAmmo();
    EXPECT_EQ(d.coins, c.after) << c.coins << (c.rerollShown ? " shown" : "");
    EXPECT_EQ(d.nextScene, 3);
    EXPECT_FALSE(gm->victory) << "a victory may still follow";
  }
}

TEST_F(FlowTest, AResumedLevelKeepsItsStateAndSendsNoSecondStartEvent) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.levelStartEventSent = true;
  d.coins = 42;
  d.planksHP = {1.0f, 0.5f};
  Step();
  // Flushing first gives the missing file its meaning: an event still waiting in memory would
  // otherwise go unnoticed.
  af::Analytics::Flush();
  EXPECT_EQ(d.coins, 42);
  EXPECT_EQ(d.planksHP.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(dataDir / af::Analytics::kFileName))
      << "no level start was reported";
}

TEST_F(FlowTest, ANewLevelIsClearedAndReportsItsStartOnce) {
  PDM& d = DataManager<PDM>::Data();
  d.coins = 42;
  Step();
  af::Analytics::Flush();
  EXPECT_EQ(d.coins, 0);
  EXPECT_TRUE(d.levelStarted);
  EXPECT_TRUE(d.levelStartEventSent);
  // Each event takes one line. If the file could not be opened, getline fails at once, the count
  // stays 0 and the test fails as it should.
  std::ifstream in(dataDir / af::Analytics::kFileName);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(FlowTest, LosingFocusPausingAndQuittingSave) {
  Step();
  for (int i = 0; i < 3; ++i) {
    // The file is removed before each moment, so finding it afterwards proves that this very call
    // wrote it and not an earlier one.
    std::filesystem::remove(SavePath());
    if (i == 0) rt->BroadcastFocus(false);
    if (i == 1) rt->BroadcastPause(true);
    if (i == 2) rt->BroadcastQuit();
    EXPECT_TRUE(std::filesystem::exists(SavePath())) << i;
  }
  std::filesystem::remove(SavePath());
  rt->BroadcastFocus(true);
  rt->BroadcastPause(false);
  EXPECT_FALSE(std::filesystem::exists(SavePath())) << "regaining focus does nothing";
}

TEST_F(FlowTest, EverySaveMomentGoesOnWhenTheFileCannotBeWritten) {
  Step();
  // A folder where the save file belongs: nothing can replace it, for root neither.
  std::filesystem::create_directories(std::filesystem::path(SavePath()) / "inside");
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"victory", [&] { gm->EndLevel_Victory(); }},
      {"focus lost", [&] { rt->BroadcastFocus(false); }},
      {"paused", [&] { rt->BroadcastPause(true); }},
      {"quit", [&] { rt->BroadcastQuit(); }},
  };
  // The failure is said at the first moment; the others fail alike and add nothing to the log.
  bool first = true;
  for (const auto& [name, moment] : moments) {
    // A fresh capture for each pass counts only the lines of that moment. The victory comes first
    // and is the one expected to log, so reordering the table moves the message to another entry.
    af::log::Capture log;
    EXPECT_NO_THROW(moment()) << name;
    const auto failed = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& l) {
      return l.starts_with("BinarySerialize failed: ") && l.ends_with("Is a directory");
    });
    EXPECT_EQ(failed, first ? 1 : 0) << name;
    first = false;
  }
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(SavePath()) / "inside"));
  EXPECT_EQ(DataManager<PDM>::Data().level, 1) << "the game goes on with the record in memory";
}

// Each moment of an outcome sees the record as the parts that listen to it did when they were
// called directly: before the level counts as ended, after the count, after the save.
TEST_F(FlowTest, OutcomeMomentsComeBetweenTheRecordsStepsInOrder) {
  // One snapshot taken inside a listener. It pairs the record in memory with the saved one, so a
  // row shows whether the save had happened yet.
  struct Seen {
    std::string moment;
    bool levelEnded;
    int level, tryCount;
    float hp;
    int savedLevel, savedTryCount;
    bool operator==(const Seen&) const = default;
  };
  struct Case {
    const char* name;
    void (GameManager::*end)();
    std::vector<Seen> expected;
  };
  // Before: level 4, attempt 2, 0.6 of the hit points, all saved.
  const Case cases[] = {
      {"victory",
       &GameManager::EndLevel_Victory,
       {{"victory", false, 4, 2, 0.6f, 4, 2},
        {"victory counted", true, 5, 0, 1.0f, 4, 2},
        {"victory saved", true, 5, 0, 1.0f, 5, 0}}},
      {"defeat",
       &GameManager::EndLevel_Defeated,
       {{"defeat", false, 4, 2, 0.6f, 4, 2},
        {"level ended", true, 4, 2, 0.6f, 4, 2},
        {"defeat counted", true, 4, 3, 0.6f, 4, 2},
        {"defeat saved", true, 4, 3, 0.0f, 4, 3}}},
      {"no ammunition",
       &GameManager::EndLeve_NoAmmo,
       {{"no ammo", false, 4, 2, 0.6f, 4, 2},
        {"level ended", true, 4, 2, 0.6f, 4, 2},
        {"no ammo counted", true, 4, 3, 0.6f, 4, 2}}},
  };
  af::Destroy(gm);  // one flow per level, made fresh for each case
  gm = nullptr;
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataManager<PDM>::Clear();  // else the defeat before stands again
    rt->BeginConstruction();
    GameManager* flow = Make("Flow")->AddComponent<GameManager>();
    WireLevelFlow(*flow);
    rt->EndConstruction();
    // The level start has to run before the values are set, as it clears the progress of a new
    // level. Saving afterwards makes memory and disk agree, so later differences come from the
    // outcome alone.
    Step();
    PDM& d = DataManager<PDM>::Data();
    d.level = 4;
    d.tryCount = 2;
    d.characterHP = 0.6f;
    DataManager<PDM>::Save();
    std::vector<Seen> seen;
    // Builds a listener that outlives this call, so flow and moment are captured by value. Only
    // seen is held by reference, and it lives until the end of the pass.
    auto note = [&](const char* moment) {
      return [&seen, flow, moment] {
        const PDM& now = DataManager<PDM>::Data();
        const PDM saved = DataManager<PDM>::GetData();
        seen.push_back({moment, flow->levelEnded, now.level, now.tryCount, now.characterHP,
                        saved.level, saved.tryCount});
      };
    };
    // Listeners for all three outcomes are attached in every case, so a moment raised by the wrong
    // outcome shows up as an extra entry. A victory, for instance, must not raise onLevelEnded.
    flow->onVictory.AddListener(note("victory"));
    // This event passes the record along. The wrapper drops it, because note reads the record
    // itself.
    flow->onVictoryCounted.AddListener([f = note("victory counted")](PDM&) { f(); });
    flow->onVictorySaved.AddListener(note("victory saved"));
    flow->onDefeat.AddListener(note("defeat"));
    flow->onLevelEnded.AddListener(note("level ended"));
    flow->onDefeatCounted.AddListener(note("defeat counted"));
    flow->onDefeatSaved.AddListener(note("defeat saved"));
    flow->onNoAmmo.AddListener(note("no ammo"));
    flow->onNoAmmoCounted.AddListener(note("no ammo counted"));
    (flow->*c.end)();
    // Must stop the test on a mismatch, since the loop below indexes expected by the size of seen.
    ASSERT_EQ(seen.size(), c.expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(c.expected[i].moment);
      EXPECT_EQ(seen[i].moment, c.expected[i].moment);
      EXPECT_EQ(seen[i].levelEnded, c.expected[i].levelEnded);
      EXPECT_EQ(seen[i].level, c.expected[i].level);
      EXPECT_EQ(seen[i].tryCount, c.expected[i].tryCount);
      EXPECT_FLOAT_EQ(seen[i].hp, c.expected[i].hp);
      EXPECT_EQ(seen[i].savedLevel, c.expected[i].savedLevel);
      EXPECT_EQ(seen[i].savedTryCount, c.expected[i].savedTryCount);
    }
    // Ends this flow inside its own pass, because its listeners refer to seen, which is gone with
    // the next one.
    af::Destroy(&flow->gameObject());
    Step();
  }
}

}  // namespace
