#pragma once
// Registers, by name, the weapon's components and data assets that templates and assets name.
// Safe to call more than once.
namespace TolvekGame::InGame {

void RegisterWeaponTypes();

}  // namespace TolvekGame::InGame
