#pragma once
// One backpack grid cell: its address, whether it is locked, the item that covers it and the
// overlays that show where a dragged item would land.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace af {
class SpriteRenderer;
}
class Item;

// Column from the left and row from the bottom, both from 0.
struct GridAdress {
  int x = 0;
  int y = 0;
  bool operator==(const GridAdress&) const = default;
};

class GridCell : public af::Component {
 public:
  static constexpr af::Color kGreen{110.0f / 255.0f, 233.0f / 255.0f, 85.0f / 255.0f, 1.0f};
  static constexpr af::Color kRed{1.0f, 73.0f / 255.0f, 73.0f / 255.0f, 1.0f};
  static constexpr af::Color kSpace{0.0f, 0.0f, 0.0f, 37.0f / 255.0f};
  // With the colour-blind safe grid on, fit and refusal differ in hue, brightness and pattern:
  // a plain bright sky blue, and a dark orange under a hatch and a bold cross.
  static constexpr af::Color kSafeGreen{0.45f, 0.82f, 1.0f, 1.0f};
  static constexpr af::Color kSafeRed{0.80f, 0.36f, 0.06f, 1.0f};
  static constexpr int kOverlayOrderShown = 120;
  static constexpr int kOverlayOrderHidden = 10;

  GridAdress adress;
  af::SpriteRenderer* backgroundSpriteRenderer = nullptr;  // the floor, drawn while open
  af::SpriteRenderer* lockedSpriteRenderer = nullptr;      // the locked look, drawn while locked
  af::SpriteRenderer* lableSpriteRenderer = nullptr;       // drag feedback colours
  af::SpriteRenderer* highlightSpriteRenderer = nullptr;
  af::SpritePtr lableSprite;         // the plain overlay
  af::SpritePtr lableHatchedSprite;  // the refusal of the colour-blind safe grid
  af::Color HilightColor{1.0f, 0.87f, 0.46f, 1.0f};
  af::Ref<Item> item;
  bool isBlocked = false;

  void SetBlock(bool blocked);
  void SetColorGreen();
  void SetColorRed();
  // Only a locked cell takes the space tint.
  void SetColorSpace();
  void SetColorDefault();
  void ClearCell() { item = nullptr; }
  void Highlight();

  // What the overlay shows now, for tests and the report.
  enum class Look { Default, Green, Red, Space };
  Look look() const { return look_; }

 private:
  void ShowOverlay(const af::Color& c, Look look, const af::SpritePtr& sprite);
  af::Routine HighlightRoutine();
  af::RoutineHandle highlight_;
  Look look_ = Look::Default;
};
