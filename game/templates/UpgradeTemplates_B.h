#pragma once
// Object templates of the dagger, axe and piggy-bank upgrades and their ultimates, registered
// by name with af::RegisterTemplate:
//   "DaggerController", "Dagger"         the ring of daggers and one dagger
//   "Ultimate_Dagger", "Ultimate_DaggerKnifeRight", "Ultimate_DaggerKnifeLeft"
//   "UpgradeAxeAxis", "UpgradeAxe"       the ring of axes and one axe on its chain
//   "Ultimate_axe"                       the wide ring of the axe ultimate
//   "UI_Pig", "Pig", "Ultimate_Pig", "PigCoin"
// Safe to call more than once.
void RegisterUpgradeTemplates_B();
// Which layers the axes, the knives and the piggy banks meet. Set on the current physics world.
void SetUpgradeLayers_B();

namespace af {
class GameObject;
}
// The column of piggy-bank widgets on the battle screen, under `canvas`.
void BuildUpgrades_B(af::GameObject& canvas);

// Physics layers of these upgrades.
inline constexpr int kAxeLayer = 20;    // axes' triggers: rocks, enemies, chests, piggy banks
inline constexpr int kKnifeLayer = 21;  // the dagger ultimate's knives: enemies only
inline constexpr int kPigLayer = 22;    // piggy banks: lie on the rock, meet bullets and axes
