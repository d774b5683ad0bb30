#pragma once
// Registers the experience star ("ExpStar"). Registering again replaces it.
void RegisterProgressionTemplates();
