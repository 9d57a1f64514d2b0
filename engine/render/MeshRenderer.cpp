/*
 * Resolves which material each slot draws with, validates authored values, and registers with the
 * world's RenderSystem while enabled. A slot's own copy hides the shared material from then on, so
 * a later SetSharedMaterial on that slot does not change what is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
  // Returned by reference, so the empty case needs an object that outlives the call.
  static const std::shared_ptr<Material> none;
  return sharedMaterials.empty() ? none : sharedMaterials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, size_t slot) {
  // Slots skipped over by the resize hold null.
  if (sharedMaterials.size() <= slot) sharedMaterials.resize(slot + 1);
  sharedMaterials[slot] = std::move(material);
}

Material& MeshRenderer::GetMaterial(size_t slot) {
  if (_ownMaterials.size() <= slot) _ownMaterials.resize(slot + 1);
  if (!_ownMaterials[slot]) {
    const Material* shared = slot < sharedMaterials.size() ? sharedMaterials[slot].get() : nullptr;
    // Without a shared material the copy starts from Material's defaults, so the slot begins to be
    // drawn. The copy lives on the heap, so references handed out earlier survive a resize of the
    // list.
    _ownMaterials[slot] = std::make_unique<Material>(shared ? *shared : Material{});
  }
  return *_ownMaterials[slot];
}

const Material* MeshRenderer::DrawnMaterial(size_t slot) const {
  if (HasOwnMaterial(slot)) return _ownMaterials[slot].get();
  return slot < sharedMaterials.size() ? sharedMaterials[slot].get() : nullptr;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index == 0) _blendWeight = Mathf::Clamp(weight, 0.0f, 100.0f);
}

void MeshRenderer::CheckAuthoredValues() {
  _blendWeight = Mathf::Clamp(_blendWeight, 0.0f, 100.0f);
  // Fewer materials than slots is allowed. With two slots and three materials the error names
  // materials[2], the first one too many.
  if (!mesh || sharedMaterials.size() <= mesh->SlotCount()) return;
  size_t slots = mesh->SlotCount();
  throw FieldError("materials[" + std::to_string(slots) + "]",
                   "material slot " + std::to_string(slots) + " is out of range: the mesh has " +
                       std::to_string(slots) + (slots == 1 ? " slot" : " slots"));
}

void MeshRenderer::OnEnable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Add(this);
}

void MeshRenderer::OnDisable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Remove(this);
}

}  // namespace engine
