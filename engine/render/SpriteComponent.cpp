#include "engine/render/SpriteComponent.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void SpriteComponent::OnEnable() {
  if (RenderSystem* render = RenderSystem::Of(GetWorld())) render->Add(this);
}

void SpriteComponent::OnDisable() {
  if (RenderSystem* render = RenderSystem::Of(GetWorld())) render->Remove(this);
}

}  // namespace engine
