// Damage numbers and info texts: texts, colours and sizes by type, and the rise-and-fade
// that ends with the object destroyed, or for damage numbers back in their pool.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMesh.h"
#include "game/content/ContentLibrary.h"
#include "game/content/PM.h"
#include "game/feedback/DamageText.h"
#include "game/feedback/FX_InfoText.h"
#include "game/templates/FeedbackTemplates.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// Makes damage numbers and info texts from their templates in a small runtime, feeds them through
// SetInfo or Show, and reads the label, icon and transform back. SetUp has to register the
// templates and hand PM its catalog first, because the two helpers look up template names there.
// The table-driven tests check the look right after SetInfo, without stepping a frame. The later
// ones step frames to follow the animation, the pool's live and free counts and the time scale,
// and one runs a separate routine beside a pooled number to compare the two frame by frame.
class FloatingTextTest : public af::test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    RegisterFeedbackTemplates();
    auto* pm = Make("PM")->AddComponent<PM>();
    pm->Data = ContentLibrary::Current().catalog();
  }
  // Gives null when the template cannot be made or lacks the component, so a caller asserts on the
  // result before using it.
  DamageText* NewDamageText() {
    af::GameObject* go = af::Instantiate(PM::Instance()->Data->damageText().name);
    return go ? go->GetComponent<DamageText>() : nullptr;
  }
  FX_InfoText* NewInfoText() {
    af::GameObject* go = af::Instantiate(PM::Instance()->Data->fx_InfoText().name);
    return go ? go->GetComponent<FX_InfoText>() : nullptr;
  }
};

TEST_F(FloatingTextTest, DamageNumbersByType) {
  const af::Color orange{1.0f, 174 / 255.0f, 88 / 255.0f, 1.0f};
  const af::Color red{1.0f, 74 / 255.0f, 74 / 255.0f, 1.0f};
  const af::Color grey{0.3f, 0.3f, 0.3f, 1.0f};
  const af::Color white{1, 1, 1, 1};
  struct Case {
    DamageType type;
    float damage;
    const char* text;
    af::Color color;
    float sizeFactor;
  };
  // Amounts are rounded to the nearest whole number, not cut off: 12.6 becomes 13 and 1234.4
  // becomes 1234. A hit of 0.4 still shows "-0", while blocked and miss show a word whatever the
  // amount.
  const Case cases[] = {
      {DamageType::usual, 12.6f, "-13", orange, 1.0f},
      {DamageType::critical, 12.6f, "-13!", red, 1.3f},
      {DamageType::fromEnemy, 1234.4f, "-1234", red, 1.0f},
      {DamageType::blocked, 50.0f, "blocked", grey, 1.0f},
      {DamageType::subDamage, 0.4f, "-0", white, 1.0f},
      {DamageType::miss, 7.0f, "MISS", white, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DamageText* d = NewDamageText();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->damageText, nullptr);
    // Read before SetInfo, which enlarges the label for a critical hit; the expected size is
    // relative to the template's, not a fixed number.
    const float authoredSize = d->damageText->characterSize;
    d->SetInfo({1.5f, -2.0f}, c.damage, c.type);
    EXPECT_EQ(d->damageText->text, c.text);
    EXPECT_EQ(d->damageText->color, c.color);
    EXPECT_FLOAT_EQ(d->damageText->characterSize, authoredSize * c.sizeFactor);
    EXPECT_EQ(d->transform().position(), af::Vec3(1.5f, -2.0f, 0.0f));
  }
}

