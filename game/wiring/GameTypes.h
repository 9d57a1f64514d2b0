#pragma once
// The one registration of every type that templates, scenes and data assets name: the engine's,
// each subsystem's (its own AuthoredTypes.h) and the binding assets of this folder. A new
// subsystem adds one call here. It also connects the framework's hooks (the game manager's
// records, the level's start) to the subsystems above it. Safe to call more than once.
namespace TolvekGame {

void RegisterGameTypes();

}  // namespace TolvekGame
