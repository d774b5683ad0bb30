#pragma once
// The battle screen's touch panel: every press or drag on it aims.
#include "engine/core/Singleton.h"
#include "engine/ui/EventSystem.h"

class UI_TouchManager : public af::Singleton<UI_TouchManager>,
                        public af::IPointerDownHandler,
                        public af::IDragHandler {
 public:
  bool firstTouchIsDone = false;
  void OnPointerDown(af::PointerEventData& e) override;
  void OnDrag(af::PointerEventData& e) override;
};
