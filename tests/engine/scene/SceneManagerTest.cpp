#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

// Writes its life into a shared journal as "Awake Name", "Start Name", "Destroy Name".
struct Journal {
  std::vector<std::string> lines;
  bool Has(const std::string& l) const {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
};

class Probe : public Component {
 public:
  explicit Probe(Journal* j) : journal(j) {}
  void Awake() override { journal->lines.push_back("Awake " + gameObject().name); }
  void Start() override { journal->lines.push_back("Start " + gameObject().name); }
  void Update() override { ++updates; }
  void OnDestroy() override { journal->lines.push_back("Destroy " + gameObject().name); }
  Journal* journal;
  int updates = 0;
};

class SceneManagerTest : public test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    scenes = std::make_unique<SceneManager>(*rt);
    scenes->Register(1, "Menu", [this](Scene& s) { Add(s, "Menu"); });
    // A bigger scene built over four frames; its parts find each other at Awake.
    scenes->RegisterSteps(3, "Level", [this] {
      std::vector<SceneStep> steps;
      for (int i = 0; i < 4; ++i)
        steps.push_back([this, i](Scene& s) { Add(s, "Part" + std::to_string(i)); });
      return steps;
    });
    old = Add(*scene, "Old");
    kept = Add(*scene, "Kept");
    rt->DontDestroyOnLoad(&kept->gameObject());
  }
  void TearDown() override {
    scenes.reset();
    RuntimeFixture::TearDown();
  }
  Probe* Add(Scene& s, const std::string& name) {
    return s.CreateGameObject(name)->AddComponent<Probe>(&journal);
  }

  Journal journal;
  std::unique_ptr<SceneManager> scenes;
  Ref<Probe> old, kept;
};

TEST_F(SceneManagerTest, LoadSceneReplacesTheOldSceneAtOnce) {
  ASSERT_TRUE(scenes->LoadScene(1));
  EXPECT_FALSE(old);
  EXPECT_TRUE(journal.Has("Destroy Old"));
  EXPECT_TRUE(journal.Has("Awake Menu"));
  EXPECT_EQ(rt->FindScene(0), nullptr);
  ASSERT_NE(rt->FindScene(1), nullptr);
  EXPECT_EQ(rt->activeScene(), rt->FindScene(1));
  EXPECT_EQ(scenes->activeSceneNumber(), 1);
  ASSERT_TRUE(kept);  // survives every load
  EXPECT_FALSE(journal.Has("Destroy Kept"));

  // Loading the same number again builds it afresh.
  Ref<GameObject> menu = rt->FindScene(1)->Find("Menu");
  ASSERT_TRUE(scenes->LoadScene(1));
  EXPECT_FALSE(menu);
  EXPECT_NE(rt->FindScene(1)->Find("Menu"), nullptr);
  EXPECT_TRUE(kept);
  // Objects made after the load go to the new scene.
  EXPECT_EQ(&Instantiate([](GameObject&) {}, "Later")->scene(), rt->FindScene(1));
}

TEST_F(SceneManagerTest, UnknownSceneNumberChangesNothing) {
  log::Capture logs;
  EXPECT_FALSE(scenes->LoadScene(7));
  EXPECT_EQ(scenes->LoadSceneAsync(7), nullptr);
  EXPECT_TRUE(logs.Contains("Scene 7 couldn't be loaded"));
  Step(3);
  EXPECT_TRUE(old);
  EXPECT_EQ(scenes->activeSceneNumber(), 0);
}

// Loads scene 1 from its Update and then checks that it is still there.
class Loader : public Component {
 public:
  explicit Loader(bool* survived) : survived_(survived) {}
  void Update() override {
    Ref<Loader> self(this);
    SceneManager::Current()->LoadScene(1);
    *survived_ = static_cast<bool>(self);
  }
  bool* survived_;
};

