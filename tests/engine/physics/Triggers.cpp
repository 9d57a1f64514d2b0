// Trigger and collision callbacks: pairs, order, the rigid-body rule, inactive receivers and
// fast movers.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

class Triggers : public PhysicsTest {
 protected:
  // A bullet: a small sphere trigger on a kinematic body, as the weapon fires them.
  engine::SphereCollider* Bullet(const std::string& name, Vector3 position) {
    auto* bullet = Sphere(name, position, 0.1f, true);
    Kinematic(bullet->GetGameObject());
    Record(bullet->GetGameObject());
    return bullet;
  }
  // Has no body of its own, so its events depend on the other collider bringing one. With the
  // default depth it covers half a unit either side of z.
  engine::BoxCollider* Door(const std::string& name, float z, float depth = 1.0f) {
    auto* door = Box(name, {0, 1, z}, {3, 2, depth}, true);
    Record(door->GetGameObject());
    return door;
  }
};

// The marker sits on the door and writes to the same log, so the list shows the callbacks of a
// step ahead of that frame's Update. The second step, with the bullet still inside, adds only
// "update".
TEST_F(Triggers, EnterAndExitOncePerPairOnBothSidesBeforeTheFrameTick) {
  struct TickMarker : engine::Component {
    explicit TickMarker(Log& l) : log(l) {}
    void Update() override { log.push_back("update"); }
    Log& log;
  };
  engine::BoxCollider* door = Door("door", 5);
  door->GetGameObject().AddComponent<TickMarker>(log);
  engine::SphereCollider* bullet = Bullet("bullet", {0, 1, 0});
  Step();
  // Drops the "update" of the settling frame.
  log.clear();

  Move(*bullet, {0, 1, 5});
  Step();
  Step();
  Move(*bullet, {0, 1, 9});
  Step();
  EXPECT_EQ(log, (Log{"door enter bullet", "bullet enter door", "update", "update",
                      "door exit bullet", "bullet exit door", "update"}));
}

// The detector has a collider but no body, so it belongs to the body of its parent, the player.
// Both of them hear about the zone, the collider's own object first, while the zone hears once,
// about the detector and not the player.
TEST_F(Triggers, EventsGoToTheRigidBodysObjectToo) {
  engine::GameObject* player = Object("player", {0, 1, 0});
  Kinematic(*player);
  Record(*player);
  engine::GameObject* detector = Object("detector", {0, 1, 0}, &player->GetTransform());
  detector->AddComponent<engine::SphereCollider>()->isTrigger = true;
  Record(*detector);
  Door("zone", 0);
  Step();
  EXPECT_EQ(log, (Log{"detector enter zone", "player enter zone", "zone enter detector"}));
  EXPECT_EQ(detector->GetComponent<engine::Collider>()->AttachedRigidBody(),
            player->GetComponent<engine::RigidBody>());
}

// Exits are delivered before enters. The enters then follow the earlier enabled collider of each
// pair, here the door: doorA with second comes before doorB with first, although first was enabled
// before second. Moving the second bullet before the first makes no difference. Its jump from 20
// to 0 passes doorB without an event, being too long to be swept.
TEST_F(Triggers, OrderFollowsEnablingWithExitsFirst) {
  Door("doorA", 0);
  Door("doorB", 10);
  engine::SphereCollider* first = Bullet("first", {0, 1, 0});
  engine::SphereCollider* second = Bullet("second", {0, 1, 20});
  Step();
  log.clear();
  // The first bullet leaves door A for door B as the second one arrives at door A.
  Move(*second, {0, 1, 0});
  Move(*first, {0, 1, 10});
  Step();
  EXPECT_EQ(log, (Log{"doorA exit first", "first exit doorA", "doorA enter second",
                      "second enter doorA", "doorB enter first", "first enter doorB"}));
}

// Two events mean one callback on each side. A single body on either side is enough, and since the
// volume is a trigger the mover need not be one.
TEST_F(Triggers, PairsNeedARigidBodyOnOneSide) {
  struct Case {
    bool moverBody;
    bool volumeBody;
    bool moverTrigger;
    size_t events;
  };
  for (const Case& c :
       {Case{false, false, true, 0}, Case{true, false, true, 2}, Case{false, true, true, 2},
        Case{false, false, false, 0}, Case{true, false, false, 2}}) {
    SCOPED_TRACE(testing::Message() << c.moverBody << c.volumeBody << c.moverTrigger);
    // A fresh world for each case, so that colliders from an earlier case cannot add events.
    engine::World local;
    std::vector<std::string> events;
    engine::GameObject* volume = local.CreateObject("volume");
    volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
    volume->AddComponent<Recorder>(events);
    engine::GameObject* mover = local.CreateObject("mover");
    mover->GetTransform().SetPosition({0, 0, 10});
    mover->AddComponent<engine::SphereCollider>()->isTrigger = c.moverTrigger;
    mover->AddComponent<Recorder>(events);
    for (auto [object, wanted] : {std::pair{mover, c.moverBody}, {volume, c.volumeBody}}) {
      if (!wanted) continue;
      auto* body = object->AddComponent<engine::RigidBody>();
      // Kinematic, so gravity does not pull the object away from where the test puts it.
      body->isKinematic = true;
    }
    // Runs once with the mover 10 away, so that the overlap begins in the second frame.
    local.RunFrame(kStep);
    mover->GetTransform().SetPosition({0, 0, 0});
    local.RunFrame(kStep);
    EXPECT_EQ(events.size(), c.events);
  }
}

