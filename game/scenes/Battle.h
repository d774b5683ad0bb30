#pragma once
// The battle's side of the level scene: the character on its chain below the anchor's hook,
// its rig and weapon hands, the aim point and its search boxes, the bullet pool, the fan of
// weapons to come, and on the interface canvas the touch panel, the tap-to-aim prompt and the
// strip of weapon slots. Placed from assets/scenes/battle.json; calls no Init().
namespace af {
class GameObject;
class Scene;
class Transform;
}  // namespace af

class Aim_Controller;
class Character_Controller;
class UI_Weapons;

struct Battle {
  Character_Controller* character = nullptr;
  Aim_Controller* aim = nullptr;
  UI_Weapons* weapons = nullptr;
  af::GameObject* touchPanel = nullptr;  // active once the battle starts
};

Battle BuildBattle(af::Scene& scene, af::Transform& hook, af::Transform& view,
                   af::GameObject& canvas);
