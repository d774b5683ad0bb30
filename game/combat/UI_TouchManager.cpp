/*
 * Notes the first touch, which the dig hint waits for, and passes presses and drags alike to the
 * aim controller.
 */
#include "game/combat/UI_TouchManager.h"

#include "game/combat/Aim_Controller.h"

void UI_TouchManager::OnPointerDown(af::PointerEventData& /*e*/) {
  firstTouchIsDone = true;
  if (Aim_Controller* aim = Aim_Controller::Instance()) aim->OnTouchDown();
}

void UI_TouchManager::OnDrag(af::PointerEventData& /*e*/) {
  firstTouchIsDone = true;
  if (Aim_Controller* aim = Aim_Controller::Instance()) aim->OnTouchDown();
}
