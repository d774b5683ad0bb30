#include "game/templates/GameTemplates.h"

#include "game/templates/BackpackTemplates.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/FeedbackTemplates.h"
#include "game/templates/MenuTemplates.h"
#include "game/templates/ProgressionTemplates.h"
#include "game/templates/WorldTemplates.h"

void RegisterGameTemplates() {
  RegisterWorldTemplates();
  RegisterFeedbackTemplates();
  RegisterBackpackTemplates();
  RegisterCombatTemplates();
  RegisterProgressionTemplates();
  RegisterEnemyTemplates();
  RegisterMenuTemplates();
}
