#pragma once
// The one registration of every authorable engine type. Each module registers its own types
// (engine/<module>/AuthoredTypes.h); this folder sits above all of them and calls each once, so
// no module includes another to register it.

namespace engine {

// Registers the types of every engine module; calling it again does nothing.
void RegisterEngineTypes();

}  // namespace engine
