#include "engine/render/MeshRenderer.h"

#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Material& MeshRenderer::GetMaterial() {
  if (!_ownMaterial) {
    _ownMaterial = std::make_unique<Material>(sharedMaterial ? *sharedMaterial : Material{});
  }
  return *_ownMaterial;
}

const Material* MeshRenderer::DrawnMaterial() const {
  return _ownMaterial ? _ownMaterial.get() : sharedMaterial.get();
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index == 0) _blendWeight = Mathf::Clamp(weight, 0.0f, 100.0f);
}

void MeshRenderer::OnEnable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Add(this);
}

void MeshRenderer::OnDisable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Remove(this);
}

}  // namespace engine