TEST_F(FloatingTextTest, InfoTextsByType) {
  const af::Color white{1, 1, 1, 1};
  struct Case {
    FX_InfoTextType type;
    const char* text;
    bool authoredColor;  // keeps the template's colour
    // Not compared when authoredColor is set, so those rows leave it empty.
    af::Color color;
    bool icon;
    bool centred;
    float speed;
  };
  // Each row is given the text "25". Amount types put a sign before it, but life shows "+1" and
  // the word types show their own word instead.
  const Case cases[] = {
      {FX_InfoTextType::damage, "-25", false, {1, 65 / 255.0f, 65 / 255.0f, 1}, false, false, 2},
      {FX_InfoTextType::coin, "+25", false, white, true, false, 1},
      {FX_InfoTextType::rewardCoins, "+25", false, white, true, false, 1},
      {FX_InfoTextType::newItem, "NEW ITEM!", false, white, false, true, 1},
      {FX_InfoTextType::doubleShot, "DOUBLE SHOT!", false, white, false, false, 1},
      {FX_InfoTextType::ricochet, "RICOCHET!", false, white, false, false, 1},
      {FX_InfoTextType::key, "KEY!", true, {}, false, true, 1},
      {FX_InfoTextType::lucky, "LUCKY!", true, {}, false, true, 1},
      {FX_InfoTextType::gem, "+25", false, white, true, false, 1},
      {FX_InfoTextType::life, "+1", false, white, true, false, 1},
      {FX_InfoTextType::wow, "WOW!", true, {}, false, true, 1},
      {FX_InfoTextType::heal, "+25", false, {106 / 255.0f, 1, 100 / 255.0f, 1}, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    FX_InfoText* info = NewInfoText();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->damageText, nullptr);
    ASSERT_NE(info->coinSprite, nullptr);
    // The colour, offset and icon are taken before SetInfo changes them, as the checks below
    // compare against the template's own values.
    const af::Color authored = info->damageText->color;
    const af::Vec3 textOffset = info->damageText->transform().localPosition;
    // With a zero offset in the template, a centred text and one left in place would look the same
    // to the position check below.
    ASSERT_NE(textOffset, af::Vec3(0.0f)) << "the template leaves room for the icon";
    const auto coin = info->coinSprite->sprite;
    info->SetInfo({0.0f, 3.0f}, "25", c.type);  // mid-shaft: no wall to keep clear of
    EXPECT_EQ(info->damageText->text, c.text);
    EXPECT_EQ(info->damageText->color, c.authoredColor ? authored : c.color);
    EXPECT_EQ(info->coinSprite->gameObject().activeSelf(), c.icon);
    EXPECT_EQ(info->damageText->transform().localPosition, c.centred ? af::Vec3(0.0f) : textOffset);
    if (c.centred) {
      EXPECT_EQ(info->damageText->anchor, af::TextAnchor::MiddleCenter);
    }
    EXPECT_EQ(info->speed, c.speed);
    EXPECT_EQ(info->transform().position(), af::Vec3(0.0f, 3.0f, 0.0f));
    if (c.type == FX_InfoTextType::coin) {
      EXPECT_EQ(info->coinSprite->sprite, coin);
    }
    if (c.type == FX_InfoTextType::gem || c.type == FX_InfoTextType::life) {
      EXPECT_NE(info->coinSprite->sprite, coin) << "the catalog's icon replaces the coin";
      EXPECT_NE(info->coinSprite->sprite, nullptr);
    }
    if (c.type == FX_InfoTextType::life) {
      EXPECT_EQ(info->coinSprite->transform().localScale, af::Vec3(0.1808706f));
    }
    if (c.type == FX_InfoTextType::doubleShot) {
      EXPECT_FLOAT_EQ(info->damageText->characterSize, 3.12f * FX_InfoText::kWorldUnitsPerFontSize);
    }
  }
}

