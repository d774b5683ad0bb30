#pragma once
// The main menu's object templates: arsenal entries and their flying copies, perk rows,
// reward views and loadout cards.
void RegisterMenuTemplates();
