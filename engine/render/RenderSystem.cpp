/*
 * Turns the enabled renderers into one frame on the device. Render takes the output size, brings
 * the sorted draw list up to date, lets each renderer fill the shared builder, has the material's
 * shader recolour those vertices and pick a texture, and passes the result to a batcher. Overlays
 * follow through the same batcher, and then the clip is lifted and the frame may be copied for
 * screenshots. A device that draws no geometry leaves early, and its list is sorted only when
 * drawList() is called.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextCache.h"
#include "engine/time/Clock.h"

namespace af {

namespace {
RenderSystem* gCurrent = nullptr;
}

// A null device falls back to the null device at its default size. previous_ takes the old
// gCurrent before the body overwrites it, so the destructor can hand it back.
RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device)
    : device_(device ? std::move(device) : CreateNullDevice()), previous_(gCurrent) {
  gCurrent = this;
  int w = 0, h = 0;
  device_->outputSize(w, h);
  // Gives Screen a real size before the first Render, for code that converts coordinates during
  // start-up.
  Screen::SetSize(w, h);
}

RenderSystem::~RenderSystem() {
  if (gCurrent == this) gCurrent = previous_;
}

RenderSystem* RenderSystem::current() {
  return gCurrent;
}

int RenderSystem::AddOverlay(Overlay draw) {
  // Handles only grow and the map iterates by key, which is what keeps overlays in the order they
  // were added.
  const int h = nextOverlay_++;
  overlays_[h] = std::move(draw);
  return h;
}
void RenderSystem::RemoveOverlay(int handle) {
  overlays_.erase(handle);
}

namespace {
// Creation indices are unique, so two different renderers never compare equal and the unstable
// std::sort still gives a repeatable order. With equal sortingOrder, z 5 draws before z 2; a
// higher sortingOrder draws after both.
bool DrawsBefore(const RenderSystem::Entry& a, const RenderSystem::Entry& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;  // far first
  return a.creation < b.creation;
}
}  // namespace

void RenderSystem::UpdateDrawList() {
  drawListStale_ = false;
  Transform::ReadScope scope;  // drawing moves nothing; shared parents are checked once
  // While the set of renderers is unchanged, only the keys that can move are refreshed in place. A
  // version mismatch or a renderer that was destroyed forces a full rebuild.
  bool same = Renderer::enabledRenderersVersion() == drawListRenderers_;
  if (same) {
    for (Entry& e : drawList_) {
      const Renderer* r = e.renderer.get();
      if (!r) {
        same = false;
        break;
      }
      e.sortingOrder = r->sortingOrder;
      e.depth = r->sortDepth();
    }
  }
  if (!same) {
    drawList_.clear();
    for (Renderer* r : Renderer::enabledRenderers())
      drawList_.push_back({r->sortingOrder, r->sortDepth(), r->creationIndex(), Ref<Renderer>(r)});
    drawListRenderers_ = Renderer::enabledRenderersVersion();
  }
  // From one frame to the next the order seldom changes.
  if (!std::is_sorted(drawList_.begin(), drawList_.end(), DrawsBefore))
    std::sort(drawList_.begin(), drawList_.end(), DrawsBefore);
}

const std::vector<RenderSystem::Entry>& RenderSystem::drawList() {
  if (drawListStale_) UpdateDrawList();
  return drawList_;
}

void RenderSystem::Render() {
  int w = 0, h = 0;
  device_->outputSize(w, h);
  Screen::SetSize(w, h);

  if (!device_->drawsGeometry()) {
    // No device consumes the order, so it waits until someone asks for it.
    drawListStale_ = true;
    stats_ = {static_cast<int>(Renderer::enabledRenderers().size()), 0, 0};
    return;
  }
  UpdateDrawList();
  stats_ = {static_cast<int>(drawList_.size()), 0, 0};

  Camera* cam = Camera::main();
  const PixelRect game = Screen::gameRect();
  device_->Begin();
  // Black bars where the output is not 9:16; a full-screen clear would cost a second fill.
  const PixelRect all{0, 0, static_cast<float>(w), static_cast<float>(h)};
  if (!(game == all)) device_->FillRect(all, {0, 0, 0, 1});
  device_->SetClip(&game);
  // Without a camera the game area is plain black and the world is skipped, but overlays are still
  // drawn.
  device_->FillRect(game, cam ? cam->backgroundColor : Color{0, 0, 0, 1});
  Batcher batch(*device_);
  if (cam) {
    batch.SetTransform(cam->worldToPixels());
    builder_.pixelsPerUnit = cam->pixelsPerUnit();
    builder_.time = Time::current ? Time::time() : 0.0;
    for (const Entry& e : drawList_) {
      Renderer* r = e.renderer.get();
      // One builder serves all renderers, so it must be emptied before each or the previous
      // triangles would be drawn again.
      builder_.Clear();
      r->BuildGeometry(builder_);
      if (builder_.empty()) continue;
      const Material* mat = r->sharedMaterial.get();
      const Shader* shader = mat ? mat->shader() : Shader::Default();
      const MaterialPropertyBlock& block = r->propertyBlock();
      ShaderContext ctx{mat, block.isEmpty() ? nullptr : &block, builder_.mainTexture,
                        builder_.time};
      const Texture* tex = shader->Apply(ctx, builder_.vertices);
      batch.Add(tex, builder_.vertices, builder_.indices);
    }
  }
  // World triangles must leave the batcher before an overlay sets its own transform; the flush in
  // the loop separates the overlays likewise.
  batch.Flush();
  for (auto& [handle, draw] : overlays_) {
    draw(batch);
    batch.Flush();
  }
  device_->SetClip(nullptr);
  device_->End();
  stats_.drawCalls = batch.drawCalls;
  stats_.vertices = batch.vertexCount;
  // The rectangle is stored only when the read succeeds, so it belongs to the pixels in lastFrame_
  // even if the window is resized later.
  if (keepLastFrame_ && device_->ReadPixels(lastFrame_)) lastGame_ = game;
  TextCache::EndFrame();
}

bool RenderSystem::SaveScreenshot(const std::string& path) const {
  if (lastFrame_.empty()) {
    log::Error("No frame to write to {} (the {} device keeps no pixels)", path, device_->name());
    return false;
  }
  const PixelRect& g = lastGame_;
  // Screen y counts up but bitmap rows count down, so the top row is measured from the upper edge.
  // For 540 x 1201 the area has y 120 and height 960, giving row 1201 - 1080 = 121.
  const int top = lastFrame_.height - static_cast<int>(g.y + g.height);
  const Bitmap canvas = lastFrame_.Crop(static_cast<int>(g.x), top, static_cast<int>(g.width),
                                        static_cast<int>(g.height));
  return (canvas.empty() ? lastFrame_ : canvas).WritePng(path);
}

}  // namespace af
