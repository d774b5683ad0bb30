#pragma once
// Wires the level's flow to the parts of the level scene: what each moment of GameManager sets
// going (the bring-up order, the battle's start, each outcome's screens) and what the
// descending anchor moves with the view.
class GameManager;
class MainAnchor;
class WallController;

void WireLevelFlow(GameManager& flow);
void WireAnchor(MainAnchor& anchor, WallController* wallLeft, WallController* wallRight);
