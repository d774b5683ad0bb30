#include "game/templates/GameTemplates.h"

#include "game/templates/FeedbackTemplates.h"
#include "game/templates/WorldTemplates.h"

void RegisterGameTemplates() {
  RegisterWorldTemplates();
  RegisterFeedbackTemplates();
}
