#pragma once
// Object templates of the level's end-of-level screens: the life particle.
void RegisterEndScreenTemplates();
