#pragma once
// Base of everything drawn in the world. Renderers draw in order of sortingOrder, then from
// far to near (larger z first), then in order of creation.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace af {

class Renderer : public Component {
 public:
  Renderer();
  int sortingOrder = 0;
  // Shared with other renderers; null draws with the default unlit shader.
  MaterialPtr sharedMaterial;

  // This renderer's own copy of the material, made on first use.
  Material& material();
  // Per-renderer values read before the material's.
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

  // Appends this renderer's triangles in world units with their base colours; the shader of
  // the material runs on them afterwards.
  virtual void BuildGeometry(GeometryBuilder& out) = 0;
  // Depth for the far-to-near order.
  virtual float sortDepth() const;

  uint64_t creationIndex() const { return creationIndex_; }
  // Draws as if made now (after every renderer made so far): for a pooled object shown again,
  // so it keeps the place a new one would take among equals.
  void RenewCreationIndex();
  // Enabled renderers on active objects (any order).
  static const std::vector<Renderer*>& enabledRenderers();
  // Changes whenever a renderer joins or leaves that list.
  static uint64_t enabledRenderersVersion();

  // Subclasses that override these must call them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  MaterialPropertyBlock block_;
  MaterialPtr owned_;  // the copy material() made
  uint64_t creationIndex_;
  size_t registryIndex_ = SIZE_MAX;
};

}  // namespace af
