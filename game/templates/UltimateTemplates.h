#pragma once
// Object templates of the ultimates: the panel's button ("UI_Ultimate") and the icon that flies
// from a merged item to the start button ("UltimateParticle").
void RegisterUltimateTemplates();
