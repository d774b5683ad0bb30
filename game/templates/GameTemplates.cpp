/*
 * Runs the registration functions of the template groups one after another, filling the registry
 * that objects are later built from by name. Nothing is instantiated here. Since registering a
 * name again replaces its template, a name used by two groups would end up with the later call's
 * builder.
 */
#include "game/templates/GameTemplates.h"

#include "game/templates/BackpackTemplates.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/EndScreenTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/FeedbackTemplates.h"
#include "game/templates/MenuTemplates.h"
#include "game/templates/PickableTemplates.h"
#include "game/templates/ProgressionTemplates.h"
#include "game/templates/TutorialTemplates.h"
#include "game/templates/UltimateTemplates.h"
#include "game/templates/UpgradeTemplates.h"
#include "game/templates/WorldTemplates.h"

void RegisterGameTemplates() {
  RegisterWorldTemplates();
  RegisterFeedbackTemplates();
  RegisterBackpackTemplates();
  RegisterCombatTemplates();
  RegisterProgressionTemplates();
  RegisterEnemyTemplates();
  RegisterUltimateTemplates();
  RegisterPickableTemplates();
  RegisterMenuTemplates();
  RegisterUpgradeTemplates();
  RegisterEndScreenTemplates();
  RegisterTutorialTemplates();
}
