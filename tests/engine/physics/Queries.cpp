// Ray casts, sphere casts and overlap queries with layer masks and triggers.
#include "PhysicsFixture.h"
#include "engine/physics/PhysicsLayers.h"

namespace physics_test {
namespace {

using engine::QueryTriggerInteraction;
namespace Layers = engine::PhysicsLayers;

// Seen from (0, 1, 0) looking along +z, the gate's front face is at 3 - 0.05 = 2.95 and the wall's
// at 5 - 0.25 = 4.75; the road's top is at y 0. The wall is placed before the gate, so the
// enabling order is road, wall, gate, which differs from the order of distance along that ray.
class Queries : public PhysicsTest {
 protected:
  void SetUp() override {
    road = Box("road", {0, -0.5f, 0}, {6, 1, 20});
    road->SetLayer("Road");
    wall = Box("wall", {0, 1, 5}, {6, 2, 0.5f});
    gate = Box("gate", {0, 1, 3}, {6, 2, 0.1f}, true);
  }
  engine::BoxCollider* road = nullptr;
  engine::BoxCollider* wall = nullptr;
  engine::BoxCollider* gate = nullptr;
  engine::RaycastHit hit;
};

TEST_F(Queries, RaycastFindsTheNearestColliderWithinMaskAndTriggerChoice) {
  Vector3 origin{0, 1, 0};
  // The direction has length 2 on purpose. The distance still has to come out as 2.95 in world
  // units, not as half of it.
  ASSERT_TRUE(physics.Raycast(origin, {0, 0, 2}, hit));
  EXPECT_EQ(hit.collider, gate);
  EXPECT_NEAR(hit.distance, 2.95f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

  ASSERT_TRUE(physics.Raycast(origin, Vector3::Forward(), hit, 100.0f, Layers::kAllLayers,
                              QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.point.z, 4.75f, 1e-4f);

  // The limit of 2 ends short of the gate at 2.95.
  EXPECT_FALSE(physics.Raycast(origin, Vector3::Forward(), hit, 2.0f));
  // The gate and the wall are in the way but not on the "Road" layer, and at height 1 the ray
  // passes over the road itself.
  EXPECT_FALSE(physics.Raycast(origin, Vector3::Forward(), hit, 100.0f, Layers::GetMask({"Road"})));
  ASSERT_TRUE(physics.Raycast(origin, Vector3::Down(), hit, 100.0f, Layers::GetMask({"Road"})));
  EXPECT_EQ(hit.collider, road);

  // Neither change is followed by a Step: a disabled collider and a deactivated object both have
  // to vanish from queries at once.
  gate->SetEnabled(false);
  ASSERT_TRUE(physics.Raycast(origin, Vector3::Forward(), hit));
  EXPECT_EQ(hit.collider, wall);
  wall->GetGameObject().SetActive(false);
  EXPECT_FALSE(physics.Raycast(origin, Vector3::Forward(), hit));
}

// The ray starts at the wall's centre and leaves through its top at y 2, so a face met from inside
// must not count as a hit.
TEST_F(Queries, ARayStartingInsideAColliderDoesNotHitIt) {
  EXPECT_FALSE(physics.Raycast({0, 1, 5}, Vector3::Up(), hit));
}

TEST_F(Queries, RaycastAllSortsByDistanceAndKeepsEnablingOrderForTies) {
  // Same place and size as the wall, so both are hit at 4.75 and only the enabling order can put
  // the wall first.
  engine::BoxCollider* twin = Box("twin", {0, 1, 5}, {6, 2, 0.5f});
  std::vector<engine::RaycastHit> hits;
  physics.RaycastAll({0, 1, 0}, Vector3::Forward(), hits);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, gate);
  EXPECT_EQ(hits[1].collider, wall);
  EXPECT_EQ(hits[2].collider, twin);
  // The list still holds three hits from the previous call; a size of 2 shows that the call
  // replaces its content and does not append.
  physics.RaycastAll({0, 1, 0}, Vector3::Forward(), hits, 100.0f, Layers::kAllLayers,
                     QueryTriggerInteraction::Ignore);
  EXPECT_EQ(hits.size(), 2u);
}

TEST_F(Queries, SphereCastAllSortsByDistanceKeepsTiesStableAndReusesTheCallersList) {
  // Three colliders of one door at one place (ties), a post nearer that a ray along the middle
  // misses but the sphere grazes, and a block beyond the distance limit.
  engine::BoxCollider* first = Box("first", {0, 1, 8}, {3, 2, 1});
  engine::BoxCollider* second = Box("second", {0, 1, 8}, {3, 2, 1}, true);
  engine::BoxCollider* third = Box("third", {0, 1, 8}, {3, 2, 1});
  // The post's nearest side is at x -1.1, inside the sphere's radius of 1.2. Contact comes at
  // about 5.9 - sqrt(1.2 * 1.2 - 1.1 * 1.1) = 5.42, ahead of the doors at 6.3.
  engine::BoxCollider* post = Box("post", {-1.2f, 1, 6}, {0.2f, 2, 0.2f});
  Box("far", {0, 1, 40}, {1, 2, 1});
  wall->GetGameObject().SetActive(false);
  gate->GetGameObject().SetActive(false);

  std::vector<engine::RaycastHit> hits(8);  // a list that already holds stale entries
  // The mask keeps the road out: a sphere of 1.2 at height 1 reaches down to y -0.2 and would
  // touch it.
  physics.SphereCastAll({0, 1, 0}, 1.2f, Vector3::Forward(), hits, 20.0f,
                        Layers::GetMask({"Default"}));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider, post);
  EXPECT_EQ(hits[1].collider, first);
  EXPECT_EQ(hits[2].collider, second);
  EXPECT_EQ(hits[3].collider, third);
  EXPECT_NEAR(hits[1].distance, 7.5f - 1.2f, 1e-4f);
  // Compared exactly, because the order of enabling decides only between equal distances.
  EXPECT_EQ(hits[1].distance, hits[3].distance);

  // Ties follow the order of enabling, not of creation; without triggers the trigger drops out.
  first->SetEnabled(false);
  // Enabling again puts the collider at the end of the order, so the tie now reads third, first.
  first->SetEnabled(true);
  physics.SphereCastAll({0, 1, 0}, 1.2f, Vector3::Forward(), hits, 20.0f,
                        Layers::GetMask({"Default"}), QueryTriggerInteraction::Ignore);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[1].collider, third);
  EXPECT_EQ(hits[2].collider, first);

