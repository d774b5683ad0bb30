#pragma once
// The level records of the level the player is on: the player record's `level`, through the
// catalog's loop-back rule and theme cycle.
class LevelInfo;
class PM_Info;
struct LevelThemeInfo;

const LevelInfo* CurrentLevelInfo(const PM_Info& catalog);
const LevelThemeInfo* CurrentLevelTheme(const PM_Info& catalog);
