/*
 * Routes one pointer to interface elements or world areas and draws the canvases. BeginFrame feeds
 * the frame's events to Down, Move and Up, which share data_, pressed_ and the references to the
 * pressed and dragged objects. Raycast finds what lies under the point, HandlerObject climbs from
 * there to an object that handles the event, and Execute calls its handlers. Raycast and Draw use
 * the same Walk over the root canvases, so touch order is the reverse of drawing order.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace af {

// ---- world pointer areas -----------------------------------------------------------------

namespace {
std::vector<PointerArea2D*>& Areas() {
  static std::vector<PointerArea2D*> a;
  return a;
}
}  // namespace

void PointerArea2D::OnEnable() {
  Areas().push_back(this);
}
void PointerArea2D::OnDisable() {
  auto& a = Areas();
  a.erase(std::remove(a.begin(), a.end(), this), a.end());
}

bool PointerArea2D::OverlapPoint(Vec2 world) const {
  // The point takes the object's own z, so for an unrotated object it lands in the local x-y plane
  // the shapes are defined in.
  const Vec3 l3 = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  const Vec2 l = Vec2(l3.x, l3.y) - offset;
  // Squared lengths are compared, which avoids a square root.
  if (radius > 0.0f) return glm::dot(l, l) <= radius * radius;
  if (!cells.empty()) {
    // A hair more than half a cell, so the seam between two cells belongs to both.
    const Vec2 half = cellSize * 0.505f;
    for (const Vec2 c : cells)
      if (std::abs(l.x - c.x) <= half.x && std::abs(l.y - c.y) <= half.y) return true;
    return false;
  }
  return std::abs(l.x) <= size.x * 0.5f && std::abs(l.y) <= size.y * 0.5f;
}

PointerArea2D* PointerArea2D::TopmostAt(Vec2 world) {
  PointerArea2D* best = nullptr;
  for (PointerArea2D* a : Areas()) {
    if (!a->OverlapPoint(world)) continue;
    // Areas are scanned in the order they were enabled, and `<=` lets a later one replace an equal
    // one; with `<` the first enabled would win a tie.
    if (!best || a->sortingOrder > best->sortingOrder ||
        (a->sortingOrder == best->sortingOrder &&
         a->transform().position().z <= best->transform().position().z))
      best = a;
  }
  return best;
}

// ---- routing -----------------------------------------------------------------------------

namespace {

// Graphics under `go` in drawing order, with the canvas-group state above each.
template <class F>
void Walk(GameObject& go, CanvasGroup::State st, F&& f) {
  // An inactive object ends the walk here, so its children are neither drawn nor hit.
  if (!go.activeInHierarchy()) return;
  if (auto* cg = go.GetComponent<CanvasGroup>(); cg && cg->enabled()) st = cg->Apply(st);
  for (const auto& c : go.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) f(*g, st);
  // Children come after their parent's own graphics and so are drawn over them. `st` is passed by
  // value, so one branch's groups do not affect its siblings.
  for (GameObject* ch : go.children()) Walk(*ch, st, f);
}

// The nearest object from `go` up with an enabled component that handles H.
template <class H>
GameObject* HandlerObject(GameObject* go) {
  for (; go; go = go->parent())
    for (const auto& c : go->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return go;
  return nullptr;
}

// Calls every enabled H on `go` (handlers may destroy components while this runs).
template <class H, class Fn>
void Execute(GameObject* go, Fn&& fn) {
  if (!go) return;
  std::vector<Ref<Component>> hs;
  for (const auto& c : go->components())
    if (dynamic_cast<H*>(c.get())) hs.emplace_back(c.get());
  // Each component is checked again just before its call, because an earlier handler may have
  // destroyed or disabled it.
  for (const Ref<Component>& r : hs)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
}

}  // namespace

UISystem::UISystem(RenderSystem* render, InputSystem* input) : render_(render), input_(input) {
  if (render_) overlay_ = render_->AddOverlay([this](Batcher& b) { Draw(b); });
}

// The overlay callback holds `this`, so it is removed before the object goes; the render system
// must still exist at that point.
UISystem::~UISystem() {
  if (render_) render_->RemoveOverlay(overlay_);
}

GameObject* UISystem::Raycast(Vec2 screen) const {
  if (!Screen::gameRect().Contains(screen)) return nullptr;  // on a letterbox bar
  const Vec2 canvas = Screen::ScreenToCanvas(screen);
  const auto canvases = Canvas::rootCanvases();
  std::vector<Graphic*> candidates;
  // Canvases and their graphics are listed in drawing order, so both are searched backwards to
  // find what was drawn last first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    candidates.clear();
    Walk((*it)->gameObject(), {}, [&](Graphic& g, const CanvasGroup::State& st) {
      if (g.raycastTarget && st.blocksRaycasts) candidates.push_back(&g);
    });
    for (auto c = candidates.rbegin(); c != candidates.rend(); ++c)
      if ((*c)->rectTransform().ContainsCanvasPoint(canvas)) return &(*c)->gameObject();
  }
  if (Camera* cam = Camera::main()) {
    const Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    if (PointerArea2D* a = PointerArea2D::TopmostAt({w.x, w.y})) return &a->gameObject();
  }
  return nullptr;
}

void UISystem::BeginFrame() {
  InputSystem* in = input_ ? input_ : InputSystem::current();
  if (!in) return;
  for (const PointerEvent& e : in->pointerEvents()) {
    switch (e.kind) {
      case PointerEventKind::Down:
        Down(e.position);
        break;
      case PointerEventKind::Move:
        Move(e.position);
        break;
      case PointerEventKind::Up:
        Up(e.position);
        break;
    }
  }
}

// Brings data_ up to date before handlers see it. The delta is measured from the previous call, so
// a second call at the same point sets it to zero while still picking up changes to press_ and
// drag_.
void UISystem::Track(Vec2 screen) {
  data_.delta = screen - data_.position;
  data_.position = screen;
  data_.canvasPosition = Screen::ScreenToCanvas(screen);
  if (Camera* cam = Camera::main())
    data_.worldPosition = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  data_.pointerPress = press_.get();
  data_.pointerDrag = drag_.get();
}

void UISystem::Down(Vec2 screen) {
  if (pressed_) Up(data_.position);  // a lost release: finish the old press first
  Track(screen);
  pressed_ = true;
  GameObject* hit = Raycast(screen);
  data_.pointerCurrentRaycast = hit;
  data_.pressPosition = screen;
  data_.dragging = false;
  data_.eligibleForClick = true;
  GameObject* down = HandlerObject<IPointerDownHandler>(hit);
  // An object that handles only clicks is remembered too, so that Up can match the release against
  // it. It gets no down event, since `down` is null then.
  press_ = down ? down : HandlerObject<IPointerClickHandler>(hit);
  drag_ = HandlerObject<IDragHandler>(hit);
  Track(screen);
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void UISystem::Move(Vec2 screen) {
  if (!pressed_) {
    Track(screen);
    return;
  }
  Track(screen);
  GameObject* drag = drag_.get();
  if (drag && !data_.dragging) {
    // Turns screen pixels into canvas units, so the threshold feels the same at any resolution. If
    // the game area has half as many pixels across as the canvas has units, k is 2 and a 10 pixel
    // move reaches the default threshold of 20.
    const float k = Screen::kCanvasWidth / Screen::gameRect().width;
    if (glm::length(screen - data_.pressPosition) * k >= dragThreshold) {
      data_.dragging = true;
      Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
      // Dragging something else than what was pressed cancels the press.
      if (GameObject* press = press_.get(); press && press != drag) {
        // The pressed object is told of a release so it can drop its pressed look, but gets no
        // click later. When the pressed and dragged objects are the same, the press stays and a
        // click remains possible.
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        press_.reset();
        data_.eligibleForClick = false;
      }
      Track(screen);
    }
  }
  // Also runs for the move that began the drag, so OnBeginDrag is followed at once by a first
  // OnDrag.
  if (data_.dragging)
    if (GameObject* d = drag_.get())
      Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void UISystem::Up(Vec2 screen) {
  if (!pressed_) {
    Track(screen);
    return;
  }
  // A release at a new point counts as a move first, so a drag can still start or advance before
  // it ends.
  if (screen != data_.position) Move(screen);
  Track(screen);
  pressed_ = false;
  GameObject* hit = Raycast(screen);
  data_.pointerCurrentRaycast = hit;
  GameObject* press = press_.get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // A click needs the nearest click handler under the release to be the pressed object itself.
  // press_ is read again because OnPointerUp may have destroyed that object.
  if (press && data_.eligibleForClick && HandlerObject<IPointerClickHandler>(hit) == press &&
      press_)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging)
    if (GameObject* d = drag_.get())
      Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  press_.reset();
  drag_.reset();
  data_.dragging = false;
  data_.eligibleForClick = false;
  // Runs after the references are reset, so data_ does not keep pointers to the old press and drag
  // objects.
  Track(screen);
}

void UISystem::Render() {
  // Copy: a layout pass may enable or disable objects.
  const auto groups = HorizontalLayoutGroup::enabledGroups();
  for (HorizontalLayoutGroup* g : groups) g->LayoutIfChanged();
}

// ---- drawing -----------------------------------------------------------------------------

void UISystem::Draw(Batcher& batch) {
  const float s = Screen::canvasScale();
  const PixelRect game = Screen::gameRect();
  const float h = static_cast<float>(Screen::height());
  // Canvas y goes up and output y goes down, hence -s. With s = 2, a height of 1000 and game.y =
  // 100, canvas y 0 lands at 900 and y 50 at 800.
  const Affine2 canvasToPixels{s, 0, 0, -s, game.x, h - game.y};
  const double time = Time::current ? Time::unscaledTime() : 0.0;
  GeometryBuilder b;
  for (Canvas* canvas : Canvas::rootCanvases()) {
    Walk(canvas->gameObject(), {}, [&](Graphic& g, const CanvasGroup::State& st) {
      if (st.alpha <= 0.0f) return;
      RectTransform& rt = g.rectTransform();
      const Affine2 local = rt.localToCanvas();
      b.Clear();
      // The square root of the area scale gives one figure for uneven scaling: 2 by 8 counts as 4.
      b.pixelsPerUnit = s * std::sqrt(std::abs(local.a * local.d - local.b * local.c));
      b.time = time;
      g.Populate(b, rt.rect());
      if (b.empty()) return;
      // Only tint and group alpha are multiplied in here, since Populate has already dealt with
      // the element's own colour.
      const Color m{g.tint.r, g.tint.g, g.tint.b, g.tint.a * st.alpha};
      for (Vertex& v : b.vertices)
        v.color = {v.color.r * m.r, v.color.g * m.g, v.color.b * m.b, v.color.a * m.a};
      const Texture* tex = b.mainTexture;
      if (g.material) {
        const ShaderContext ctx{g.material.get(), nullptr, b.mainTexture, time};
        // The shader receives vertices that are already tinted, and the texture it returns
        // replaces the element's own for this batch.
        tex = g.material->shader()->Apply(ctx, b.vertices);
      }
      batch.SetTransform(canvasToPixels * local);
      batch.Add(tex, b.vertices, b.indices);
    });
  }
}

}  // namespace af
