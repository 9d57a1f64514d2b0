/*
 * Generates swept profiles, a tape roll with an unrolled pose, and the parts of a runner. The
 * builders append vertices with normals set and let Mesh::AddTriangle choose the winding from
 * those normals, so a wrong normal also turns the face round. EndSlot calls follow the order of
 * the material slots. The runner's parts and their positions share one set of proportions, so both
 * must be asked for with the same height to fit together.
 */
#include "engine/render/MeshBuilders.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Primitives.h"

namespace engine::MeshBuilders {

namespace {

// The corners must run round the edge, since the split is along a-c. Each quad owns its four
// vertices, which keeps neighbouring strips flat shaded.
void AddQuad(Mesh& mesh, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
  auto base = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
  mesh.AddTriangle(base, base + 1, base + 2);
  mesh.AddTriangle(base, base + 2, base + 3);
}

}  // namespace

std::shared_ptr<Mesh> ExtrudeProfile(const std::vector<Vector2>& profile, float length, int rows,
                                     bool closed) {
  auto mesh = std::make_shared<Mesh>();
  rows = std::max(rows, 1);
  // Four points give three segments when open and four when closed; fewer than two points give an
  // empty mesh.
  const size_t segments = profile.size() < 2 ? 0 : profile.size() - (closed ? 0 : 1);
  for (size_t i = 0; i < segments; ++i) {
    Vector2 p = profile[i], q = profile[(i + 1) % profile.size()];
    Vector2 along = q - p;
    if (along.SqrMagnitude() <= 0.0f) continue;  // coinciding samples make no face
    Vector3 normal = Vector3{-along.y, along.x, 0.0f}.Normalized();
    for (int r = 0; r < rows; ++r) {
      float z0 = length * static_cast<float>(r) / static_cast<float>(rows);
      float z1 = length * static_cast<float>(r + 1) / static_cast<float>(rows);
      AddQuad(*mesh, {{p.x, p.y, z0}, normal}, {{q.x, q.y, z0}, normal}, {{q.x, q.y, z1}, normal},
              {{p.x, p.y, z1}, normal});
    }
  }
  // No slot is closed on this path: with subMeshes empty, Mesh treats all indices as slot 0.
  if (!closed || profile.size() < 3) return mesh;
  mesh->EndSlot();
  for (float z : {0.0f, length}) {
    Vector3 normal{0, 0, z == 0.0f ? -1.0f : 1.0f};
    auto base = static_cast<uint32_t>(mesh->vertices.size());
    // The caps repeat the profile points because their normals point along z, unlike those of the
    // sides.
    for (Vector2 p : profile) mesh->vertices.push_back({{p.x, p.y, z}, normal});
    // Five points make three triangles. The fan fills the outline properly only if all of it is
    // visible from the first point, as in a convex shape.
    for (uint32_t i = 1; i + 1 < profile.size(); ++i)
      mesh->AddTriangle(base, base + i, base + i + 1);
  }
  mesh->EndSlot();
  return mesh;
}

std::shared_ptr<Mesh> TapeRoll(float radius, float coreRadius, float width, int segments,
                               float thickness) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  const float half = width * 0.5f;
  const float ground = -radius;
  const float circumference = 2.0f * Mathf::PI * radius;
  // Angle 0 is the bottom of the roll, where it meets the ground; the tape peels off from there
  // backwards, so a point `a` round the roll lies a * radius behind it once unrolled.
  auto onRoll = [](float x, float rho, float a) {
    // a = 0 gives (x, -rho, 0), the bottom; a quarter turn gives (x, 0, -rho), the back.
    return Vector3{x, -rho * std::cos(a), -rho * std::sin(a)};
  };
  auto unrolled = [&](float x, float layer, float a) {
    // Both layers use the outer circumference, so the inner face stretches to the outer one's
    // length. At radius 0.5 a quarter turn lands at z = -0.785.
    return Vector3{x, ground + layer * thickness, -circumference * a / (2.0f * Mathf::PI)};
  };
  auto column = [&](int s) { return 2.0f * Mathf::PI * static_cast<float>(s) / segments; };
  // One strip per surface: the vertices of column s, across the width.
  auto addSurface = [&](float rho, bool outward, float layer) {
    auto base = static_cast<uint32_t>(mesh->vertices.size());
    // One column more than there are segments: the last coincides with the first on the roll, but
    // lies a full circumference behind it when unrolled, so the two can't share vertices.
    for (int s = 0; s <= segments; ++s) {
      float a = column(s);
      Vector3 radial = onRoll(0.0f, 1.0f, a);
      for (float x : {-half, half}) {
        // Every push to vertices needs its partner in blendTarget, because BlendedVertex pairs
        // them by index.
        mesh->vertices.push_back({onRoll(x, rho, a), outward ? radial : -radial});
        mesh->blendTarget.push_back({unrolled(x, layer, a), {0, outward ? 1.0f : -1.0f, 0}});
      }
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // a and b are the two sides of column s, c and d those of the next column; both triangles
      // share the diagonal a-d.
      uint32_t a = base + s * 2, b = a + 1, c = a + 2, d = a + 3;
      mesh->AddTriangle(a, b, d);
      mesh->AddTriangle(a, d, c);
    }
  };
  addSurface(radius, true, 1.0f);
  addSurface(coreRadius, false, 0.0f);
  mesh->EndSlot();
  // The side faces: rings between the core and the outside, at each end.
  for (float x : {-half, half}) {
    Vector3 n{x < 0 ? -1.0f : 1.0f, 0, 0};
    auto base = static_cast<uint32_t>(mesh->vertices.size());
    for (int s = 0; s <= segments; ++s) {
      float a = column(s);
      for (float rho : {coreRadius, radius}) {
        // The rims get vertices of their own, with normals along x that stay the same in both
        // poses.
        mesh->vertices.push_back({onRoll(x, rho, a), n});
        // The exact comparison works because rho is a copy of radius; the outer rim goes to the
        // top of the flat tape, the core rim to the ground.
        mesh->blendTarget.push_back({unrolled(x, rho == radius ? 1.0f : 0.0f, a), n});
      }
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      uint32_t a = base + s * 2, b = a + 1, c = a + 2, d = a + 3;
      mesh->AddTriangle(a, b, d);
      mesh->AddTriangle(a, d, c);
    }
  }
  mesh->EndSlot();
  return mesh;
}

