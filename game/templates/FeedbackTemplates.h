#pragma once
// Registers the object templates of the floating texts: damage numbers ("DamageText"), info
// texts ("FX_InfoText") and menu popups ("UI_PopupText"), with their authored values from
// assets/scenes/floating_texts.json. Registering again replaces them.
void RegisterFeedbackTemplates();
