#pragma once
// Object templates of the chests and their rewards, registered by name with
// af::RegisterTemplate:
//   "Pickable", "PickableSecret", "PickableBigChest"   the chests of the level record
//   "Key"                                              the big chest's key (the catalog's key)
//   "PickableCoin", "PickableGem", "PickableItem", "PickableLife"   rewards on their way
//   "FX_Flash"                                         the burst of the big chest's unlock
// Authored sizes come from assets/scenes/pickables.json. Safe to call more than once.
void RegisterPickableTemplates();

namespace af {
class GameObject;
}
class Plank;
// The reward chest chained onto a plank: the chest (opened only by the plank's break) and the
// chains that hold it, as children of the plank's object.
void BuildPlankReward(af::GameObject& plankObject, Plank& plank);