namespace {

// Shares of the total height.
constexpr float kHeadRadius = 0.075f;
// The shares must agree with each other: the leg's length equals the hip's height, so feet reach
// 0; the torso spans 0.52 to 0.84, and the head's top is at 0.975.
constexpr float kHeadCentre = 0.9f;
constexpr float kTorsoHeight = 0.32f;
constexpr float kTorsoCentre = 0.68f;
constexpr float kTorsoWidth = 0.2f;
constexpr float kTorsoDepth = 0.11f;
constexpr float kShoulder = 0.8f;
constexpr float kArmLength = 0.36f;
constexpr float kArmRadius = 0.028f;
constexpr float kHip = 0.5f;
constexpr float kLegLength = 0.5f;
constexpr float kLegRadius = 0.04f;
// Capsule divides this by 4, giving each limb cap a single band; the head adds 2, for 8 segments
// and 4 bands.
constexpr int kLowPoly = 6;

// A capsule hanging from its top end: the top of the mesh at the origin.
std::shared_ptr<Mesh> Limb(float radius, float length) {
  auto mesh = Primitives::Capsule(radius, length, kLowPoly);
  // The capsule is centred on the origin, so moving it down by half its length puts the pivot at
  // the shoulder or hip.
  for (MeshVertex& v : mesh->vertices) v.position.y -= length * 0.5f;
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> RunnerPart(std::string_view part, float height) {
  if (part == "Head") return Primitives::Sphere(kHeadRadius * height, kLowPoly + 2);
  if (part == "Torso")
    return Primitives::Box({kTorsoWidth * height, kTorsoHeight * height, kTorsoDepth * height});
  if (part == "Arm") return Limb(kArmRadius * height, kArmLength * height);
  if (part == "Leg") return Limb(kLegRadius * height, kLegLength * height);
  return nullptr;
}

Vector3 RunnerPartPosition(std::string_view part, float height) {
  if (part == "Head") return {0, kHeadCentre * height, 0};
  if (part == "Torso") return {0, kTorsoCentre * height, 0};
  // Half the torso plus the arm's radius, so the arm just touches the torso's side: x = -0.23 at
  // height 1.8.
  if (part == "Arm") return {-(kTorsoWidth * 0.5f + kArmRadius) * height, kShoulder * height, 0};
  // Halfway between the middle and the torso's edge: at height 1.8 this is x = -0.09, y = 0.9.
  if (part == "Leg") return {-kTorsoWidth * 0.25f * height, kHip * height, 0};
  return {};
}

}  // namespace engine::MeshBuilders
