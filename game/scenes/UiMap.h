#pragma once
// What a player can touch on the screen now, named and placed in portrait pixels (the 540 x 960
// canvas, origin top-left, y down): every visible button by its object's name ("start",
// "reroll"), the offered items ("offer/0"...), the items on the grid by their anchor cell
// ("item/3,2") and the grid cells ("cell/3,2"). Reports, tests and scripted players aim at it.
#include <string>
#include <string_view>
#include <vector>

struct UiElement {
  std::string name;
  std::string kind;  // "button", "item" or "cell"
  float x = 0, y = 0, w = 0, h = 0;
  float cx() const { return x + w * 0.5f; }
  float cy() const { return y + h * 0.5f; }
};

std::vector<UiElement> CollectUiElements();
const UiElement* FindUiElement(const std::vector<UiElement>& elements, std::string_view name);
