/*
 * Finds a world's client; the pointer is borrowed and dies with the system.
 */
#include "engine/net/HttpSystem.h"

#include "engine/scene/World.h"

namespace engine::net {

HttpClient* HttpSystem::Find(const World& world) {
  HttpSystem* system = world.GetSystem<HttpSystem>();
  return system ? &system->Client() : nullptr;
}

}  // namespace engine::net
