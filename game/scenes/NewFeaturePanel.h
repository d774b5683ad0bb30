#pragma once
// The main menu's new-feature announcement panel (hidden until an announcement opens it), on
// its own canvas over the menu, with its patterned backdrop and the close button "close".
// Placed from assets/scenes/new_feature.json; the menu calls UI_NewFeature::Init() itself.
namespace af {
class Scene;
}
class UI_NewFeature;

UI_NewFeature* BuildNewFeaturePanel(af::Scene& scene);
