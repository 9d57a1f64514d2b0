#pragma once
// Registers the utility components that scene files name: PlayerHolder.
namespace TolvekGame {

// Safe to call any number of times; the first call registers.
void RegisterUtilTypes();

}  // namespace TolvekGame
