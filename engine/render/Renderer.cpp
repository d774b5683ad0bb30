#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace af {

namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> r;
  return r;
}
uint64_t gNextRenderer = 1;
}  // namespace

Renderer::Renderer() : creationIndex_(gNextRenderer++) {}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
  return Registry();
}

Material& Renderer::material() {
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
  registryIndex_ = r.size();
  r.push_back(this);
}

void Renderer::OnDisable() {
  auto& r = Registry();
  if (registryIndex_ < r.size() && r[registryIndex_] == this) {
    r[registryIndex_] = r.back();
    r[registryIndex_]->registryIndex_ = registryIndex_;
    r.pop_back();
  }
  registryIndex_ = SIZE_MAX;
}

}  // namespace af
