// Forces, explosions, gravity and landing.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;

class RigidBodies : public PhysicsTest {
 protected:
  engine::RigidBody* Body(Vector3 position) {
    auto* box = Box("piece", position, {0.5f, 0.5f, 0.5f});
    return box->GetGameObject().AddComponent<engine::RigidBody>();
  }
};

// The strength is 10 * (1 - distance / radius), so a body 2 away with radius 4 gets 10 * 0.5 = 5.
// A positive upwards value lowers the centre: for a body at (1, 0, 0) it moves to (0, -1, 0), and
// the push of 10 splits into 7.07 sideways and 7.07 up. A negative value raises the centre and
// pushes down.
TEST_F(RigidBodies, ExplosionPushesAwayFromTheLoweredCentreFallingOffWithDistance) {
  struct Case {
    Vector3 body;
    float radius;
    float upwards;
    Vector3 expected;
  };
  for (const Case& c : {
           Case{{2, 0, 0}, 4, 0, {5, 0, 0}},                    // half way: half strength
           Case{{3, 0, 0}, 4, 0, {2.5f, 0, 0}},                 // a quarter left
           Case{{5, 0, 0}, 4, 0, {0, 0, 0}},                    // outside the radius
           Case{{50, 0, 0}, 0, 0, {10, 0, 0}},                  // radius 0: full strength anywhere
           Case{{1, 0, 0}, 0, 1, {7.0710678f, 7.0710678f, 0}},  // the centre lowered by 1
           Case{{1, 0, 0}, 0, -1, {7.0710678f, -7.0710678f, 0}},
       }) {
    SCOPED_TRACE(testing::Message() << c.body.x << " r" << c.radius << " up" << c.upwards);
    engine::RigidBody* body = Body(c.body);
    // The velocity is read without a Step, so VelocityChange has to act at once. Distance counts
    // from the body's position, not from the near face of its box: that face is 1.75 away in the
    // first case and would give 5.625, not 5.
    body->AddExplosionForce(10, {0, 0, 0}, c.radius, c.upwards, ForceMode::VelocityChange);
    EXPECT_NEAR(body->Velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, c.expected.y, 1e-4f);
    EXPECT_NEAR(body->Velocity().z, c.expected.z, 1e-4f);
  }
}

// With a mass of 2 an impulse of 4 gives a speed of 2, while a VelocityChange of 3 stays 3. The
// call without a mode is a force, which takes effect over the next step.
TEST_F(RigidBodies, ForceModesScaleByMassOrNot) {
  engine::RigidBody* body = Body({0, 10, 0});
  body->mass = 2;
  body->useGravity = false;
  body->AddForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_FLOAT_EQ(body->Velocity().x, 2);
  body->AddForce({0, 0, 3}, ForceMode::VelocityChange);
  EXPECT_FLOAT_EQ(body->Velocity().z, 3);
  body->AddForce({0, 100, 0});  // over one step: 100 / 2 * 0.02
  Step();
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-5f);
  EXPECT_NEAR(body->GetTransform().Position().x, 2 * kStep, 1e-5f);
}

TEST_F(RigidBodies, GravityMovesOnlyFreeDynamicBodies) {
  // The bodies stand 5 apart so that they cannot touch and disturb each other.
  engine::RigidBody* falling = Body({0, 10, 0});
  engine::RigidBody* floating = Body({5, 10, 0});
  floating->useGravity = false;
  engine::RigidBody* kinematic = Body({10, 10, 0});
  kinematic->isKinematic = true;
  engine::RigidBody* frozen = Body({15, 10, 0});
  frozen->constraints = engine::RigidBodyConstraints::FreezeAll;
  // Frozen constraints must hold against a push as well as against gravity.
  frozen->AddForce({0, 5, 0}, ForceMode::VelocityChange);
  // One second: the speed reaches 9.81 and the drop is about 5, from 10 to roughly 5.
  Step(50);
  EXPECT_NEAR(falling->Velocity().y, -9.81f, 1e-3f);
  EXPECT_LT(falling->GetTransform().Position().y, 6.0f);
  for (engine::RigidBody* still : {floating, kinematic, frozen}) {
    EXPECT_FLOAT_EQ(still->GetTransform().Position().y, 10.0f);
  }
}

TEST_F(RigidBodies, ADroppedBodyLandsOnABoxAndRests) {
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  for (bool ball : {false, true}) {
    SCOPED_TRACE(ball ? "ball" : "crate");
    engine::GameObject* o = Object(ball ? "ball" : "crate", {ball ? 3.0f : 0.0f, 2, 0});
    // The yaw is there to be kept: the check at the end allows less than one degree of drift
    // through landing and rest.
    o->GetTransform().SetLocalEulerAngles({0, 30, 0});
    if (ball) {
      o->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    } else {
      o->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    }
    engine::RigidBody* body = o->AddComponent<engine::RigidBody>();
    // Three seconds, while falling the 1.5 down to a centre height of 0.5 takes only about 0.55.
    // The rest is time to settle and fall asleep.
    Step(150);
    Vector3 p = o->GetTransform().Position();
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_LT(body->Velocity().Magnitude(), 1e-3f);
    EXPECT_TRUE(body->IsSleeping());
    // A sleeping body must not creep, so its position is compared again after another second.
    Step(50);
    EXPECT_LT(Vector3::Distance(o->GetTransform().Position(), p), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(o->GetTransform().Rotation(),
                                        engine::Quaternion::Euler(0, 30, 0)),
              1.0f);
  }
}

TEST_F(RigidBodies, ARestingBodyFallsAgainWhenItsSupportGoes) {
  engine::BoxCollider* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  engine::RigidBody* body = Body({0, 1, 0});
  Step(100);
  ASSERT_TRUE(body->IsSleeping());
  // Nothing touches the body itself here; losing its support has to wake it, or it would hang
  // asleep at height 0.25.
  ground->SetEnabled(false);
  // 0.4 seconds of falling covers about 0.8, enough to bring the body from 0.25 to below 0.
  Step(20);
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_LT(body->GetTransform().Position().y, 0.0f);
}

}  // namespace
}  // namespace physics_test
