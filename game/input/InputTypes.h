#pragma once
// Registers, by name, the component and data-asset types of the input and locomotion module (and
// the road curve, which its steering authors). Safe to call more than once.
namespace TolvekGame {

void RegisterInputTypes();

}  // namespace TolvekGame
