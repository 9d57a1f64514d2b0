#pragma once
// Registers the framework's components and data assets that scene and manager files name: the
// manager constructor and container, the state handler, game events and float variables.
namespace TolvekCore {

// Safe to call any number of times; the first call registers.
void RegisterCoreTypes();

}  // namespace TolvekCore
