#pragma once
// The model of a tape stack: `rolls` rolls of tape lying flat, one on another, their axis up, the
// lowest standing on y = 0. Slot 0 is the tape (outer and core faces), slot 1 the tops and
// bottoms. Its blend shape is the empty stack: the pile squashed to the height of one roll, so a
// stack's weight going from 100 down to 0 raises the pile, the rolls stacked and apart throughout.
//
// Authored as {"builder": "TapePile", "rolls": 6, "radius": 0.6, "coreRadius": 0.22,
// "rollHeight": 0.3, "segments": 20}.
#include <memory>

#include "engine/render/Mesh.h"

namespace TolvekGame::InGame {

std::shared_ptr<engine::Mesh> TapePile(int rolls, float radius, float coreRadius, float rollHeight,
                                       int segments);

// Lets templates name the mesh ("builder": "TapePile"); once per process.
void RegisterTapePileMesh();

}  // namespace TolvekGame::InGame
