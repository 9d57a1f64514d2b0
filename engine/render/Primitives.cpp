/*
 * Builds the basic solids, centred on the origin. Box and Plane place their corners directly; the
 * round shapes describe a half outline as profile points and hand it to Lathe, which turns it
 * round the y axis. Points in one run share smooth shading, while separate runs meet in a hard
 * edge. Winding is left to Mesh::AddTriangle, so the profile normals must point outwards.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::Primitives {

namespace {

// A point of a lathe profile: distance from the axis, height, and the normal in that plane.
struct ProfilePoint {
  // nr is the part of the normal pointing away from the axis, ny the part along it.
  float r, y, nr, ny;
};

// Sweeps each run of the profile around the y axis. Runs are drawn as separate strips, so a
// crease (a cap meeting a side) is a new run with its own normals.
std::shared_ptr<Mesh> Lathe(const std::vector<std::vector<ProfilePoint>>& runs, int segments) {
  auto mesh = std::make_shared<Mesh>();
  for (const std::vector<ProfilePoint>& run : runs) {
    uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
    for (const ProfilePoint& p : run) {
      // The last column repeats the first at a full turn, so each ring has segments + 1 vertices;
      // the stride below relies on this.
      for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        float c = std::cos(a), sn = std::sin(a);
        mesh->vertices.push_back(
            {{p.r * c, p.y, p.r * sn}, Vector3{p.nr * c, p.ny, p.nr * sn}.Normalized()});
      }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    // Comparing i + 1 avoids the unsigned wrap that size() - 1 would give for an empty run.
    for (uint32_t i = 0; i + 1 < run.size(); ++i) {
      for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        // a and b are neighbours on ring i, c and d the same columns on the next ring. Where a
        // ring has radius 0, one triangle of the pair has no area.
        uint32_t a = base + i * stride + s, b = a + 1, c = a + stride, d = c + 1;
        mesh->AddTriangle(a, b, d);
        mesh->AddTriangle(a, d, c);
      }
    }
  }
  return mesh;
}

std::vector<ProfilePoint> Arc(float radius, float centreY, float fromDegrees, float toDegrees,
                              int steps) {
  std::vector<ProfilePoint> points;
  for (int i = 0; i <= steps; ++i) {
    // Angles are measured from the horizontal: -90 is the bottom, 0 the widest ring, 90 the top.
    // Four steps from -90 to 90 give -90, -45, 0, 45 and 90, so steps must be at least 1.
    float a =
        Mathf::Deg2Rad * Mathf::LerpUnclamped(fromDegrees, toDegrees,
                                              static_cast<float>(i) / static_cast<float>(steps));
    points.push_back(
        {radius * std::cos(a), centreY + radius * std::sin(a), std::cos(a), std::sin(a)});
  }
  return points;
}

std::vector<ProfilePoint> Disc(float radius, float y, float normalY) {
  // Two rings, the first shrunk to the centre, with one normal for both so the disc shades flat.
  return {{0.0f, y, 0.0f, normalY}, {radius, y, 0.0f, normalY}};
}

}  // namespace

std::shared_ptr<Mesh> Box(Vector3 size) {
  auto mesh = std::make_shared<Mesh>();
  Vector3 h = size * 0.5f;
  const Vector3 normals[6] = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                              Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
  for (Vector3 n : normals) {
    // Two axes across the face.
    Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::Right() : Vector3::Up();
    // u is chosen not to be parallel to n, so the cross product is a unit axis: for Right, u is Up
    // and v is (0, 0, 1).
    Vector3 v = Vector3::Cross(n, u);
    uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
    for (int corner = 0; corner < 4; ++corner) {
      // The signs go round the face, (-,-), (+,-), (+,+), (-,+), so corners 0 and 2 are the shared
      // diagonal.
      float su = corner == 1 || corner == 2 ? 1.0f : -1.0f;
      float sv = corner >= 2 ? 1.0f : -1.0f;
      Vector3 p = n + u * su + v * sv;
      // p is a corner of a cube from -1 to 1. For size (1, 2, 1), (1, 1, -1) becomes (0.5, 1,
      // -0.5).
      mesh->vertices.push_back({Vector3::Scale(p, h), n});
    }
    mesh->AddTriangle(base, base + 1, base + 2);
    mesh->AddTriangle(base, base + 2, base + 3);
  }
  return mesh;
}

std::shared_ptr<Mesh> Plane(float width, float depth) {
  auto mesh = std::make_shared<Mesh>();
  float x = width * 0.5f, z = depth * 0.5f;
  for (Vector3 p : {Vector3{-x, 0, -z}, Vector3{x, 0, -z}, Vector3{x, 0, z}, Vector3{-x, 0, z}}) {
    mesh->vertices.push_back({p, Vector3::Up()});
  }
  mesh->AddTriangle(0, 1, 2);
  mesh->AddTriangle(0, 2, 3);
  return mesh;
}

std::shared_ptr<Mesh> Sphere(float radius, int segments) {
  // Half as many bands from pole to pole as segments around, as the arc covers half a turn.
  return Lathe({Arc(radius, 0.0f, -90.0f, 90.0f, segments / 2)}, segments);
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  float h = height * 0.5f;
  // The rims appear in both a disc and the side, once with each normal, which keeps the edges
  // sharp.
  return Lathe(
      {Disc(radius, -h, -1.0f), {{radius, -h, 1, 0}, {radius, h, 1, 0}}, Disc(radius, h, 1.0f)},
      segments);
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
  // height includes the caps: height 2 and radius 0.5 put the cap centres at y = -0.5 and 0.5.
  // Below twice the radius the centres meet and the result is a sphere of that radius, taller than
  // asked.
  float centre = std::max(height * 0.5f - radius, 0.0f);
  std::vector<ProfilePoint> profile = Arc(radius, -centre, -90.0f, 0.0f, segments / 4);
  // Both arcs go into one run, so the strip joining the two widest rings forms the straight side,
  // with matching horizontal normals at both ends.
  for (const ProfilePoint& p : Arc(radius, centre, 0.0f, 90.0f, segments / 4)) profile.push_back(p);
  return Lathe({profile}, segments);
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
  float h = height * 0.5f;
  // The side's normal leans up by the slope of the side.
  Vector2 n = Vector2{height, radius}.Normalized();
  // With radius 3 and height 4 the side's normal is (0.8, 0.6). The tip has a vertex for each
  // column, so each keeps its own sideways direction.
  return Lathe({Disc(radius, -h, -1.0f), {{radius, -h, n.x, n.y}, {0.0f, h, n.x, n.y}}}, segments);
}

std::shared_ptr<Mesh> Torus(float radius, float tubeRadius, int segments) {
  std::vector<ProfilePoint> tube;
  // At least 6 steps keep the tube round when segments is small; 24 segments give 12.
  const int steps = std::max(segments / 2, 6);
  // The last point repeats the first, which closes the tube, since Lathe does not join a run's
  // ends.
  for (int i = 0; i <= steps; ++i) {
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(steps);
    tube.push_back(
        {radius + tubeRadius * std::cos(a), tubeRadius * std::sin(a), std::cos(a), std::sin(a)});
  }
  return Lathe({tube}, segments);
}

}  // namespace engine::Primitives
