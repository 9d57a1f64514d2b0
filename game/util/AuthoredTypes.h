#pragma once
// Registers the utility components and data assets that scene files and assets name: the
// player holder, the ray-cast touch system and the debug labels.
namespace TolvekGame {

// Safe to call any number of times; the first call registers.
void RegisterUtilTypes();

}  // namespace TolvekGame
