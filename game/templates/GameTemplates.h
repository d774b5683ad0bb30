#pragma once
// Registers every object template the game builds (each group's own Register... function),
// so that tools such as the content check see the same registry as a running game. A new
// template group joins here.
void RegisterGameTemplates();