TEST_F(Triggers, NoEventReachesAnObjectDeactivatedOrDestroyedDuringDelivery) {
  // The first door to see a bullet spends it, as a door that pools bullets does.
  struct Spender : engine::Component {
    void OnTriggerEnter(engine::Collider& other) override {
      other.GetGameObject().SetActive(false);
    }
  };
  struct Destroyer : engine::Component {
    void OnTriggerEnter(engine::Collider& other) override {
      GetWorld().Destroy(&other.GetGameObject());
    }
  };
  engine::BoxCollider* doorA = Door("doorA", 0);
  doorA->GetGameObject().AddComponent<Spender>();
  // Spans z -0.3 to 0.7 and so overlaps the bullet in the same step as doorA. Its pair comes later
  // in the order, and by then the bullet is inactive: neither doorB nor the bullet itself may
  // write a line. The pair of doorC and doorD checks the same for a destroyed bullet.
  Door("doorB", 0.2f);
  engine::BoxCollider* doorC = Door("doorC", 20);
  doorC->GetGameObject().AddComponent<Destroyer>();
  Door("doorD", 20.2f);
  Bullet("spent", {0, 1, 0});
  Bullet("destroyed", {0, 1, 20});
  Step();
  EXPECT_EQ(log, (Log{"doorA enter spent", "doorC enter destroyed"}));
}

TEST_F(Triggers, DisablingAColliderInsideATriggerSendsNoExit) {
  engine::BoxCollider* door = Door("door", 0);
  engine::SphereCollider* bullet = Bullet("bullet", {0, 1, 0});
  Step();
  log.clear();
  // The bullet stays where it is, so the overlap ends only through the disabling, which is silent
  // on both sides.
  door->SetEnabled(false);
  Step();
  EXPECT_TRUE(log.empty());
  door->SetEnabled(true);
  Step();
  // Enabled again, the door is a new registration: later than the bullet.
  EXPECT_EQ(log, (Log{"bullet enter door", "door enter bullet"}));
  log.clear();
  // Destroying one side is silent too; two steps are run so that an exit arriving a frame late
  // would also show.
  world.Destroy(&bullet->GetGameObject());
  Step(2);
  EXPECT_TRUE(log.empty());
}

// The door fills z 4.975 to 5.025. The bullet, 0.1 in radius, reaches 4.7 before the move and
// starts at 5.3 after it, so it overlaps at neither end and only a sweep along the path can find
// the door.
TEST_F(Triggers, AFastSmallSphereCrossingAThinTriggerInOneStepStillEnters) {
  Door("thin", 5, 0.05f);
  engine::SphereCollider* bullet = Bullet("bullet", {0, 1, 4.6f});
  Step();
  // 40 units a second: 0.8 units a step, from in front of the door to past it.
  Move(*bullet, {0, 1, 5.4f});
  Step();
  EXPECT_EQ(log, (Log{"thin enter bullet", "bullet enter thin"}));
  // The swept pair counts as inside until the next step, which then reports the exit to both
  // sides.
  Move(*bullet, {0, 1, 6.2f});
  Step();
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2], "thin exit bullet");
}

TEST_F(Triggers, ATeleportIsNotSwept) {
  Door("door", 5);
  engine::SphereCollider* bullet = Bullet("bullet", {0, 1, 0});
  Step();
  // The path runs straight through the door, but 10 units in one step is taken as a jump, unlike
  // the 0.8 of the fast bullet.
  Move(*bullet, {0, 1, 10});  // back to the pool, far away
  Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(Triggers, ADroppedBodyReportsItsLandingOnce) {
  engine::BoxCollider* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  Record(ground->GetGameObject());
  engine::BoxCollider* crate = Box("crate", {0, 1, 0}, {1, 1, 1});
  crate->GetGameObject().AddComponent<engine::RigidBody>();
  Record(crate->GetGameObject());
  // Two seconds cover the half-unit fall and a long rest; the resting contact must not be reported
  // again.
  Step(100);
  EXPECT_EQ(log, (Log{"ground hit crate", "crate hit ground"}));
  // Lifting the crate by its transform breaks the contact, and the next step tells both sides that
  // they have parted.
  crate->GetTransform().SetPosition({0, 5, 0});
  Step();
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2], "ground part crate");
}

}  // namespace
}  // namespace physics_test
