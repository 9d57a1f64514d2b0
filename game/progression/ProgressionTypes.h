#pragma once
// Registers, by name, the components and data assets of the experience bar and the upgrade shop.
// Safe to call more than once.
namespace TolvekGame::InGame {

void RegisterProgressionTypes();

}  // namespace TolvekGame::InGame
