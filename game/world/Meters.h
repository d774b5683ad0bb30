#pragma once
// A depth-marker label in the shaft ("25 m").
#include <string>

#include "engine/core/Component.h"

namespace af {
class TextMesh;
}

class Meters : public af::Component {
 public:
  af::TextMesh* meterText = nullptr;
  void SetInfo(const std::string& s);
};
