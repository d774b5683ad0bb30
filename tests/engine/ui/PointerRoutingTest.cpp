// Which element a touch reaches: the top-most receiver, with canvas groups that block or not.
#include <functional>

#include "tests/engine/ui/UiFixture.h"

namespace af {
namespace {

// Back: 0..400 x 0..400. Front (drawn later, on top): 200..600 x 200..600, under a Panel
// that covers the whole canvas without an image.
struct Scene {
  GameObject* panel;
  GameObject* back;
  GameObject* front;
};

// One tap on the shared scene. The setup changes the scene before the tap and may be null;
// expected is the whole log, so an extra event fails the case as much as a missing one.
struct RouteCase {
  const char* name;
  std::function<void(test::UiFixture&, Scene&)> setup;
  Vec2 tap;
  const char* expected;
};

class Routing : public test::UiFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, ReachesTheTopMostReceiver) {
  const RouteCase& c = GetParam();
  Scene s;
  s.back = Element("Back", nullptr, 0, 0, 400, 400);
  s.panel = Element("Panel", nullptr, 0, 0, 1080, 1920, false);
  s.front = Element("Front", s.panel, 200, 200, 600, 600);
  // The panel gets no recorder, so it shows up in the log only in the case that adds one.
  Record(s.back);
  Record(s.front);
  if (c.setup) c.setup(*this, s);
  Tap(c.tap);
  EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Routing,
    ::testing::Values(
        RouteCase{
            "overlap goes to the front", nullptr, {300, 300}, "Front:down Front:up Front:click "},
        RouteCase{"back alone", nullptr, {100, 100}, "Back:down Back:up Back:click "},
        RouteCase{"a front shrunk to nothing covers nothing",
                  [](test::UiFixture&, Scene& s) { s.front->transform().localScale = Vec3(0.0f); },
                  {100, 100},
                  "Back:down Back:up Back:click "},
        RouteCase{"nothing there", nullptr, {900, 900}, ""},
        RouteCase{"group that lets touches through",
                  [](test::UiFixture&, Scene& s) {
                    // The group sits on the panel but covers Front, its child, so the touch falls
                    // through to Back.
                    s.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                  },
                  {300, 300},
                  "Back:down Back:up Back:click "},
        RouteCase{
            "transparent group still blocks",
            [](test::UiFixture&, Scene& s) { s.panel->AddComponent<CanvasGroup>()->alpha = 0.0f; },
            {300, 300},
            "Front:down Front:up Front:click "},
        RouteCase{"a child group cannot undo its parent's pass-through",
                  [](test::UiFixture&, Scene& s) {
                    s.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                    // Allowing touches on the child is no override: one group further up that lets
                    // them through is enough.
                    s.front->AddComponent<CanvasGroup>()->blocksRaycasts = true;
                  },
                  {300, 300},
                  "Back:down Back:up Back:click "},
        RouteCase{"ignoring parent groups takes touches again",
                  [](test::UiFixture&, Scene& s) {
                    s.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                    // Front's own group now cuts off the panel's, so its touches are taken again.
                    s.front->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                  },
                  {300, 300},
                  "Front:down Front:up Front:click "},
        RouteCase{"no raycast target",
                  [](test::UiFixture&, Scene& s) {
                    s.front->GetComponent<Image>()->raycastTarget = false;
                  },
                  {300, 300},
                  "Back:down Back:up Back:click "},
        RouteCase{"inactive front",
                  [](test::UiFixture&, Scene& s) { s.front->SetActive(false); },
                  {300, 300},
                  "Back:down Back:up Back:click "},
        RouteCase{"unhandled hit bubbles to parents only",
                  [](test::UiFixture& f, Scene& s) {
                    // Front is still what the touch hits, but with no handler there the events
                    // climb to its parent. Back also lies under the point and gets nothing.
                    DestroyImmediate(s.front->GetComponent<test::Recorder>());
                    f.Record(s.panel);
                  },
                  {300, 300},
                  "Panel:down Panel:up Panel:click "},
        RouteCase{"a blocker without any handler swallows the touch",
                  [](test::UiFixture&, Scene& s) {
                    // No ancestor records either. The hit is settled before handlers are looked
                    // for, so the touch doesn't go on to Back.
                    DestroyImmediate(s.front->GetComponent<test::Recorder>());
                  },
                  {300, 300},
                  ""},
        RouteCase{"a later canvas with a higher order is on top",
                  [](test::UiFixture& f, Scene&) {
                    GameObject* c2 = f.MakeObject("Canvas 2");
                    c2->AddComponent<Canvas>()->sortingOrder = 5;
                    f.Record(f.Element("Overlay", c2, 250, 250, 350, 350));
                  },
                  {300, 300},
                  "Overlay:down Overlay:up Overlay:click "},
        RouteCase{"a lower-order canvas is under",
                  [](test::UiFixture& f, Scene&) {
                    GameObject* c2 = f.MakeObject("Canvas 2");
                    // This canvas is made later, yet the lower sorting order puts it underneath.
                    c2->AddComponent<Canvas>()->sortingOrder = -5;
                    f.Record(f.Element("Under", c2, 250, 250, 350, 350));
                  },
                  {300, 300},
                  "Front:down Front:up Front:click "}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so two cases must differ in more than punctuation.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

using Pointer = test::UiFixture;

TEST_F(Pointer, ReleaseElsewhereIsNoClick) {
  GameObject* a = Element("A", nullptr, 0, 0, 400, 400);
  Element("B", nullptr, 500, 0, 900, 400);
  a->AddComponent<test::ClickOnly>()->log = &log;
  synth->PointerDownCanvas({100, 100});
  Step();
  // The release is over B, while the press was on A.
  synth->PointerUpCanvas({700, 100});
  Step();
  EXPECT_EQ(log, "");
  // The abandoned press leaves nothing behind that would spoil a full tap.
  Tap({100, 100});
  EXPECT_EQ(log, "A:click ");
}

TEST_F(Pointer, DragsBeginPastTheThresholdAndEndOnRelease) {
  GameObject* item = Element("Item", nullptr, 0, 0, 400, 400);
  Record(item);
  synth->PointerDownCanvas({100, 100});
  synth->PointerMoveCanvas({110, 100});  // under the threshold: still a press
  Step();
  EXPECT_EQ(log, "Item:down ");
  synth->PointerMoveCanvas({160, 100});
  synth->PointerMoveCanvas({700, 900});  // drags go on outside the element
  Step();
  synth->PointerUpCanvas({700, 900});
  Step();
  // The move to 160 gives both the begin and the first drag, the move to 700 the second drag. The
  // release sends up before end, and no click follows a drag.
  EXPECT_EQ(log, "Item:down Item:begin Item:drag Item:drag Item:up Item:end ");
}

TEST_F(Pointer, DraggingAChildCancelsThePressOfItsButtonParent) {
  GameObject* parent = Element("Parent", nullptr, 0, 0, 600, 600);
  auto* click = parent->AddComponent<test::ClickOnly>();
  click->log = &log;
  GameObject* handle = Element("Handle", parent, 100, 100, 300, 300, true);
  // Handles drags but no presses or clicks, so the press belongs to the parent while the drag
  // belongs to the handle.
  class DragOnly : public Component, public IDragHandler, public IBeginDragHandler {
   public:
    std::string* log = nullptr;
    void OnBeginDrag(PointerEventData& e) override {
      *log += "begin ";
      // The flag is already set when the begin handler runs.
      EXPECT_TRUE(e.dragging);
    }
    void OnDrag(PointerEventData& e) override {
      *log += "drag ";
      EXPECT_EQ(e.pointerDrag, &gameObject());
    }
  };
  handle->AddComponent<DragOnly>()->log = &log;
  synth->PointerDownCanvas({200, 200});
  synth->PointerMoveCanvas({260, 200});
  synth->PointerUpCanvas({260, 200});
  // Press, move and release are all handled in this one frame, in order. The release is still over
  // the parent, so only the drag keeps it from being clicked.
  Step();
  EXPECT_EQ(log, "begin drag ");  // no click for the parent
}

TEST_F(Pointer, WorldAreasTakeTouchesTheInterfaceLeaves) {
  GameObject* cam = Make("Camera");
  cam->transform().localPosition = {0, 0, -10};
  // Half the height in world units: 16 units over 1920 canvas units give the 120 used below.
  cam->AddComponent<Camera>()->orthographicSize = 8;
  GameObject* low = Make("Low");
  low->AddComponent<PointerArea2D>()->size = {2, 2};
  Record(low);
  GameObject* high = Make("High");
  high->transform().localPosition = {0.5f, 0, 0};
  auto* area = high->AddComponent<PointerArea2D>();
  // The circle reaches from -0.1 to 1.1 in x and the low box from -1 to 1, so 0.5 is in both and
  // -0.8 only in the box.
  area->radius = 0.6f;
  area->sortingOrder = 1;
  Record(high);
  // The canvas centre is the world origin under this camera; 120 canvas units per world unit.
  Tap({540 + 0.5f * 120, 960});  // inside both: the higher order
  Tap({540 - 0.8f * 120, 960});  // only the low box
  Tap({540 + 3.0f * 120, 960});  // neither
  EXPECT_EQ(log, "High:down High:up High:click Low:down Low:up Low:click ");
  // An interface element over the world wins.
  log.clear();
  // The tap below is at the world origin, which lies in both areas too, so only the interface's
  // precedence decides.
  Record(Element("Over", nullptr, 0, 0, 1080, 1920));
  Tap({540, 960});
  EXPECT_EQ(log, "Over:down Over:up Over:click ");
}

// An L of three cells leaves its fourth corner to an area under it, even one of a lower order.
TEST_F(Pointer, AnAreaOfCellsTakesNoTouchInItsHoles) {
  GameObject* cam = Make("Camera");
  cam->transform().localPosition = {0, 0, -10};
  cam->AddComponent<Camera>()->orthographicSize = 8;
  GameObject* under = Make("Under");
  // Fills exactly the quarter that the shape leaves open: x from 0 to 1, y from -1 to 0.
  under->transform().localPosition = {0.5f, -0.5f, 0};
  under->AddComponent<PointerArea2D>()->size = {1, 1};
  Record(under);
  GameObject* shape = Make("Shape");
  auto* area = shape->AddComponent<PointerArea2D>();
  area->size = {2, 2};
  area->sortingOrder = 1;
  area->cellSize = {1, 1};
  // Cell centres relative to the object. The box of size 2 x 2 still spans all four quarters, but
  // only these three take touches.
  area->cells = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}};
  Record(shape);
  Tap({540 + 0.5f * 120, 960 - 0.5f * 120});  // the hole, bottom right
  Tap({540 + 0.5f * 120, 960 + 0.5f * 120});  // a cell, top right
  // The edges of a cell belong to it, so the shared corner is no gap.
  Tap({540, 960});                            // the corner the three cells share
  Tap({540 - 1.5f * 120, 960});               // outside the box
  EXPECT_EQ(log,
            "Under:down Under:up Under:click Shape:down Shape:up Shape:click "
            "Shape:down Shape:up Shape:click ");
}

TEST_F(Pointer, LetterboxBarsTakeNoTouches) {
  // The height of 960 halves the 1920 canvas, so its 1080 width becomes 540 pixels and (1000 -
  // 540) / 2 = 230 are left on each side. Pixel 100 is in the bar, pixel 240 just inside the
  // canvas.
  Screen::SetSize(1000, 960);  // bars left and right of 230 pixels
  Record(Element("Full", nullptr, 0, 0, 1080, 1920));
  synth->PointerDown({100, 480});
  synth->PointerUp({100, 480});
  Step();
  EXPECT_EQ(log, "");
  synth->PointerDown({240, 480});
  synth->PointerUp({240, 480});
  Step();
  EXPECT_EQ(log, "Full:down Full:up Full:click ");
}

TEST_F(Pointer, RotatedElementsAreHitInTheirOwnShape) {
  GameObject* bar = Make("Bar", canvasGo);
  RectTransform& r = RectTransform::Of(*bar);
  r.sizeDelta = {400, 40};                           // centred on the canvas
  bar->transform().SetLocalEulerAngles({0, 0, 90});  // now tall and thin
  bar->AddComponent<Image>();
  Record(bar);
  // The turned bar covers 520..560 x 760..1160, so this tap hits. The next one, at x 690, would
  // hit only the unturned bar, which spans 340..740.
  Tap({540, 960 + 150});
  Tap({540 + 150, 960});
  EXPECT_EQ(log, "Bar:down Bar:up Bar:click ");
}

}  // namespace
}  // namespace af
