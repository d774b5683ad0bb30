#pragma once
// Pointer events for the interface and for world items. The primary touch is routed to the
// top-most receiver under it: interface canvases first (higher sorting order, then later in
// the hierarchy), then world pointer areas. An element hit without a handler for the event
// passes it to its parents; it never falls through to what lies under it. Canvas groups with
// blocksRaycasts off take their whole subtree out of the search.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace af {

class GameObject;
class InputSystem;
class RenderSystem;

struct PointerEventData {
  Vec2 position{0.0f};        // screen pixels, y up
  Vec2 canvasPosition{0.0f};  // interface canvas units
  Vec3 worldPosition{0.0f};   // under the main camera
  Vec2 delta{0.0f};           // screen pixels since the last event
  Vec2 pressPosition{0.0f};
  GameObject* pointerPress = nullptr;  // took the down event
  GameObject* pointerDrag = nullptr;   // takes the drag events
  GameObject* pointerCurrentRaycast = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// A touchable area of a world object (backpack items): a box, or a circle when radius > 0,
// in the object's local x-y plane. Among overlapping areas the highest sortingOrder wins,
// then the nearest (smaller z), then the one enabled last.
class PointerArea2D : public Component {
 public:
  Vec2 size{1.0f, 1.0f};  // the whole box; with `cells`, the box around them
  Vec2 offset{0.0f, 0.0f};
  float radius = 0.0f;
  int sortingOrder = 0;
  // When set, only these boxes of `cellSize` take the pointer (centres, local, before
  // `offset`): a shape with holes leaves its holes to what lies under them.
  std::vector<Vec2> cells;
  Vec2 cellSize{1.0f, 1.0f};

  bool OverlapPoint(Vec2 world) const;
  // The top-most enabled area containing the world point, or null.
  static PointerArea2D* TopmostAt(Vec2 world);

  void OnEnable() override;
  void OnDisable() override;
};

// Routes the frame's pointer events (BeginFrame, after the InputSystem's), lays out the
// layout groups (Render, before the RenderSystem's) and draws the canvases as an overlay of
// the render system. Add it to the runtime after the InputSystem and before the RenderSystem.
class UISystem : public System {
 public:
  // `render` may be null (no drawing); `input` null reads InputSystem::current().
  explicit UISystem(RenderSystem* render, InputSystem* input = nullptr);
  ~UISystem() override;
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  void BeginFrame() override;
  void Render() override;

  // The top-most receiver under a screen point (what a down event there would hit).
  GameObject* Raycast(Vec2 screen) const;
  // Canvas units the pointer must travel before a drag begins.
  float dragThreshold = 20.0f;

 private:
  void Down(Vec2 screen);
  void Move(Vec2 screen);
  void Up(Vec2 screen);
  void Track(Vec2 screen);
  void Draw(class Batcher& batch);

  RenderSystem* render_;
  InputSystem* input_;
  int overlay_ = 0;
  PointerEventData data_;
  bool pressed_ = false;
  Ref<GameObject> press_, drag_;
};

}  // namespace af
