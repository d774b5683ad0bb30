#pragma once
// The shaders of the level world, registered with the render module by name:
//   "Rock"      rocks and planks: "_Color" tint, "_Texture" (laid on the world with
//               "_TextureWorldSize" and "_tiling"), flash "_DamageFloat", "_Opacity"
//   "RockGold"  gold rocks: the same with a brighter top edge
//   "Wall"      side walls and bottom line: "_BaseColor" times the repeated "_BaseMap" texture,
//               placed and scrolled by "_BaseMap_ST" (bands of shade without a texture)
// The backdrop uses the render module's own "Backdrop/Gradient".
// Safe to call more than once.
void RegisterWorldShaders();