TEST_F(SceneManagerTest, LoadSceneDuringAFrameHappensAtItsEnd) {
  bool survived = false;
  Ref<Loader> loader = Make("Loader")->AddComponent<Loader>(&survived);
  Step();
  EXPECT_TRUE(survived);  // the caller finished its update
  EXPECT_FALSE(loader);
  EXPECT_FALSE(old);
  EXPECT_TRUE(journal.Has("Awake Menu"));
  EXPECT_FALSE(journal.Has("Start Menu"));  // the new scene starts with the next frame
  Step();
  EXPECT_TRUE(journal.Has("Start Menu"));
  EXPECT_TRUE(kept);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsActivationBackUntilAllowed) {
  Step();  // the old scene is running
  std::shared_ptr<AsyncOperation> op = scenes->LoadSceneAsync(3);
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  EXPECT_EQ(op->progress(), 0.0f);

  const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
  const int oldUpdates = old->updates;
  for (float p : expected) {
    Step();
    EXPECT_FLOAT_EQ(op->progress(), p);
    EXPECT_FALSE(op->isDone());
  }
  // Meanwhile the old scene runs on and nothing of the new one has woken.
  ASSERT_TRUE(old);
  EXPECT_EQ(old->updates, oldUpdates + 8);
  EXPECT_FALSE(journal.Has("Awake Part0"));
  EXPECT_EQ(rt->FindFirstActive<Probe>(), old.get());
  EXPECT_EQ(scenes->activeSceneNumber(), 0);

  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(scenes->activeSceneNumber(), 3);
  // The old scene goes before the new one wakes, and the parts wake in build order.
  const std::vector<std::string> tail(journal.lines.end() - 5, journal.lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Destroy Old", "Awake Part0", "Awake Part1",
                                            "Awake Part2", "Awake Part3"}));
  Step();
  EXPECT_TRUE(journal.Has("Start Part3"));
  EXPECT_EQ(rt->FindScene(3)->rootObjects().size(), 4u);
}

TEST_F(SceneManagerTest, AsyncStepsBuildIntoTheirOwnScene) {
  RegisterTemplate("Crate", [](GameObject&) {});
  scenes->RegisterSteps(2, "Loading", [this] {
    return std::vector<SceneStep>{[this](Scene& s) {
                                    Add(s, "Bar");
                                    Instantiate("Crate");  // no parent: the scene being built
                                  },
                                  [](Scene& s) {
                                    GameObject* hidden = s.CreateGameObject("Hidden");
                                    hidden->SetActive(false);
                                  }};
  });
  std::shared_ptr<AsyncOperation> op = scenes->LoadSceneAsync(2);
  // While it builds, the running scene stays where new objects go.
  Step();
  EXPECT_EQ(rt->activeScene(), scene);
  EXPECT_EQ(&Instantiate("Crate")->scene(), scene);
  Step();
  ASSERT_TRUE(op->isDone());
  Scene* loading = rt->FindScene(2);
  ASSERT_NE(loading, nullptr);
  ASSERT_NE(loading->Find("Crate"), nullptr);
  EXPECT_TRUE(loading->Find("Crate")->activeSelf());
  EXPECT_TRUE(loading->Find("Bar")->activeSelf());
  EXPECT_FALSE(loading->Find("Hidden")->activeSelf());  // as its builder left it
  ClearTemplates();
}

TEST_F(SceneManagerTest, AsyncLoadsRunOneAfterAnother) {
  std::shared_ptr<AsyncOperation> level = scenes->LoadSceneAsync(3);
  std::shared_ptr<AsyncOperation> menu = scenes->LoadSceneAsync(1);
  Step(3);
  EXPECT_EQ(menu->progress(), 0.0f);
  Step();
  EXPECT_TRUE(level->isDone());
  EXPECT_FALSE(menu->isDone());
  EXPECT_EQ(scenes->activeSceneNumber(), 3);
  Step();
  EXPECT_TRUE(menu->isDone());
  EXPECT_EQ(scenes->activeSceneNumber(), 1);
  EXPECT_EQ(rt->FindScene(3), nullptr);
}

// A loading bar in the way a loading scene drives it: a routine that waits for the build,
// lets a few more frames pass, then allows activation, which destroys the routine's owner.
class LoadingBar : public Component {
 public:
  void Start() override { StartRoutine(Load()); }
  Routine Load() {
    op = SceneManager::Current()->LoadSceneAsync(3);
    op->allowSceneActivation = false;
    while (op->progress() < 0.9f) {
      fills.push_back(op->progress());
      co_await NextFrame();
    }
    for (int i = 0; i < 3; ++i) co_await NextFrame();
    op->allowSceneActivation = true;
    co_await WaitUntil([] { return false; });  // ends with its scene
  }
  std::shared_ptr<AsyncOperation> op;
  std::vector<float> fills;
};

TEST_F(SceneManagerTest, LoadingScreenRoutineSeesProgressAndIsEndedByActivation) {
  Ref<LoadingBar> bar = Make("Bar")->AddComponent<LoadingBar>();
  std::shared_ptr<AsyncOperation> op;
  std::vector<float> fills;
  int frames = 0;
  for (; frames < 20 && bar; ++frames) {
    Step();
    if (bar) {
      op = bar->op;
      fills = bar->fills;
    }
  }
  EXPECT_FALSE(bar);
  // Four steps seen on the way, then 0.9 held for three frames, then activation.
  const std::vector<float> seen{0.0f, 0.225f, 0.45f, 0.675f};
  ASSERT_EQ(fills.size(), seen.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(fills[i], seen[i]);
  EXPECT_EQ(frames, 8);
  ASSERT_NE(op, nullptr);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(scenes->activeSceneNumber(), 3);
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace af
