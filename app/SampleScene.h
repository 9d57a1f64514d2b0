#pragma once
#include "engine/scene/World.h"

namespace app {

// A small scene that exercises the engine until the game's own scene exists: a spinning marker,
// a routine that reports once a second of simulated time, and a UI panel (SamplePanel.h).
void RegisterSampleScene(engine::World& world);

}  // namespace app
