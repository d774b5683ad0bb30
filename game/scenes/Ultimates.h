#pragma once
// The ultimates' side of the level scene: the ultimate panel on a canvas of its own (raised
// over everything when the battle starts), the lesson's pointing hand, the weapon ultimate's
// time bar over the slot strip, and the effects on the character: the clip ultimate's flame,
// the life-steal hearts, the shield hologram, the shield glow, the healing burst, and the
// chest flash. Placed from assets/scenes/ultimates.json; calls no Init().
namespace af {
class GameObject;
class Scene;
}  // namespace af
struct Battle;
class UI_UltimateManager;

UI_UltimateManager* BuildUltimates(af::Scene& scene, const Battle& battle,
                                   af::GameObject& hudCanvas);
