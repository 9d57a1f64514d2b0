/*
 * Creates the object tree a blueprint describes, from its template if it has one, otherwise from
 * its build function.
 */
#include "game/core/Blueprint.h"

namespace TolvekCore {

engine::GameObject* Blueprint::Instantiate(engine::World& world, engine::Transform* parent) const {
  if (_template) return engine::Instantiate(*_template, world, parent);
  engine::GameObject* root = nullptr;
  {
    // The inner block closes the scope before the root is returned.
    engine::World::ConstructionScope scope(world);
    root = world.CreateObject(_name, parent);
    if (_build) _build(*root);
  }
  return root;
}

}  // namespace TolvekCore
