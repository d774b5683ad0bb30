/*
 * Takes a snapshot of what is on the screen and returns it as named boxes in portrait pixels.
 * Buttons and tutorial hints come from canvas rectangles, while items and grid cells are projected
 * through the main camera first; both routes end in the same conversion from canvas to portrait.
 * The managers it reads are optional, so a scene without a grid, offers or a tutorial simply adds
 * fewer boxes. Nothing is cached: a box is right for the moment of the call.
 */
#include "game/scenes/UiMap.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/ItemObject.h"
#include "game/backpack/NewItemsManager.h"
#include "game/tutorial/TutorialFinger.h"
#include "game/tutorial/Tutorial_Game.h"
#include "game/tutorial/UI_TutorialMask.h"

namespace {

// Takes two opposite corners in canvas units. The conversion may swap which one is upper, so the
// origin is the smaller coordinate on each axis and the size is an absolute difference.
UiElement FromCanvas(std::string name, std::string kind, af::Vec2 lo, af::Vec2 hi) {
  const af::Vec2 a = af::CanvasToPortrait(lo), b = af::CanvasToPortrait(hi);
  UiElement e{std::move(name), std::move(kind)};
  e.x = std::min(a.x, b.x);
  e.y = std::min(a.y, b.y);
  e.w = std::abs(b.x - a.x);
  e.h = std::abs(b.y - a.y);
  return e;
}

// A world rectangle (centre, half sizes along the object's axes) as the camera shows it.
bool FromWorld(const af::Transform& t, af::Vec2 centre, af::Vec2 half, std::string name,
               std::string kind, std::vector<UiElement>& out) {
  const af::Camera* cam = af::Camera::main();
  if (!cam) return false;
  // The bounds start inside out, so the first corner sets both of them. Bit 0 of i picks the x
  // side and bit 1 the y side: 0 is (-,-), 1 is (+,-), 2 is (-,+) and 3 is (+,+). Projecting all
  // four gives a turned object the upright box that encloses it.
  af::Vec2 lo(1e9f), hi(-1e9f);
  for (int i = 0; i < 4; ++i) {
    const af::Vec3 local(centre.x + (i & 1 ? half.x : -half.x),
                         centre.y + (i & 2 ? half.y : -half.y), 0.0f);
    const af::Vec3 s = cam->WorldToScreenPoint(t.TransformPoint(local));
    const af::Vec2 c = af::Screen::ScreenToCanvas({s.x, s.y});
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  // An object under one canvas unit in either direction is left out, as there is nothing to aim
  // at.
  if (hi.x - lo.x < 1.0f || hi.y - lo.y < 1.0f) return false;  // shrunk away
  out.push_back(FromCanvas(std::move(name), std::move(kind), lo, hi));
  return true;
}

void AddItem(const Item& item, std::string name, std::vector<UiElement>& out) {
  // An item without its view or touch area, or one that is inactive, has no place on the screen to
  // report.
  if (!item.itemObject || !item.itemObject->area || !item.gameObject().activeInHierarchy()) return;
  const af::PointerArea2D& a = *item.itemObject->area;
  // The area's size is a full width and height, and FromWorld wants halves.
  FromWorld(a.transform(), a.offset, a.size * 0.5f, std::move(name), "item", out);
}

std::string Adress(GridAdress a) {
  return std::to_string(a.x) + "," + std::to_string(a.y);
}

}  // namespace

std::vector<UiElement> CollectUiElements() {
  std::vector<UiElement> out;
  std::map<std::string, int> seen;
  for (af::Canvas* canvas : af::Canvas::rootCanvases())
    for (af::Button* b : canvas->gameObject().GetComponentsInChildren<af::Button>()) {
      // StateOf is asked for the button's group alpha, so a button faded out by its canvas group
      // is skipped though it is still active.
      if (af::CanvasGroup::StateOf(b->gameObject()).alpha <= 0.0f) continue;
      const af::Rect r = af::RectTransform::Of(b->gameObject()).canvasRect();
      UiElement e = FromCanvas(b->gameObject().name, "button", r.min(), r.max());
      // A panel waiting off the screen (the ultimates before the battle) cannot be touched.
      if (e.x + e.w <= 0.0f || e.x >= 540.0f || e.y + e.h <= 0.0f || e.y >= 960.0f) continue;
      // The first button of a name keeps it and later ones get a number: close, close#1, close#2.
      // Counting comes after the visibility checks, so a hidden button uses up no number and the
      // suffixes can shift as buttons come and go.
      if (const int n = seen[e.name]++; n > 0) e.name += fmt::format("#{}", n);
      out.push_back(std::move(e));
    }
  if (const NewItemsManager* nim = NewItemsManager::Instance())
    for (size_t i = 0; i < nim->items.size(); ++i)
      AddItem(*nim->items[i], "offer/" + std::to_string(i), out);
  if (const GridController* grid = GridController::Instance()) {
    for (const Item* item : grid->items)
      if (item->adressGridCell) AddItem(*item, "item/" + Adress(item->adressGridCell->adress), out);
    // A cell's box spans the distance between cells, not the drawn size. FromWorld takes half
    // sizes in the cell's own axes, hence the division by cellSize: distance 1.2 and size 0.8 give
    // 0.6 / 0.8 = 0.75. The small floor prevents a division by zero.
    const float half = grid->cellDistance * 0.5f;
    for (const GridCell* c : grid->gridCells)
      if (c->gameObject().activeInHierarchy())
        FromWorld(c->transform(), {0.0f, 0.0f},
                  {half / std::max(grid->cellSize, 1e-3f), half / std::max(grid->cellSize, 1e-3f)},
                  "cell/" + Adress(c->adress), "cell", out);
  }
  // The tutorial's hands, as a player sees them: where a finger presses, the cell it leads the
  // item to and where it lets go, and the button a finger taps.
  if (const UI_TutorialMask* mask = UI_TutorialMask::Instance()) {
    af::Vec2 lo, hi;
    if (mask->SpotRect(lo, hi)) out.push_back(FromCanvas("tutorial/spot", "hint", lo, hi));
  }
  if (const Tutorial_Game* tutorial = Tutorial_Game::Instance()) {
    af::Vec2 a, b, cell;
    // The three drag hints come together or not at all: both ends and the target cell must be
    // known, since the points are unset until these calls succeed.
    if (const TutorialFinger* f = tutorial->shownFinger(); f && f->Ends(a, b) && f->Target(cell)) {
      const af::Vec2 pad(20.0f);
      out.push_back(FromCanvas("tutorial/from", "hint", a - pad, a + pad));
      out.push_back(FromCanvas("tutorial/to", "hint", cell - pad, cell + pad));
      out.push_back(FromCanvas("tutorial/drop", "hint", b - pad, b + pad));
    }
    if (const TutorialTapFinger* f = tutorial->tapFinger(); f && f->button) {
      const af::Rect r = f->button->canvasRect();
      out.push_back(FromCanvas("tutorial/tap", "hint", r.min(), r.max()));
    }
  }
  return out;
}

// Returns the first match, or null. The pointer leads into the caller's vector, so it must not
// outlive that vector or a change to it.
const UiElement* FindUiElement(const std::vector<UiElement>& elements, std::string_view name) {
  for (const UiElement& e : elements)
    if (e.name == name) return &e;
  return nullptr;
}
