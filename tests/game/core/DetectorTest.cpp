/*
 * Checks how two kinds of trigger detector get from a collider to a registered game component.
 * Bullet enters itself in the shared object registry when enabled, and the detectors look it up
 * there. One kind reports through overridden methods and starts from the collider's own object;
 * the other raises an event and starts from the attached rigid body. The tests call the trigger
 * methods directly, so no physics step is involved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/core/BaseDetector.h"
#include "game/core/ITolvekObject.h"
#include "game/core/TolvekObjectHelper.h"

using TolvekCore::Helpers::TolvekObjectHelper;

namespace {

// A registrable game component, registered under its own type while enabled.
class Bullet : public engine::Component, public TolvekCore::Helpers::ITolvekObject {
 public:
  int InstanceID() const override { return _id; }
  void SetInstanceID(int id) override { _id = id; }
  void OnEnable() override {
    // The id is that of the game object, which is what a detector can learn from a collider. It is
    // set before AddObj, which is handed nothing but the pointer.
    _id = GetGameObject().GetInstanceID();
    TolvekObjectHelper::AddObj(this);
  }
  // Takes the pointer out of the registry, so that lookups stop finding a disabled bullet.
  void OnDisable() override { TolvekObjectHelper::RemoveObj(this); }

 private:
  int _id = 0;
};

// Records what the base class passes to its hooks, in order. The pointers are borrowed from the
// world.
class BulletDetector : public TolvekCore::Helpers::DetectionHelper::BaseDetector<Bullet> {
 public:
  std::vector<Bullet*> entered;
  std::vector<Bullet*> exited;

 protected:
  void TriggerEnter(Bullet& bullet) override { entered.push_back(&bullet); }
  void TriggerExit(Bullet& bullet) override { exited.push_back(&bullet); }
};

struct Detectors : ::testing::Test {
  engine::World world;
  // The registry is shared by the whole process, so entries left by another test are cleared
  // before and after.
  void SetUp() override { TolvekObjectHelper::ClearAll(); }
  void TearDown() override { TolvekObjectHelper::ClearAll(); }
};

TEST_F(Detectors, OwnObjectKindFindsTheRegisteredComponentOfTheCollidersObject) {
  auto* detector = world.CreateObject("Door")->AddComponent<BulletDetector>();
  engine::GameObject* shot = world.CreateObject("Bullet");
  Bullet* bullet = shot->AddComponent<Bullet>();
  auto* collider = shot->AddComponent<engine::SphereCollider>();
  auto* stranger = world.CreateObject("Rock")->AddComponent<engine::SphereCollider>();
  detector->OnTriggerEnter(*collider);
  // The rock has a collider but no registered component, so the lookup finds nothing and the hook
  // is not called.
  detector->OnTriggerEnter(*stranger);
  detector->OnTriggerExit(*collider);
  EXPECT_EQ(detector->entered, std::vector<Bullet*>{bullet});
  EXPECT_EQ(detector->exited, std::vector<Bullet*>{bullet});
}

TEST_F(Detectors, RigidBodyKindLooksUpTheBodysObjectAndIgnoresLooseColliders) {
  auto* detector =
      world.CreateObject("Detector")->AddComponent<TolvekGame::Utility::BaseDetector<Bullet>>();
  std::vector<Bullet*> entered;
  detector->TriggerEnter.Add([&](Bullet& b) { entered.push_back(&b); });

  engine::GameObject* shot = world.CreateObject("Bullet");
  Bullet* bullet = shot->AddComponent<Bullet>();
  shot->AddComponent<engine::RigidBody>();
  engine::GameObject* part = world.CreateObject("Part", &shot->GetTransform());
  // The collider sits on a child without a body or a Bullet of its own. The bullet can be reached
  // just through the rigid body on the parent.
  auto* childCollider = part->AddComponent<engine::SphereCollider>();
  engine::GameObject* loose = world.CreateObject("Loose");
  loose->AddComponent<Bullet>();
  auto* looseCollider = loose->AddComponent<engine::SphereCollider>();

  // This object does have a registered Bullet, but no rigid body, so this kind of detector must
  // pass over it.
  detector->OnTriggerEnter(*looseCollider);
  detector->OnTriggerEnter(*childCollider);
  ASSERT_NE(childCollider->AttachedRigidBody(), nullptr);
  EXPECT_EQ(entered, std::vector<Bullet*>{bullet});
}

}  // namespace
