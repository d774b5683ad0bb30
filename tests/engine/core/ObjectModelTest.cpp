/*
 * Checks the component runtime by its visible effects: hook order, activation, destruction,
 * lookups, sibling order, singletons and frame timing. Tests build objects in the fixture's scene,
 * attach small components that record calls, advance frames and compare the records. Creating or
 * activating an object can run hooks at once, while Start and the update hooks wait for a frame,
 * so tests often clear the log or reset a count before the part they measure. Destroyed objects
 * are watched through Ref, which turns false when its object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

using test::RuntimeFixture;

// Writes every life-cycle call as "<tag>.<hook>" into a shared journal.
struct Journal : Component {
  // Not owned. While it is null Note records nothing, so a journal made by a plain builder can run
  // its hooks without a log.
  std::vector<std::string>* out = nullptr;
  std::string tag = "c";
  int value = 0;  // set by builders before Awake
  // Differs from the default of value, so -1 means that Awake has not run.
  int valueAtAwake = -1;
  void Note(const char* hook) {
    if (out) out->push_back(tag + "." + hook);
  }
  void Awake() override {
    valueAtAwake = value;
    Note("Awake");
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

struct Counter : Component {
  int updates = 0;
  int starts = 0;
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

class ObjectModel : public RuntimeFixture {
 protected:
  // The construction bracket holds Awake and OnEnable back until out and tag are set. Without it
  // both hooks would run inside AddComponent, where out is still null, and would be missing from
  // the log. On an inactive object they stay pending even after EndConstruction.
  Journal* AddJournal(GameObject* go, const std::string& tag) {
    rt->BeginConstruction();
    auto* j = go->AddComponent<Journal>();
    j->out = &log;
    j->tag = tag;
    rt->EndConstruction();
    return j;
  }
  // Shared by all journals of one test, so it shows the order of hooks across objects. GoogleTest
  // builds a new fixture for each test, so it starts empty.
  std::vector<std::string> log;
};

TEST_F(ObjectModel, LifeCycleRunsInFrameOrder) {
  AddJournal(Make("a"), "a");
  // Both hooks have run before any frame; Start has not.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  log.clear();
  // 0.02 s fixed step at 50 fps: exactly one fixed step per frame.
  Step(1, 50.0f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  log.clear();
  // The second frame has the same hooks without Start, which runs once in a component's life.
  Step(1, 50.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(ObjectModel, BuilderValuesAreSetBeforeAwake) {
  // The builder runs before the new components awake, so Awake already sees 42 and not the default
  // 0.
  GameObject* go = Instantiate(
      [](GameObject& root) {
        auto* j = root.AddComponent<Journal>();
        j->value = 42;
      },
      "built");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<Journal>()->valueAtAwake, 42);
}

TEST_F(ObjectModel, DestroyWaitsForTheEndOfTheFrameDestroyImmediateDoesNot) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  // The raw pointers dangle once the objects are destroyed, so their survival is asked of these
  // references.
  Ref<GameObject> ra(a), rb(b);
  Ref<Journal> ja(AddJournal(a, "a"));
  Destroy(a);
  EXPECT_TRUE(ra) << "Destroy takes effect at the end of the frame";
  EXPECT_TRUE(a->destroyMarked());
  DestroyImmediate(b);
  EXPECT_FALSE(rb);
  Step();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(ja) << "components go with their object";
  EXPECT_EQ(log.back(), "a.OnDestroy");
}

// Only p and g carry journals; c links them, which shows that destruction passes through an object
// without hooks of its own to reach a grandchild.
TEST_F(ObjectModel, DestroyingAParentDestroysItsChildrenChildrenHooksFirst) {
  GameObject* p = Make("p");
  GameObject* c = Make("c", p);
  GameObject* g = Make("g", c);
  AddJournal(p, "p");
  AddJournal(g, "g");
  Ref<GameObject> rc(c), rg(g);
  // Drops the Awake and OnEnable entries, so the comparison below holds only the hooks of
  // destruction.
  log.clear();
  DestroyImmediate(p);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rg);
  EXPECT_EQ(log,
            (std::vector<std::string>{"g.OnDisable", "g.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_EQ(scene->objectCount(), 0u);
}

TEST_F(ObjectModel, DestroyingOnlyAComponentLeavesTheObject) {
  GameObject* a = Make("a");
  Ref<Journal> j(AddJournal(a, "a"));
  a->AddComponent<Counter>();
  // Passing the component rather than its object limits the destruction to that component.
  Destroy(j.get());
  Step();
  EXPECT_FALSE(j);
  EXPECT_EQ(a->GetComponent<Journal>(), nullptr);
  EXPECT_NE(a->GetComponent<Counter>(), nullptr);
}

TEST_F(ObjectModel, DelayedDestroyUsesGameTime) {
  Ref<GameObject> a(Make("a"));
  Destroy(a.get(), 0.5f);
  // The delay runs out between frames 29 and 30, which fits frames of 1/60 s: 29 of them make
  // 0.483 s, and 30 make 0.5 s.
  Step(29);
  EXPECT_TRUE(a);
  Step(1);
  EXPECT_FALSE(a);
}

TEST_F(ObjectModel, DeactivatingAParentDisablesTheSubtreeAndStartRunsOnce) {
  GameObject* p = Make("p");
  GameObject* c = Make("c", p);
  auto* counter = c->AddComponent<Counter>();
  Step(2);
  EXPECT_EQ(counter->starts, 1);
  EXPECT_EQ(counter->updates, 2);
  p->SetActive(false);
  // An object keeps its own flag when a parent is switched off. Only the combined state changes,
  // which is why reactivating p is enough to bring c back.
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(counter->isActiveAndEnabled());
  Step(3);
  EXPECT_EQ(counter->updates, 2);
  p->SetActive(true);
  // Updates go on from 2 to 3, and starts stays at 1 because becoming active again does not repeat
  // Start.
  Step(1);
  EXPECT_EQ(counter->starts, 1);
  EXPECT_EQ(counter->updates, 3);
}

TEST_F(ObjectModel, StartWaitsForAComponentHiddenBeforeItsFirstFrame) {
  // As rocks in chunks that are switched off before the first frame: awoken, not started.
  GameObject* chunk = Make("chunk");
  auto* hidden = Make("rock", chunk)->AddComponent<Counter>();
  auto* off = Make("off")->AddComponent<Counter>();
  off->SetEnabled(false);
  // Switches another component off from within the first frame, after that frame has begun but
  // before the target has started. The target must be set before the first Step, since Start
  // dereferences it.
  struct Disabler : Component {
    Component* target = nullptr;
    void Start() override { target->SetEnabled(false); }  // before the target's Start
  };
  // Created before late so that its Start comes first; in the other order late would have started
  // before it was disabled.
  auto* disabler = Make("d")->AddComponent<Disabler>();
  auto* late = Make("late")->AddComponent<Counter>();
  disabler->target = late;
  // Done after the rock's component was added, so that component has already been active once and
  // lacks only its Start.
  chunk->SetActive(false);
  Step(3);
  EXPECT_EQ(hidden->starts, 0);
  EXPECT_EQ(off->starts, 0);
  EXPECT_EQ(late->starts, 0);
  EXPECT_EQ(late->updates, 0);

  chunk->SetActive(true);
  off->SetEnabled(true);
  // The disabler's Start has already run and does not come again, so late stays enabled from here.
  late->SetEnabled(true);
  // Start and the first Update share a frame: two frames give one start and two updates.
  Step(2);
  for (const Counter* c : {hidden, off, late}) {
    EXPECT_EQ(c->starts, 1) << c->gameObject().name;
    EXPECT_EQ(c->updates, 2) << c->gameObject().name;
  }
}

TEST_F(ObjectModel, AwakeWaitsUntilTheObjectIsFirstActive) {
  GameObject* p = Make("p");
  p->SetActive(false);
  // c is active itself, but its parent is not, and that is enough to hold Awake back.
  GameObject* c = Make("c", p);
  Journal* j = AddJournal(c, "c");
  EXPECT_TRUE(log.empty());
  p->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  EXPECT_TRUE(j->isActiveAndEnabled());
}

// A component that never awoke gets no OnDisable either: the log stays empty from creation to
// destruction.
TEST_F(ObjectModel, InactiveComponentNeverAwakeGetsNoOnDestroy) {
  GameObject* p = Make("p");
  p->SetActive(false);
  AddJournal(p, "p");
  DestroyImmediate(p);
  EXPECT_TRUE(log.empty());
}

TEST_F(ObjectModel, ComponentLookupsFollowTheHierarchy) {
  GameObject* root = Make("root");
  GameObject* a = Make("a", root);
  GameObject* b = Make("b", a);
  GameObject* hidden = Make("hidden", root);
  root->AddComponent<Counter>();
  b->AddComponent<Counter>();
  hidden->AddComponent<Counter>();
  hidden->SetActive(false);
  // The search begins at the object itself, so b finds its own counter, while a has none and goes
  // up to root.
  EXPECT_EQ(b->GetComponentInParent<Counter>(), b->GetComponent<Counter>());
  EXPECT_EQ(a->GetComponentInParent<Counter>(), root->GetComponent<Counter>());
  // The count includes root itself: root and b make 2, and passing true adds the inactive one for
  // 3.
  EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 3u);
  EXPECT_EQ(rt->FindFirstActive<Counter>(), root->GetComponent<Counter>());
  root->GetComponent<Counter>()->gameObject().SetActive(false);
  EXPECT_EQ(rt->FindFirstActive<Counter>(), nullptr) << "the whole tree is inactive now";
}

TEST_F(ObjectModel, SiblingOrderCanBeChanged) {
  GameObject* p = Make("p");
  GameObject* a = Make("a", p);
  GameObject* b = Make("b", p);
  GameObject* c = Make("c", p);
  c->SetAsFirstSibling();
  EXPECT_EQ(p->children(), (std::vector<GameObject*>{c, a, b}));
  // The index is the place in the finished list: c leaves [c, a, b] and goes back in at 1, giving
  // [a, c, b].
  c->SetSiblingIndex(1);
  EXPECT_EQ(p->children(), (std::vector<GameObject*>{a, c, b}));
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  a->SetAsLastSibling();
  EXPECT_EQ(p->children(), (std::vector<GameObject*>{c, b, a}));
}

TEST_F(ObjectModel, RootsKeepTheirOrderThroughRemovalsAndMoves) {
  std::vector<GameObject*> r;
  for (const char* n : {"r0", "r1", "r2", "r3", "r4", "r5"}) r.push_back(Make(n));
  GameObject* holder = Make("holder");
  Destroy(r[1]);
  Destroy(r[3]);
  rt->Frame(1.0f / 60.0f);  // both go at the end of the frame
  // After the two removals the roots are r0, r2, r4, r5, holder. Taking r4 out of the middle must
  // close the gap, so r5 moves to index 2 and holder to 3.
  r[4]->SetParent(holder);
  EXPECT_EQ(scene->rootObjects(), (std::vector<GameObject*>{r[0], r[2], r[5], holder}));
  EXPECT_EQ(r[5]->GetSiblingIndex(), 2);
  EXPECT_EQ(holder->GetSiblingIndex(), 3);
  r[4]->SetParent(nullptr);  // back to the end of the roots
  // From r0, r2, r5, holder, r4 this moves r0 behind r5, and the others keep their order.
  r[0]->SetSiblingIndex(2);
  EXPECT_EQ(scene->rootObjects(), (std::vector<GameObject*>{r[2], r[5], r[0], holder, r[4]}));
  DestroyImmediate(r[5]);
  EXPECT_EQ(r[0]->GetSiblingIndex(), 1);
  EXPECT_EQ(scene->Find("r4"), r[4]);
  EXPECT_EQ(scene->Find("r5"), nullptr);
  DestroyImmediate(r[4]);  // the last root
  EXPECT_EQ(scene->rootObjects(), (std::vector<GameObject*>{r[2], r[0], holder}));
}

struct Shape : Component {};
struct Circle : Shape {};

TEST_F(ObjectModel, LookupsByABaseClassFindDerivedComponentsEveryTime) {
  GameObject* plain = Make("plain");
  GameObject* round = Make("round");
  Shape* s = plain->AddComponent<Shape>();
  Circle* c = round->AddComponent<Circle>();
  // Asked twice each: the second answer comes from what the first learnt about the type.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(plain->GetComponent<Shape>(), s);
    EXPECT_EQ(plain->GetComponent<Circle>(), nullptr);
    EXPECT_EQ(round->GetComponent<Shape>(), c);
    EXPECT_EQ(round->GetComponent<Circle>(), c);
    EXPECT_EQ(round->GetComponent<Counter>(), nullptr);
  }
  // The loop has just asked for a Counter here and found none; that earlier miss must not hide the
  // one added now.
  Counter* k = round->AddComponent<Counter>();
  EXPECT_EQ(round->GetComponents<Component>().size(), 2u);
  EXPECT_EQ(round->GetComponent<Counter>(), k);
}

TEST_F(ObjectModel, ObjectsCreatedDuringUpdateStartNextFrame) {
  // Creates its counter in the middle of the update pass. The new component must not join the pass
  // under way: it has no updates after frame 1, then its Start and first Update in frame 2.
  struct Spawner : Component {
    Counter* spawned = nullptr;
    void Update() override {
      if (!spawned) spawned = gameObject().scene().CreateGameObject("s")->AddComponent<Counter>();
    }
  };
  auto* sp = Make("spawner")->AddComponent<Spawner>();
  Step(1);
  ASSERT_NE(sp->spawned, nullptr);
  EXPECT_EQ(sp->spawned->updates, 0);
  Step(1);
  EXPECT_EQ(sp->spawned->starts, 1);
  EXPECT_EQ(sp->spawned->updates, 1);
}

struct Boss : Singleton<Boss> {};

TEST_F(ObjectModel, SingletonIsFoundOnFirstUseAndForgottenWhenDestroyed) {
  EXPECT_EQ(Boss::Instance(), nullptr);
  GameObject* hidden = Make("hidden");
  hidden->AddComponent<Boss>();
  hidden->SetActive(false);
  EXPECT_EQ(Boss::Instance(), nullptr) << "only active objects count";
  Boss* b = Make("boss")->AddComponent<Boss>();
  EXPECT_EQ(Boss::Instance(), b);
  // Instance must drop the destroyed boss and search again, which then finds the one on the
  // reactivated object.
  DestroyImmediate(&b->gameObject());
  hidden->SetActive(true);
  EXPECT_EQ(Boss::Instance(), hidden->GetComponent<Boss>());
}

TEST_F(ObjectModel, ASingletonAddedAfterAMissIsFoundWhateverCameBetween) {
  struct Plain : Component {};
  EXPECT_EQ(Boss::Instance(), nullptr);
  GameObject* holder = Make("holder");
  for (int i = 0; i < 3; ++i) Make("plain")->AddComponent<Plain>();
  holder->AddComponent<Plain>();
  // This second miss comes after unrelated components were added, also to the object that gets the
  // Boss next.
  EXPECT_EQ(Boss::Instance(), nullptr);
  Boss* b = holder->AddComponent<Boss>();
  EXPECT_EQ(Boss::Instance(), b) << "a new singleton clears the remembered miss";
  DestroyImmediate(holder);
  EXPECT_EQ(Boss::Instance(), nullptr);
  GameObject* later = Make("later");
  // Switched off before the Boss is added, so the component is not awake when the next lookup
  // misses. Activating the object must be enough to make it found.
  later->SetActive(false);
  Boss* c = later->AddComponent<Boss>();
  EXPECT_EQ(Boss::Instance(), nullptr) << "inactive";
  later->SetActive(true);
  EXPECT_EQ(Boss::Instance(), c);
}

TEST_F(ObjectModel, ARequiredSingletonIsFoundOrStopsTheProgramNamingIt) {
  Boss* b = Make("boss")->AddComponent<Boss>();
  EXPECT_EQ(&Boss::Required(), b);
  DestroyImmediate(&b->gameObject());
  // The death test runs the call in a child process and matches its error output, so this process
  // lives on. The pattern also demands some text between the parentheses.
  EXPECT_DEATH(Boss::Required(), "No .*Boss in the loaded scenes \\(.+\\)");
}

TEST_F(ObjectModel, DontDestroyOnLoadSurvivesUnloading) {
  Ref<GameObject> keep(Make("keep"));
  Ref<GameObject> lose(Make("lose"));
  rt->DontDestroyOnLoad(keep.get());
  rt->UnloadScene(scene);
  EXPECT_TRUE(keep);
  EXPECT_FALSE(lose);
}

TEST_F(ObjectModel, ApplicationNotificationsReachEnabledComponents) {
  struct Listener : Component {
    std::vector<std::string> got;
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
  };
  auto* l = Make("l")->AddComponent<Listener>();
  Step();
  rt->BroadcastFocus(false);
  rt->BroadcastPause(true);
  // No frame runs between the broadcasts and the check, so the hooks are called during the
  // broadcasts themselves.
  rt->BroadcastQuit();
  EXPECT_EQ(l->got, (std::vector<std::string>{"blur", "pause", "quit"}));
}

}  // namespace
}  // namespace af

namespace af {
namespace {

TEST_F(ObjectModel, LongFramesAreCappedAndFixedStepsKeepPace) {
  struct Stepper : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  // The cases share one runtime, so time left over from one frame counts in the next. From an
  // empty accumulator, 0.05 s gives 2 steps and leaves 0.01; the capped 0.1 s makes 0.11, so 5
  // steps and again 0.01; then 0.02 s makes 0.03 and 1 step.
  auto* s = Make("s")->AddComponent<Stepper>();
  struct Case {
    float frame;
    double gameTime;
    int steps;
  };
  // 1/60 s frames alternate 0 and 1 steps; a 2 s hitch counts as 0.1 s: five steps, no catch-up.
  for (const Case c : {Case{0.05f, 0.05, 2}, Case{2.0f, 0.1, 5}, Case{0.02f, 0.02, 1}}) {
    const double t0 = rt->clock().time;
    s->steps = 0;
    rt->Frame(c.frame);
    EXPECT_NEAR(rt->clock().time - t0, c.gameTime, 1e-6) << c.frame;
    EXPECT_EQ(s->steps, c.steps) << c.frame;
  }
  s->steps = 0;
  for (int i = 0; i < 50; ++i) rt->Frame(1.0f / 60);
  EXPECT_NEAR(s->steps, 41, 1) << "50 frames of 1/60 s make about 41.7 steps of 0.02 s";
}

TEST_F(ObjectModel, FixedStepsKeepInStepWithGameTimeAtEveryTimeScale) {
  struct Stepper : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* s = Make("s")->AddComponent<Stepper>();
  // The development keys' scales; at 8 a 1/60 s frame holds 6.7 steps.
  for (const float scale : {0.0f, 1.0f, 2.0f, 4.0f, 8.0f}) {
    rt->clock().timeScale = scale;
    const double t0 = rt->clock().time;
    s->steps = 0;
    for (int i = 0; i < 120; ++i) rt->Frame(1.0f / 60);
    const double gameTime = rt->clock().time - t0;
    EXPECT_NEAR(gameTime, 2.0 * scale, 1e-3) << scale;
    // Steps may differ from game time by up to one step of 0.02 s, the part still waiting in the
    // accumulator. At scale 8, 120 frames make 16 s, or about 800 steps; at 0 there is neither
    // time nor steps.
    EXPECT_NEAR(s->steps * 0.02, gameTime, 0.02 + 1e-6) << "time scale " << scale;
  }
  // A hitch at 8: its capped 0.1 s is 0.8 s of game time, and all of it is stepped.
  rt->clock().fixedAccumulator = 0.0;
  // With the accumulator emptied, 0.8 s over 0.02 s gives exactly 40; a remainder from the loop
  // could have added one more.
  s->steps = 0;
  rt->Frame(2.0f);
  EXPECT_EQ(s->steps, 40);
  rt->clock().timeScale = 1.0f;
}

TEST_F(ObjectModel, HooksInheritedFromABaseClassAreCalled) {
  // The runtime calls only the hooks a class overrides; one overridden in a base counts.
  struct Ticking : Component {
    int updates = 0, lates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
  };
  // Overrides FixedUpdate itself and inherits the other two hooks, so both sources are tested in
  // one object.
  struct Derived : Ticking {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  struct Plain : Component {};
  Make("plain")->AddComponent<Plain>();
  auto* d = Make("d")->AddComponent<Derived>();
  // At 50 frames a second each frame is as long as one fixed step, so all three counters should
  // agree.
  Step(3, 50.0f);
  EXPECT_EQ(d->updates, 3);
  EXPECT_EQ(d->lates, 3);
  EXPECT_EQ(d->fixed, 3);
  d->SetEnabled(false);
  Step(1, 50.0f);
  EXPECT_EQ(d->updates, 3);
  d->SetEnabled(true);
  Step(1, 50.0f);
  EXPECT_EQ(d->updates, 4);
}

}  // namespace
}  // namespace af
