// The order the world is drawn in: sorting order, then far to near, then creation.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

class DrawList : public test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    render = std::make_unique<RenderSystem>(CreateNullDevice());
    rt->AddSystem(render.get());
    Make("Camera")->AddComponent<Camera>();
  }
  void TearDown() override {
    rt->RemoveSystem(render.get());
    RuntimeFixture::TearDown();
    render.reset();
  }
  SpriteRenderer* Sprite(const std::string& name, int order, float z) {
    GameObject* go = Make(name);
    go->transform().localPosition = {0, 0, z};
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sortingOrder = order;
    return sr;
  }
  std::string Order() {
    std::string out;
    for (const auto& e : render->drawList())
      out += e.renderer ? e.renderer->gameObject().name : "-";
    return out;
  }
  std::unique_ptr<RenderSystem> render;
};

TEST_F(DrawList, SortsByOrderThenDepthThenCreation) {
  Sprite("A", 0, 0);
  Sprite("B", -1, 0);
  Sprite("C", 0, 1);  // farther than A and D: drawn before them
  SpriteRenderer* d = Sprite("D", 0, 0);
  Sprite("E", 0, 0)->SetEnabled(false);
  Sprite("F", 0, 0)->gameObject().SetActive(false);
  Step();
  EXPECT_EQ(Order(), "BCAD");

  d->sortingOrder = -2;
  Step();
  EXPECT_EQ(Order(), "DBCA");
}

TEST_F(DrawList, FollowsEnablingAndDestruction) {
  SpriteRenderer* a = Sprite("A", 0, 0);
  SpriteRenderer* b = Sprite("B", 0, 0);
  Sprite("C", 0, 0);
  a->SetEnabled(false);
  Destroy(&b->gameObject());
  Step();
  // B was destroyed at the end of the frame; the null device sorts nothing in the frame, so
  // the list, made when asked, has only C.
  EXPECT_EQ(Order(), "C");
  Step();
  EXPECT_EQ(Order(), "C");
  a->SetEnabled(true);
  Step();
  EXPECT_EQ(Order(), "AC");                 // back in its creation place
  EXPECT_EQ(render->stats().drawCalls, 0);  // the null device draws nothing
}

TEST_F(DrawList, FollowsMovesThroughParentsWithEitherDevice) {
  for (const bool draws : {false, true}) {
    rt->RemoveSystem(render.get());
    render.reset();
    render =
        std::make_unique<RenderSystem>(draws ? CreateOffscreenDevice(54, 96) : CreateNullDevice());
    rt->AddSystem(render.get());
    GameObject* parent = Make("P");
    SpriteRenderer* a = Sprite("A", 0, 0);
    SpriteRenderer* b = Sprite("B", 0, 0);
    b->gameObject().SetParent(parent, false);
    Step();
    EXPECT_EQ(Order(), "AB") << "draws " << draws;
    parent->transform().localPosition.z = 1;  // B goes farther: drawn first
    Step();
    EXPECT_EQ(Order(), "BA") << "draws " << draws;
    a->sortingOrder = -1;
    Step();
    EXPECT_EQ(Order(), "AB") << "draws " << draws;
    DestroyImmediate(parent);
    DestroyImmediate(&a->gameObject());
  }
}

}  // namespace
}  // namespace af
