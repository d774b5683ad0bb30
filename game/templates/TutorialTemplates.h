#pragma once
// Registers the tutorial's templates: the two backpack lessons' hint sets
// ("Tutorial_Game_Object", "Tutorial_2_Game_Object") and the fingers pointing at the start
// and reroll buttons ("UI_TutorialFinger", "UI_TutorialFinger_Reroll").
void RegisterTutorialTemplates();
