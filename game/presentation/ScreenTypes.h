#pragma once
// Registers, by name, the screen's component types that templates name. Safe to call more than
// once.
namespace TolvekCore {

void RegisterScreenTypes();

}  // namespace TolvekCore
