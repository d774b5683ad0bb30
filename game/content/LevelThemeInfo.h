/*
 * Holds the art and colours of one theme as plain data and lists them for a visitor. Fields is the
 * single place that ties each member to its text key, so generic content code can walk the record
 * without knowing its members.
 */
#pragma once
// The look of four consecutive levels (content record, one file per theme).
#include <vector>

#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

struct LevelThemeInfo {
  static constexpr const char* kContentFolder = "themes";

  std::vector<af::TemplateRef> enemyBossPrefabs;  // picked by level number modulo the count
  af::TemplateRef enemySnailPrefab;
  af::content::AssetPath RockTexture;
  // This 1.0 and the one below stay in force when the visitor in Fields leaves the member
  // untouched.
  float RockTextureTile = 1.0f;
  float fx_rock_color_multiplier = 1.0f;
  af::Color WallsColor;
  af::Color GoldColor;
  af::Color MenuBGColor;
  af::Color MenuBGSandColor;
  af::Color MenuSkyBGColor1;
  af::Color MenuSkyBGColor2;
  af::content::AssetPath MenuHoleSprite;
  af::content::AssetPath SnakeHeadSprite;
  af::content::AssetPath SnakeDeadSprite;
  af::content::AssetPath SnakeBodySprite;
  std::vector<af::Color> backgroundColors;
  std::vector<af::Color> ColorList;  // rock colour of each section, repeating

  // A new member has to be added here too, or no visitor sees it. Only WallsColor, GoldColor and
  // ColorList are marked required; the others may keep their initial values.
  template <class V>
  void Fields(V& v) {
    v("enemyBossPrefabs", enemyBossPrefabs);
    v("enemySnailPrefab", enemySnailPrefab);
    v("RockTexture", RockTexture);
    v("RockTextureTile", RockTextureTile);
    v("fx_rock_color_multiplier", fx_rock_color_multiplier);
    v("WallsColor", WallsColor, af::content::kRequired);
    v("GoldColor", GoldColor, af::content::kRequired);
    v("MenuBGColor", MenuBGColor);
    v("MenuBGSandColor", MenuBGSandColor);
    v("MenuSkyBGColor1", MenuSkyBGColor1);
    v("MenuSkyBGColor2", MenuSkyBGColor2);
    v("MenuHoleSprite", MenuHoleSprite);
    v("SnakeHeadSprite", SnakeHeadSprite);
    v("SnakeDeadSprite", SnakeDeadSprite);
    v("SnakeBodySprite", SnakeBodySprite);
    v("backgroundColors", backgroundColors);
    v("ColorList", ColorList, af::content::kRequired);
  }
};