TEST_F(FloatingTextTest, InfoTextsStayBetweenTheShaftsWallsClearOfTheDepthGauge) {
  struct Case {
    float x;
    FX_InfoTextType type;
    const char* text;
  };
  const Case cases[] = {
      {2.9f, FX_InfoTextType::doubleShot, ""},  // at the right wall, under the gauge
      {-2.9f, FX_InfoTextType::doubleShot, ""},
      {2.95f, FX_InfoTextType::coin, "250"},  // left-anchored beside its coin
      {2.8f, FX_InfoTextType::wow, ""},
      {0.0f, FX_InfoTextType::doubleShot, ""},  // room enough: left where it is
  };
  constexpr float kWall = FX_InfoText::kShaftHalfWidth;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(static_cast<int>(c.type)));
    FX_InfoText* fx = NewInfoText();
    ASSERT_NE(fx, nullptr);
    fx->SetInfo({c.x, 1.0f}, c.text, c.type);
    const af::TextMesh* t = fx->damageText;
    int w = 0, h = 0;
    // With no font there is no width to check. The skip leaves the whole test, not just this case.
    if (!af::TextCache::Measure(t->text, 64, t->bold, w, h)) GTEST_SKIP() << "no font";
    // The measured pixels belong to a size of 64, so dividing by 64 and applying the label's size
    // and scale gives world units: 320 pixels at characterSize 0.5 and scale 1 are 2.5 units wide.
    const float width = w * t->characterSize / 64.0f * t->transform().lossyScale().x;
    float left = t->transform().position().x;
    // A centred label reaches half its width to either side of its position: centred at 1 and 2
    // wide, it starts at 0. Other labels are taken to start at their position.
    if (t->anchor == af::TextAnchor::MiddleCenter) left -= width * 0.5f;
    EXPECT_GE(left, -kWall - 0.01f) << t->text;
    EXPECT_LE(left + width, kWall + 0.01f) << t->text;
    // Keeping clear of the walls may move a text sideways only.
    EXPECT_FLOAT_EQ(fx->transform().position().y, 1.0f);
    if (c.x == 0.0f) {
      EXPECT_FLOAT_EQ(fx->transform().position().x, 0.0f);
    }
    af::DestroyImmediate(&fx->gameObject());
  }
}

TEST_F(FloatingTextTest, ANumberRisesFadesAndGoesBackToThePoolForTheNextHit) {
  DamageText* d = DamageText::Show({0.0f, 1.0f, 0.0f}, 5.0f, DamageType::critical);
  ASSERT_NE(d, nullptr);
  DamageNumbers& pool = DamageNumbers::Current();
  af::TextMesh* label = d->damageText;
  // Show has already enlarged this label for the critical hit, so the factor is divided out to get
  // the template's size. The reuse check further down needs it to prove that the enlargement does
  // not stay on the pooled object.
  const float authoredSize = label->characterSize / DamageText::kCriticalSizeFactor;
  const int frames = static_cast<int>(d->animation.duration * 60.0f);
  Step(frames * 3 / 4);
  EXPECT_GT(d->transform().position().y, 1.0f);
  EXPECT_LT(label->color.a, 1.0f);
  EXPECT_GT(label->color.a, 0.0f);
  EXPECT_EQ(pool.liveCount(), 1u);
  // Both divisions round down, so together they can fall a frame short: 62 frames give 46 and 15,
  // which is 61. The three extra frames cover that and the frame in which the number is hidden.
  Step(frames / 4 + 3);
  EXPECT_FALSE(d->gameObject().activeSelf()) << "hidden once it has faded";
  EXPECT_EQ(pool.liveCount(), 0u);
  EXPECT_EQ(pool.freeCount(), 1u);

  // The next hit shows the same object again, as new: place, opacity and size.
  DamageText* again = DamageText::Show({2.0f, -1.0f, 0.0f}, 7.0f, DamageType::usual);
  EXPECT_EQ(again, d);
  EXPECT_TRUE(again->gameObject().activeSelf());
  EXPECT_EQ(again->transform().position(), af::Vec3(2.0f, -1.0f, 0.0f));
  EXPECT_EQ(label->text, "-7");
  // The comparison includes alpha, so it also proves that the faded opacity was restored.
  EXPECT_EQ(label->color, DamageText::kUsualColor);
  EXPECT_FLOAT_EQ(label->characterSize, authoredSize);
  // Two at once: the second is a new object, drawn after the first among equals.
  DamageText* other = DamageText::Show({0.0f, 0.0f, 0.0f}, 1.0f, DamageType::usual);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, again);
  EXPECT_GT(other->damageText->creationIndex(), label->creationIndex());
  Step();
  EXPECT_EQ(pool.liveCount(), 2u);
}

// A number of its own started its animation in the start pass after it was made and moved
// from the frame after. The pooled ones must keep to those frames, wherever the hit came from:
// a frame early or late is a different picture.
class FloatReference : public af::Component {
 public:
  // Copied from the pooled number by HitSpawner before Start runs, so both play with the same
  // settings.
  FloatAnimation animation;
  float rise = 0.0f, alpha = 1.0f;
  bool done = false;
  void Start() override {
    // The routine takes the component as a parameter instead of capturing it. The lambda object is
    // a temporary that is gone once this statement ends, while parameters are kept in the
    // coroutine's own frame and stay valid after each suspension.
    StartRoutine([](FloatReference* self) -> af::Routine {
      co_await self->animation.Play([self](float r, float a) {
        self->rise = r;
        self->alpha = a;
      });
      self->done = true;
    }(this));
  }
};

