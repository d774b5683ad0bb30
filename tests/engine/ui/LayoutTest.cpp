// Horizontal layout and rect-transform placement.
#include "engine/ui/LayoutGroup.h"

#include <functional>

#include "tests/engine/ui/UiFixture.h"

namespace af {
namespace {

class Layout : public test::UiFixture {
 protected:
  // A 1000 x 200 row at canvas (0, 1000) with children of the given widths, 80 high.
  HorizontalLayoutGroup* Row(std::initializer_list<float> widths) {
    rowGo = Element("Row", nullptr, 0, 1000, 1000, 1200, false);
    auto* g = rowGo->AddComponent<HorizontalLayoutGroup>();
    g->padding = {20, 0, 10, 0};
    g->spacing = 10;
    for (float w : widths) {
      GameObject* c = Make("Child", rowGo);
      RectTransform::Of(*c).sizeDelta = {w, 80};
      kids.push_back(c);
    }
    return g;
  }
  Rect At(int i) { return RectTransform::Of(*kids[i]).canvasRect(); }
  GameObject* MakeChild(GameObject* parent) { return Make("Child", parent); }
  GameObject* rowGo = nullptr;
  std::vector<GameObject*> kids;
};

TEST_F(Layout, PlacesChildrenLeftToRightAtOnce) {
  Row({100, 200, 100});
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*rowGo));  // no frame needed
  EXPECT_EQ(At(0), (Rect{20, 1110, 100, 80}));
  EXPECT_EQ(At(1), (Rect{130, 1110, 200, 80}));
  EXPECT_EQ(At(2), (Rect{340, 1110, 100, 80}));
}

TEST_F(Layout, AlignmentAndSkippedChildren) {
  HorizontalLayoutGroup* g = Row({100, 200, 100});
  g->childAlignment = TextAnchor::MiddleCenter;
  kids[1]->SetActive(false);
  Step();  // the interface system lays changed groups out before drawing
  // Two children of 100 and a gap of 10 centred in the 980 x 190 inside the padding.
  const float x0 = 20 + (980 - 210) / 2.0f;
  EXPECT_EQ(At(0), (Rect{x0, 1000 + (190 - 80) / 2.0f, 100, 80}));
  EXPECT_EQ(At(2).x, x0 + 110);
  // Ignored children keep their own place.
  kids[1]->SetActive(true);
  kids[1]->AddComponent<LayoutElement>()->ignoreLayout = true;
  const Rect before = At(1);
  Step();
  EXPECT_EQ(At(1), before);
}

// Groups lay out only when something they read changed; each change that matters must still
// move the row in the next frame, as a pass every frame did.
TEST_F(Layout, EveryChangeThatMattersLaysTheRowOutAgain) {
  struct Case {
    const char* what;
    std::function<void(HorizontalLayoutGroup&)> change;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"a child grows",
       [this](HorizontalLayoutGroup&) { RectTransform::Of(*kids[0]).sizeDelta.x = 150; },
       [this] { EXPECT_EQ(At(1).x, 20 + 150 + 10); }},
      {"a child leaves", [this](HorizontalLayoutGroup&) { kids[0]->SetActive(false); },
       [this] { EXPECT_EQ(At(1).x, 20); }},
      {"a child is moved by hand",
       [this](HorizontalLayoutGroup&) {
         RectTransform::Of(*kids[1]).anchoredPosition = {500, -500};
       },
       [this] {
         EXPECT_EQ(At(1), (Rect{130, 1110, 200, 80}));
       }},
      {"a child's pivot",
       [this](HorizontalLayoutGroup&) {
         RectTransform::Of(*kids[1]).pivot = {0, 0};
       },
       [this] {
         EXPECT_EQ(At(1), (Rect{130, 1110, 200, 80}));
       }},
      {"a new child",
       [this](HorizontalLayoutGroup&) {
         GameObject* c = MakeChild(rowGo);
         RectTransform::Of(*c).sizeDelta = {50, 80};
         kids.push_back(c);
       },
       [this] { EXPECT_EQ(At(3).x, 450); }},
      {"a child reparented away", [this](HorizontalLayoutGroup&) { kids[0]->SetParent(canvasGo); },
       [this] { EXPECT_EQ(At(1).x, 20); }},
      {"the group's settings", [](HorizontalLayoutGroup& g) { g.spacing = 30; },
       [this] { EXPECT_EQ(At(2).x, 20 + 100 + 30 + 200 + 30); }},
      {"an ignored child",
       [this](HorizontalLayoutGroup&) {
         kids[0]->AddComponent<LayoutElement>()->ignoreLayout = true;
       },
       [this] { EXPECT_EQ(At(1).x, 20); }},
      {"the group's own size",
       [this](HorizontalLayoutGroup& g) {
         g.childAlignment = TextAnchor::UpperRight;
         Step(2);
         RectTransform::Of(*rowGo).sizeDelta.x = 800;  // right edge from 1000 to 800
       },
       [this] { EXPECT_EQ(At(2).x + At(2).width, 800); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kids.clear();
    HorizontalLayoutGroup* g = Row({100, 200, 100});
    Step(3);  // laid out and settled
    ASSERT_EQ(At(1), (Rect{130, 1110, 200, 80}));
    EXPECT_FALSE(g->LayoutIfChanged()) << "nothing changed: no pass";
    c.change(*g);
    Step();
    c.check();
    for (GameObject* k : kids)
      if (k->parent() != rowGo) DestroyImmediate(k);
    DestroyImmediate(rowGo);
  }
}

TEST_F(Layout, ControlledWidthsShareTheSpareRoom) {
  HorizontalLayoutGroup* g = Row({100, 100});
  g->childControlWidth = g->childForceExpandWidth = true;
  g->childControlHeight = true;
  kids[0]->AddComponent<LayoutElement>()->preferredWidth = 300;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*rowGo));
  // 980 inside: 300 + 100 + 10 leaves 570, 285 each.
  EXPECT_FLOAT_EQ(At(0).width, 585);
  EXPECT_FLOAT_EQ(At(1).width, 385);
  EXPECT_FLOAT_EQ(At(1).height, 190);
  EXPECT_FLOAT_EQ(At(1).x + At(1).width, 1000);
}

TEST_F(Layout, AnchorsStretchAndOffset) {
  GameObject* parent = Element("Parent", nullptr, 100, 100, 500, 300, false);
  GameObject* child = Make("Child", parent);
  RectTransform& r = RectTransform::Of(*child);
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 0.5f};
  r.sizeDelta = {-20, 10};  // 20 narrower, 10 taller than the anchors' span
  r.anchoredPosition = {5, 0};
  EXPECT_EQ(r.canvasRect(), (Rect{100 + 10 + 5, 100 - 5, 380, 110}));
  // Scale works around the pivot.
  child->transform().localScale = {0.5f, 0.5f, 1};
  const Rect s = r.canvasRect();
  EXPECT_FLOAT_EQ(s.width, 190);
  EXPECT_FLOAT_EQ(s.center().x, 305);
}

}  // namespace
}  // namespace af
