#pragma once
// The first battle's hint that the way down is through the rock under the anchor: a caption
// and a finger tapping at the rock that holds the anchor up. It comes once per player (the
// record's tutorialDigShown), when the battle runs and the tap-to-aim prompt is gone, never
// takes a touch, and fades away after `seconds` of battle or once the anchor has gone `depth`
// units down.
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class RectTransform;
}  // namespace af

class UI_DigHint : public af::Singleton<UI_DigHint> {
 public:
  af::CanvasGroup* group = nullptr;
  af::RectTransform* hand = nullptr;  // its fingertip on the rock
  af::RectTransform* mark = nullptr;  // the ring on the rock
  float seconds = 8.0f;
  float depth = 4.0f;
  float fade = 0.3f;

  enum class State { waiting, showing, gone };
  State state() const { return state_; }

  void Start() override;
  void Update() override;

 private:
  State state_ = State::waiting;
  float shownFor_ = 0.0f;
  float alpha_ = 0.0f;
  float anchorAtShow_ = 0.0f;
  bool leaving_ = false;
  // Where the finger points: the middle of the anchor's rock check, in canvas units.
  bool Target(af::Vec2& out) const;
};
