#pragma once
// Registers the first battle's hint that the way down is through the rock under the anchor
// ("UI_DigHint"), in the look of the lessons: their caption plate and pointing finger.
struct DigHintValues {
  float seconds{};   // on screen at most this long
  float depth{};     // or until the anchor has gone this far down
  float captionY{};  // the plate's centre above the bottom of the canvas
  template <class V>
  void Fields(V& v) {
    v("seconds", seconds);
    v("depth", depth);
    v("captionY", captionY);
  }
};
void RegisterHintTemplates(const DigHintValues& values);