// Makes a pooled number and its reference in the same call, from either the fixed step or the
// update, so both begin at the same point of the frame and can be compared from then on.
class HitSpawner : public af::Component {
 public:
  bool inFixed = false;
  // Cleared by the first spawn; without it every later step would make another pair and overwrite
  // the pointers the test is reading.
  bool armed = true;
  DamageText* shown = nullptr;
  FloatReference* reference = nullptr;
  void FixedUpdate() override {
    if (inFixed) Spawn();
  }
  void Update() override {
    if (!inFixed) Spawn();
  }

 private:
  void Spawn() {
    if (!armed) return;
    armed = false;
    shown = DamageText::Show({0.0f, 0.0f, 0.0f}, 3.0f, DamageType::usual);
    reference = gameObject().scene().CreateGameObject("ref")->AddComponent<FloatReference>();
    reference->animation = shown->animation;
  }
};

TEST_F(FloatingTextTest, PooledNumbersMoveInTheFramesTheirOwnRoutineWould) {
  for (bool inFixed : {true, false}) {
    SCOPED_TRACE(inFixed ? "hit in a fixed step" : "hit in an update");
    auto* spawner = Make("spawner")->AddComponent<HitSpawner>();
    spawner->inFixed = inFixed;
    Step(3);  // the spawner starts, and spawns in one of these
    ASSERT_NE(spawner->shown, nullptr);
    DamageText* d = spawner->shown;
    const FloatReference* ref = spawner->reference;
    int frames = 0;
    // The limit of 200 frames keeps a routine that never finishes from hanging the test; the check
    // of done after the loop then reports it.
    while (!ref->done && frames++ < 200) {
      ASSERT_TRUE(d->gameObject().activeSelf()) << "frame " << frames;
      // Compared exactly, without a tolerance, so a shift of one frame shows up. The height can be
      // set against the rise directly because the number was shown at y 0.
      EXPECT_EQ(d->transform().position().y, ref->rise) << "frame " << frames;
      EXPECT_EQ(d->damageText->color.a, ref->alpha) << "frame " << frames;
      Step();
    }
    EXPECT_TRUE(ref->done);
    // No frame is stepped between the end of the loop and this check, so hiding one frame late
    // fails here.
    EXPECT_FALSE(d->gameObject().activeSelf()) << "hidden in the frame the routine ended";
    af::DestroyImmediate(&spawner->gameObject());
  }
}

TEST_F(FloatingTextTest, FastTypesEndSoonerAndPausedTimeHoldsThem) {
  FX_InfoText* heal = NewInfoText();
  FX_InfoText* coin = NewInfoText();
  heal->SetInfo({0, 0}, "5", FX_InfoTextType::heal);
  coin->SetInfo({0, 0}, "5", FX_InfoTextType::coin);
  // These references turn null when their object is destroyed; the raw pointers would dangle and
  // could not be tested.
  af::Ref<FX_InfoText> healRef = heal, coinRef = coin;
  // The coin text runs at speed 1 and the heal text at speed 2, so heal needs about half of these
  // frames.
  const int frames = static_cast<int>(coin->animation.duration * 60.0f);

  af::Time::SetTimeScale(0.0f);
  // Twice the coin's whole duration passes in frames, yet with a time scale of 0 none of it may
  // count towards either text.
  Step(frames * 2);
  EXPECT_TRUE(healRef.get() && coinRef.get()) << "gameplay texts stand still in a pause";
  af::Time::SetTimeScale(1.0f);
  // For a duration of one second this is 33 of 60 frames: heal ended at about 30, while coin still
  // has some 27 to go. The second batch of 33 then carries coin past its end.
  Step(frames / 2 + 3);
  EXPECT_EQ(healRef.get(), nullptr);
  EXPECT_TRUE(coinRef.get());
  Step(frames / 2 + 3);
  EXPECT_EQ(coinRef.get(), nullptr);
}

}  // namespace
