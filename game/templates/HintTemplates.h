#pragma once
// Registers the first battle's hint that the way down is through the rock under the anchor
// ("UI_DigHint"), in the look of the lessons: their caption plate and pointing finger.
struct DigHintValues {
  float seconds = 8.0f;    // on screen at most this long
  float depth = 4.0f;      // or until the anchor has gone this far down
  float captionY = 620.0f; // the plate's centre above the bottom of the canvas
  template <class V>
  void Fields(V& v) {
    v("seconds", seconds);
    v("depth", depth);
    v("captionY", captionY);
  }
};
void RegisterHintTemplates(const DigHintValues& values);
