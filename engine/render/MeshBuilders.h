#pragma once
// Meshes the game's objects are built from, beyond the plain primitives. Each is also a mesh
// shape templates can name ({"builder": "TapeRoll", ...}).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace engine::MeshBuilders {

// A cross-section in the xy plane swept from z = 0 to z = `length` (the road: the profile is the
// road curve's samples, left to right, so the surface faces up). Each profile segment is a flat
// strip with its own normal, its left-hand normal (up for a segment running towards +x); a
// `closed` profile also joins its last point to its first. `rows` strips along z (at least 1).
// Slot 0 is the swept surface; a closed profile adds its two end caps, fanned from the first
// point, as slot 1.
std::shared_ptr<Mesh> ExtrudeProfile(const std::vector<Vector2>& profile, float length,
                                     int rows = 1, bool closed = false);

// A roll of tape lying on its side, its axis along x, centred on the origin: a tube of outer
// radius `radius` around a core hole of `coreRadius`, `width` wide. Slot 0 is the tape (outer and
// inner faces), slot 1 the two side faces. Its blend shape is the unrolled pose: the tape laid
// flat on the ground below the roll (y = -radius), one circumference long, running back along -z
// from the point where the roll touches the ground, `thickness` thick.
std::shared_ptr<Mesh> TapeRoll(float radius = 0.5f, float coreRadius = 0.3f, float width = 0.4f,
                               int segments = 24, float thickness = 0.02f);

// The parts of a low-poly runner of total `height` (feet at 0): "Head" and "Torso" centred on
// their joints' usual places, and "Arm" and "Leg" hanging down from their top ends (the
// shoulder and the hip), so an object holding one swings it by turning about x. Null for any
// other name.
std::shared_ptr<Mesh> RunnerPart(std::string_view part, float height = 1.8f);
// Where each part's object sits in the runner's space (for arms and legs, the left one; mirror x
// for the right), for the same height.
Vector3 RunnerPartPosition(std::string_view part, float height = 1.8f);

}  // namespace engine::MeshBuilders
