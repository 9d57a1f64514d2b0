/*
 * Walks a renderer's material slots and recolours those it draws; the list form feeds each handle
 * through the same walk, where one yielding null is skipped.
 */
#include "game/levelend/Tint.h"

namespace TolvekGame::LevelEnd {

void TintAllSlots(engine::MeshRenderer* renderer, engine::Color colour) {
  if (!renderer) return;
  for (size_t slot = 0; slot < renderer->sharedMaterials.size(); ++slot) {
    if (renderer->DrawnMaterial(slot)) renderer->GetMaterial(slot).color = colour;
  }
}

void TintAll(const std::vector<engine::Handle<engine::MeshRenderer>>& renderers,
             engine::Color colour) {
  for (const auto& renderer : renderers) TintAllSlots(renderer.Get(), colour);
}

}  // namespace TolvekGame::LevelEnd
