#pragma once
// Registers the flow's components that scene and manager files name: the game, level, score and
// settings managers, the level object, the start-up scenes' components and the fader.
namespace TolvekGame {

// Safe to call any number of times; the first call registers.
void RegisterFlowTypes();

}  // namespace TolvekGame
