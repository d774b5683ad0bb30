#pragma once
// `anchorfall --demo`: one scene that shows what the platform draws and how it reacts.
namespace af {
class Runtime;
class Scene;
}  // namespace af

namespace af::demo {

// Builds the demo into a new active scene of `rt`.
Scene& BuildDemoScene(Runtime& rt);

}  // namespace af::demo
