/*
 * Keeps the process-wide list of enabled renderers that the render system draws from. Enabling and
 * disabling edit the list and bump a version, so a reader can tell cheaply whether its own copy is
 * out of date.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace af {

namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> r;
  return r;
}
uint64_t gNextRenderer = 1;
uint64_t gRegistryVersion = 0;
}  // namespace

Renderer::Renderer() : creationIndex_(gNextRenderer++) {}

void Renderer::RenewCreationIndex() {
  creationIndex_ = gNextRenderer++;
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
  return Registry();
}

uint64_t Renderer::enabledRenderersVersion() {
  return gRegistryVersion;
}

Material& Renderer::material() {
  // Assigning another sharedMaterial makes owned_ stale, so the next call copies the new one
  // rather than returning the old copy.
  if (!owned_ || sharedMaterial != owned_) {
    owned_ =
        sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    sharedMaterial = owned_;
  }
  return *sharedMaterial;
}

float Renderer::sortDepth() const {
  return transform().position().z;
}

void Renderer::OnEnable() {
  auto& r = Registry();
  ++gRegistryVersion;
  registryIndex_ = r.size();
  r.push_back(this);
}

void Renderer::OnDisable() {
  auto& r = Registry();
  ++gRegistryVersion;
  if (registryIndex_ < r.size() && r[registryIndex_] == this) {
    // The last entry fills the gap, so removal takes constant time but changes the order; its
    // stored index must follow it.
    r[registryIndex_] = r.back();
    r[registryIndex_]->registryIndex_ = registryIndex_;
    r.pop_back();
  }
  registryIndex_ = SIZE_MAX;
}

}  // namespace af
