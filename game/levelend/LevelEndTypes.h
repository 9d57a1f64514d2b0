#pragma once
namespace TolvekGame::LevelEnd {
// Registers the bonus area's components and data assets by name.
void RegisterLevelEndTypes();
}  // namespace TolvekGame::LevelEnd
