/*
 * Builds the pile as four ring strips for each roll (outer face, core face, top and bottom) and
 * records a squashed partner for every vertex as the blend target. Authored parameters go through
 * BuildTapePile, which checks their ranges before calling TapePile; a direct call gets only the
 * lower limits on rolls and segments set there. RegisterTapePileMesh ties the builder name to the
 * authored path.
 */
#include "game/track/TapePileMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderFields.h"

namespace TolvekGame::InGame {

namespace {

// A thin gap between rolls, so the pile reads as separate rolls.
constexpr float kRollFill = 0.88f;

struct TapePileParams {
  int rolls = 6;
  float radius = 0.6f;
  float coreRadius = 0.22f;
  float rollHeight = 0.3f;
  int segments = 20;
  template <typename V>
  void Fields(V& v) {
    v("rolls", rolls);
    v("radius", radius);
    v("coreRadius", coreRadius);
    v("rollHeight", rollHeight);
    v("segments", segments);
  }
  // The core may be as wide as the roll but no wider, so radius itself is the upper limit for
  // coreRadius.
  void Check() const {
    constexpr float kLargest = 1e4f;
    engine::detail::CheckRange("rolls", static_cast<float>(rolls), 1.0f, 64.0f);
    engine::detail::CheckRange("radius", radius, 0.0f, kLargest);
    engine::detail::CheckRange("coreRadius", coreRadius, 0.0f, radius);
    engine::detail::CheckRange("rollHeight", rollHeight, 0.0f, kLargest);
    engine::detail::CheckRange("segments", static_cast<float>(segments), 3.0f, 256.0f);
  }
};

std::shared_ptr<engine::Mesh> BuildTapePile(const engine::Json& authored,
                                            engine::FieldContext& context) {
  const auto p = engine::ReadMeshParams<TapePileParams>(authored, context);
  p.Check();
  return TapePile(p.rolls, p.radius, p.coreRadius, p.rollHeight, p.segments);
}

}  // namespace

std::shared_ptr<engine::Mesh> TapePile(int rolls, float radius, float coreRadius, float rollHeight,
                                       int segments) {
  auto mesh = std::make_shared<engine::Mesh>();
  // Both are divisors further down, rolls for the squashed height and segments for the angle, so
  // neither may be zero.
  rolls = std::max(rolls, 1);
  segments = std::max(segments, 3);
  // A rollHeight of 0.3 gives a roll 0.264 high and a gap of 0.036 below the next.
  const float height = rollHeight * kRollFill;
  auto around = [&](int s) {
    const float a = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    return engine::Vector3{std::cos(a), 0.0f, std::sin(a)};
  };
  // Adds a ring strip of every roll: from (rho0, y0) to (rho1, y1) within a roll, with `normal`
  // (radial when `radialNormal`, else `normal` itself).
  auto addStrips = [&](float rho0, float y0, float rho1, float y1, bool radialNormal,
                       engine::Vector3 normal) {
    for (int k = 0; k < rolls; ++k) {
      const float base = rollHeight * static_cast<float>(k);
      const auto first = static_cast<uint32_t>(mesh->vertices.size());
      // Runs one step past the last segment, so the ring closes on a repeated column and the
      // indices need no wrap-around: 20 segments give 21 columns, 42 vertices.
      for (int s = 0; s <= segments; ++s) {
        const engine::Vector3 r = around(s);
        // For a radial strip normal.x is just a sign: 1 points away from the axis, -1 towards it.
        const engine::Vector3 n = radialNormal ? r * normal.x : normal;
        for (auto [rho, y] : {std::pair{rho0, y0}, std::pair{rho1, y1}}) {
          const engine::Vector3 at{r.x * rho, y, r.z * rho};
          // A vertex and its blend partner share an index, so both lists must grow together. With
          // 6 rolls of 0.3 the highest vertex, at 1.764, squashes to 0.294.
          mesh->vertices.push_back({at + engine::Vector3{0.0f, base, 0.0f}, n});
          // Empty, the whole pile is squashed to the height of one roll.
          mesh->blendTarget.push_back(
              {engine::Vector3{at.x, (at.y + base) / static_cast<float>(rolls), at.z}, n});
        }
      }
      for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        // Even offsets from first lie at (rho0, y0) and odd ones at (rho1, y1), so a and b share a
        // column and c and d are the next one.
        const uint32_t a = first + s * 2, b = a + 1, c = a + 2, d = a + 3;
        mesh->AddTriangle(a, b, d);
        mesh->AddTriangle(a, d, c);
      }
    }
  };
  addStrips(radius, 0.0f, radius, height, true, {1.0f, 0.0f, 0.0f});
  addStrips(coreRadius, 0.0f, coreRadius, height, true, {-1.0f, 0.0f, 0.0f});
  mesh->EndSlot();
  addStrips(coreRadius, height, radius, height, false, {0.0f, 1.0f, 0.0f});
  addStrips(coreRadius, 0.0f, radius, 0.0f, false, {0.0f, -1.0f, 0.0f});
  mesh->EndSlot();
  return mesh;
}

void RegisterTapePileMesh() {
  engine::RegisterMeshShape("TapePile", BuildTapePile);
}

}  // namespace TolvekGame::InGame
