#pragma once
// A runtime with input and the interface system (no drawing), a canvas, and a recorder of
// the pointer events each element receives.
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RuntimeFixture.h"

namespace af::test {

// Appends "<object>:<event> " to a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::string* log = nullptr;
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }

 private:
  void Add(const char* what) { *log += gameObject().name + ":" + what + " "; }
};

// Only takes clicks (like a panel that closes when tapped).
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  std::string* log = nullptr;
  void OnPointerClick(PointerEventData&) override { *log += gameObject().name + ":click "; }
};

class UiFixture : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Screen::SetSize(540, 960);
    input = std::make_unique<InputSystem>();
    ui = std::make_unique<UISystem>(nullptr, input.get());
    rt->AddSystem(input.get());
    rt->AddSystem(ui.get());
    synth = std::make_unique<SyntheticInput>(*input);
    canvasGo = Make("Canvas");
    canvas = canvasGo->AddComponent<Canvas>();
  }
  void TearDown() override {
    rt->RemoveSystem(ui.get());
    rt->RemoveSystem(input.get());
    RuntimeFixture::TearDown();
    ui.reset();
    input.reset();
    Screen::SetSize(540, 960);
  }

 public:
  // Public, so table cases can build on the fixture.
  GameObject* MakeObject(const std::string& name, GameObject* parent = nullptr) {
    return Make(name, parent);
  }
  // An element covering canvas x0..x1, y0..y1 (from the bottom-left).
  GameObject* Element(const std::string& name, GameObject* parent, float x0, float y0, float x1,
                      float y1, bool image = true) {
    GameObject* go = Make(name, parent ? parent : canvasGo);
    RectTransform& r = RectTransform::Of(*go);
    // Positions are given in canvas units; parents here sit at the canvas origin or stretch.
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    Vec2 origin{0, 0};
    if (RectTransform* p = r.parentRect()) {
      const Rect pc = p->canvasRect();
      origin = {pc.x, pc.y};
    }
    r.anchoredPosition = Vec2(x0, y0) - origin;
    r.sizeDelta = {x1 - x0, y1 - y0};
    if (image) go->AddComponent<Image>();
    return go;
  }
  Recorder* Record(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  void Tap(Vec2 canvasPoint) {
    synth->PointerDownCanvas(canvasPoint);
    synth->PointerUpCanvas(canvasPoint);
    Step();
  }

  std::unique_ptr<InputSystem> input;
  std::unique_ptr<UISystem> ui;
  std::unique_ptr<SyntheticInput> synth;
  GameObject* canvasGo = nullptr;
  Canvas* canvas = nullptr;
  std::string log;
};

}  // namespace af::test
