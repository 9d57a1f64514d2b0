#pragma once
// Registers, by name, the component and data-asset types of the game framework and flow that
// templates, scenes and data assets name. Safe to call more than once.
namespace TolvekGame {

void RegisterFrameworkAndFlowTypes();

}  // namespace TolvekGame
