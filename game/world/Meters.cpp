/*
 * Sets the label's text, and does nothing when no label is attached.
 */
#include "game/world/Meters.h"

#include "engine/render/TextMesh.h"

void Meters::SetInfo(const std::string& s) {
  if (meterText) meterText->text = s;
}
