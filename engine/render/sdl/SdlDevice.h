#pragma once
// Internal to the engine: the SDL_Renderer device, for the window backend and benchmarks.
// Game code never includes this (it pulls in SDL).
#include <SDL.h>

#include <memory>

#include "engine/render/RenderDevice.h"

namespace af {

// Draws with `renderer`, which the caller keeps alive and presents.
std::unique_ptr<RenderDevice> CreateSdlDevice(SDL_Renderer* renderer);

}  // namespace af
