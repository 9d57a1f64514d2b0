/*
 * Puts the component in its world's render system on enable and takes it out on disable; with no
 * render system found, neither does anything.
 */
#include "engine/render/SpriteComponent.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void SpriteComponent::OnEnable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Add(this);
}

void SpriteComponent::OnDisable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Remove(this);
}

}  // namespace engine