  // A ray meets the door's three colliders only; no direction meets nothing.
  physics.SphereCastAll({0, 1, 0}, 0.0f, Vector3::Forward(), hits, 20.0f,
                        Layers::GetMask({"Default"}));
  EXPECT_EQ(hits.size(), 3u);
  // The list holds three hits going in, so this also checks that a cast without a direction
  // empties it.
  physics.SphereCastAll({0, 1, 0}, 1.0f, Vector3::Zero(), hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(Queries, SphereCastOfRadiusZeroIsARayAndAWiderOneCatchesEdges) {
  engine::RaycastHit ray;
  ASSERT_TRUE(physics.Raycast({1, 1, 0}, Vector3::Forward(), ray));
  ASSERT_TRUE(physics.SphereCast({1, 1, 0}, 0.0f, Vector3::Forward(), hit));
  EXPECT_EQ(hit.collider, ray.collider);
  EXPECT_FLOAT_EQ(hit.distance, ray.distance);

  // Passing 0.2 beside the wall's edge: a ray misses, a sphere of 0.5 grazes the edge.
  Vector3 beside{3.2f, 1, 0};
  EXPECT_FALSE(physics.Raycast(beside, Vector3::Forward(), hit, 100.0f, Layers::kAllLayers,
                               QueryTriggerInteraction::Ignore));
  ASSERT_TRUE(physics.SphereCast(beside, 0.5f, Vector3::Forward(), hit, 100.0f, Layers::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall);
  // The wall's edge is at x 3, 0.2 to the side of the path. The sphere touches it when its centre
  // is still sqrt(0.25 - 0.04) = 0.458 short of the front face, at a distance of about 4.292.
  float expected = 4.75f - std::sqrt(0.5f * 0.5f - 0.2f * 0.2f);
  EXPECT_NEAR(hit.distance, expected, 1e-4f);
  EXPECT_NEAR(hit.point.x, 3.0f, 1e-4f);
}

TEST_F(Queries, TheRunnersFallTestFindsARoadGapTrigger) {
  // A gap in the road: a trigger volume on the "Road" layer where the road is missing.
  engine::BoxCollider* gap = Box("gap", {0, -0.5f, 30}, {6, 1, 4}, true);
  gap->SetLayer("Road");
  // A layer mask, hiding the fixture's collider of the same name within this test.
  uint32_t road = Layers::GetMask({"Road"});
  Vector3 feet{1, 0, 30};
  // Starts 3 above the feet, so landing on the gap's top at y 0 gives a distance of 3. The
  // fixture's road ends at z 10, which leaves the gap as the only thing below, and as a trigger it
  // is found only when triggers are included.
  ASSERT_TRUE(physics.SphereCast(feet + Vector3{0, 3, 0}, 0.0f, Vector3::Down(), hit, 100.0f, road,
                                 QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, gap);
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

TEST_F(Queries, CollidersFollowTheirTransformScaleIncluded) {
  engine::GameObject* holder = Object("holder", {0, 1, 10});
  holder->GetTransform().SetLocalScale({1, 1, 4});
  // The quarter turn points the stretched z axis along world x. A ray along world z still has to
  // meet a radius of 2, so the largest scale must widen the ball in each direction.
  holder->GetTransform().SetLocalEulerAngles({0, 90, 0});
  auto* sphere =
      Object("ball", {0, 0, 0}, &holder->GetTransform())->AddComponent<engine::SphereCollider>();
  // Replaces the position given to Object, putting the ball at the holder's origin, (0, 1, 10).
  // Its far side is then at z 12, 8 away from the ray's start at 20.
  sphere->GetTransform().SetLocalPosition({0, 0, 0});
  sphere->radius = 0.5f;
  // The parent's z scale of 4 makes the ball's radius 2.
  ASSERT_TRUE(physics.Raycast({0, 1, 20}, Vector3::Back(), hit, 100.0f, Layers::kAllLayers,
                              QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, sphere);
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);

  // A capsule lying along x, stretched twice: 6 long end to end.
  engine::GameObject* trunk = Object("trunk", {0, 1, 30});
  trunk->GetTransform().SetLocalScale({2, 1, 1});
  auto* capsule = trunk->AddComponent<engine::CapsuleCollider>();
  capsule->direction = engine::CapsuleCollider::kX;
  capsule->height = 3;
  // The length follows the x scale: 3 * 2 = 6, so the end is at x 3, 2 away from the start at 5.
  ASSERT_TRUE(physics.Raycast({5, 1, 30}, Vector3::Left(), hit));
  EXPECT_EQ(hit.collider, capsule);
  EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
  // The x scale must not thicken the capsule: its top is at 1 + 0.5 = 1.5, which is 3.5 below the
  // start.
  ASSERT_TRUE(physics.Raycast({0, 5, 30}, Vector3::Down(), hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
}

TEST_F(Queries, OverlapSphereListsTouchingCollidersInEnablingOrder) {
  std::vector<engine::Collider*> found;
  // The wall's front is 0.75 away and the gate's back 0.95, both within the radius of 1, while the
  // road's top is 1.5 below. With a radius of 0.2 nothing is reached and the list must come back
  // empty.
  physics.OverlapSphere({0, 1.5f, 4}, 1.0f, found);
  EXPECT_EQ(found, (std::vector<engine::Collider*>{wall, gate}));
  physics.OverlapSphere({0, 1.5f, 4}, 1.0f, found, Layers::kAllLayers,
                        QueryTriggerInteraction::Ignore);
  EXPECT_EQ(found, (std::vector<engine::Collider*>{wall}));
  physics.OverlapSphere({0, 1.5f, 4}, 0.2f, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace physics_test
