// Overlap tests between posed shapes.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/Shape.h"

namespace {

using engine::Vector3;
using engine::WorldShape;

// Poses a box the way Overlap reads it: half sizes, plus the three unit axes turned by the
// rotation.
WorldShape Box(Vector3 center, Vector3 half, engine::Quaternion rotation = {}) {
  WorldShape s;
  s.type = engine::ShapeType::Box;
  s.center = center;
  s.halfExtents = half;
  s.axes[0] = rotation * Vector3::Right();
  s.axes[1] = rotation * Vector3::Up();
  s.axes[2] = rotation * Vector3::Forward();
  return s;
}

TEST(Shapes, OverlapBetweenEveryKindOfPair) {
  const WorldShape unitBox = Box({0, 0, 0}, {1, 1, 1});
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 45, 0);
  struct Case {
    const char* what;
    WorldShape other;
    bool overlaps;
  };
  for (const Case& c : {
           // The unit box reaches 1 along each axis. Past the corner the sphere is only 0.4 away
           // per axis but 0.4 * sqrt(3) = 0.69 in a straight line, more than 0.6, so testing axis
           // by axis would wrongly report a touch. For the capsules along an edge the gaps are
           // 0.42 against 0.4 and 0.28 against 0.3. The turned box's corner reaches sqrt(2) = 1.41
           // towards the unit box, to 0.89 from a centre at 2.3 and to 1.09 from 2.5.
           Case{"sphere beside a face", WorldShape::Sphere({1.4f, 0, 0}, 0.5f), true},
           Case{"sphere past a corner", WorldShape::Sphere({1.4f, 1.4f, 1.4f}, 0.6f), false},
           Case{"capsule through the box", WorldShape::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f), true},
           Case{"capsule passing a corner",
                WorldShape::Capsule({1.3f, 1.3f, -5}, {1.3f, 1.3f, 5}, 0.4f), false},
           Case{"capsule grazing an edge",
                WorldShape::Capsule({1.2f, 1.2f, -5}, {1.2f, 1.2f, 5}, 0.3f), true},
           Case{"capsule ending short", WorldShape::Capsule({0, 0, 3}, {0, 0, 1.6f}, 0.5f), false},
           Case{"turned box, corner in", Box({2.3f, 0, 0}, {1, 1, 1}, turned), true},
           Case{"turned box, apart", Box({2.5f, 0, 0}, {1, 1, 1}, turned), false},
           Case{"box inside box", Box({0.1f, 0, 0}, {0.2f, 0.2f, 0.2f}), true},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(engine::Overlap(unitBox, c.other), c.overlaps);
    // Swapped arguments must give the same answer, whichever shape type comes first.
    EXPECT_EQ(engine::Overlap(c.other, unitBox), c.overlaps);
  }
  EXPECT_TRUE(engine::Overlap(WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
                              WorldShape::Capsule({0.9f, 1, -1}, {0.9f, 1, 1}, 0.5f)));
  EXPECT_FALSE(engine::Overlap(WorldShape::Sphere({0, 0, 0}, 0.5f),
                               WorldShape::Sphere({1.01f, 0, 0}, 0.5f)));
}

}  // namespace
