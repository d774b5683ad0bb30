// The battle's progress bar: the arrow follows the character's depth between the top of the
// level and the bottom of the shaft, each standing plank has a mark, and the backdrop's colour
// follows the same progress. Also the dark face behind the backpack that goes at the battle.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/LevelProgressBar.h"
#include "game/world/LevelBackground.h"
#include "game/world/LevelController.h"
#include "game/world/Plank.h"
#include "game/world/SceneBackground.h"
#include "game/world/UI_LevelProgress.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Builds a generated level first, then the bar on a canvas of its own. What the bar follows is a
// bare object that the tests move by hand. UI_LevelProgress::Init is left to each test, so a test
// can look at the bar before it runs or change the planks' record first.
class LevelProgressTest : public af::test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Generate(TestLevel());
    tracked = Make("Character");
    af::GameObject* canvas = Make("Canvas");
    canvas->AddComponent<af::Canvas>();
    rt->BeginConstruction();
    bar = BuildLevelProgressBar(*scene, *canvas, tracked->transform(), view->transform());
    rt->EndConstruction();
    world.background->Init();
    Step();
  }
  float MarkY(size_t i) const {
    return af::RectTransform::Of(*bar.progress->chestList[i]).anchoredPosition.y;
  }
  float ArrowY() const { return bar.progress->_arrowRT->anchoredPosition.y; }
  af::GameObject* tracked = nullptr;
  LevelProgressBar bar;
};

TEST_F(LevelProgressTest, TheArrowAndTheBackdropFollowTheDepth) {
  UI_LevelProgress& p = *bar.progress;
  EXPECT_EQ(p._canvasGroup->alpha, 0.0f) << "hidden before the battle";
  p.Init();
  EXPECT_EQ(p._canvasGroup->alpha, 1.0f);
  const float start = UI_LevelProgress::kStartPoint;
  const float end = world.level->border_y_min;
  ASSERT_LT(end, start);
  struct Case {
    float y;
    float arrowY;
    float progress;
  };
  const float mid = 0.5f * (start + end);
  // The share of the way down is (start - y) / (start - end), and the arrow sits at 405 - 810 *
  // share, held within 405 either way. Halfway gives 0.5 and 0. Four units above the start the
  // share is slightly negative while the arrow stays at 405.
  for (const Case c : {Case{mid, 0.0f, 0.5f}, Case{start, 405.0f, 0.0f}, Case{end, -405.0f, 1.0f},
                       Case{start + 4.0f, 405.0f, -4.0f / (start - end)},
                       Case{end - 2.0f, -405.0f, 1.0f + 2.0f / (start - end)}}) {
    SCOPED_TRACE(c.y);
    tracked->transform().localPosition = af::Vec3(0.0f, c.y, 0.0f);
    Step();
    EXPECT_NEAR(ArrowY(), c.arrowY, 1e-2f) << "clamped to the bar";
    EXPECT_NEAR(world.background->material->GetFloat("_progress"), c.progress, 1e-4f)
        << "the backdrop is not clamped";
  }
}

TEST_F(LevelProgressTest, EveryStandingPlankHasAMarkAndABrokenOneLosesItAtOnce) {
  PDM& d = DataManager<PDM>::Data();
  const auto& seams = world.level->plankPositions;
  ASSERT_GE(seams.size(), 2u);
  ASSERT_EQ(d.planksHP.size(), seams.size());
  // Set before Init, which has to give this plank an inactive mark rather than none, so that the
  // indexes of marks and seams keep matching.
  d.planksHP[1] = 0.0f;  // broken in an earlier attempt
  UI_LevelProgress& p = *bar.progress;
  p.Init();
  ASSERT_EQ(p.chestList.size(), seams.size());
  const float span = p.startPoint - p.endPoint;
  for (size_t i = 0; i < seams.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.chestList[i]->activeSelf(), i != 1);
    // A mark stands for a depth 3 units below its seam: a seam 3 under startPoint gets the share 6
    // / span, which BarY turns into a height on the bar.
    EXPECT_NEAR(MarkY(i), UI_LevelProgress::BarY((p.startPoint - seams[i].y + 3.0f) / span), 1e-3f);
    if (i > 0) {
      EXPECT_LT(MarkY(i), MarkY(i - 1)) << "deeper planks lower on the bar";
    }
  }

  Plank* first = world.level->plankList[0].get();
  ASSERT_NE(first, nullptr);
  // No frame runs between this call and the check, so the mark has to go within Death itself.
  first->Death();
  EXPECT_FALSE(p.chestList[0]->activeSelf()) << "hidden when the plank breaks";
  for (size_t i = 2; i < seams.size(); ++i) EXPECT_TRUE(p.chestList[i]->activeSelf());

  p.Init();  // once only
  EXPECT_EQ(p.chestList.size(), seams.size());
}

TEST_F(LevelProgressTest, TheBackgroundBehindTheBackpackFadesAndGoes) {
  // The reference reads as null once the object is destroyed, which the raw pointer in bar cannot
  // show.
  af::Ref<LevelBackground> background(bar.background);
  af::SpriteRenderer* sprite = bar.background->Background;
  const af::Vec4 st = sprite->sharedMaterial->GetVector("_BaseMap_ST");
  Step(30);
  EXPECT_GT(sprite->sharedMaterial->GetVector("_BaseMap_ST").w, st.w)
      << "its stone drifts while the player packs";
  // Starting below 1 shows that the fade begins at the current alpha: halfway from 0.8 is 0.4,
  // while a fade from 1 would give 0.5, outside the tolerance.
  sprite->color.a = 0.8f;
  bar.background->Hide();
  Step(12);  // 0.2 s of 0.4
  ASSERT_TRUE(background);
  EXPECT_NEAR(sprite->color.a, 0.4f, 0.05f);
  EXPECT_EQ(sprite->color.r, 1.0f) << "only the alpha fades";
  Step(20);
  EXPECT_FALSE(background) << "destroyed once faded";
}

}  // namespace
