#pragma once
// Meshes built in code, centred on the origin with y up: the shapes the game's objects are made
// of. Round shapes are lathed around the y axis with `segments` steps.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine::Primitives {

std::shared_ptr<Mesh> Box(Vector3 size = Vector3::One());
// A y-up rectangle of `width` along x and `depth` along z.
std::shared_ptr<Mesh> Plane(float width, float depth);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
// `height` includes both round ends.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// A ring lying in the xz plane: the tube of radius `tubeRadius` circles at `radius` (a tape roll).
std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tubeRadius = 0.15f, int segments = 32);

}  // namespace engine::Primitives
