// Pickups from the shipped template beside the player on a test road: the signed count, its
// label and colour as bullets change it, and what running into one does.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/track/Collectable.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/TapeBullet.h"
#include "tests/game/weapon/PlayerWeaponScene.h"

namespace TolvekGame::InGame::Interactable {
namespace {

class CollectableTest : public weapontest::PlayerWeaponScene {
 protected:
  void SetUp() override {
    {
      engine::World::ConstructionScope scope(world);
      world.CreateObject("GameManager")->AddComponent<TolvekCore::Managers::GameManager>();
    }
    Load("DoorRun.json");
    StartRun();
  }

  DefaultCollectable* MakeCollectable(const std::function<void(DefaultCollectable&)>& configure) {
    engine::World::ConstructionScope scope(world);
    engine::GameObject* object = engine::Instantiate(
        *library.LoadTemplateOrThrow("templates/track/DefaultCollectable.json"), world);
    object->GetTransform().SetPosition({0.0f, 0.0f, 150.0f});
    auto* pickup = object->GetComponent<DefaultCollectable>();
    configure(*pickup);
    return pickup;
  }

  Bullet* MakeBullet(float damage) {
    Bullet* bullet = nullptr;
    {
      engine::World::ConstructionScope scope(world);
      engine::GameObject* object = world.CreateObject("Bullet");
      auto* body = object->AddComponent<engine::RigidBody>();
      body->isKinematic = true;
      body->useGravity = false;
      auto* sphere = object->AddComponent<engine::SphereCollider>();
      sphere->isTrigger = true;
      sphere->radius = 0.25f;
      bullet = object->AddComponent<Bullet>();
      bullet->rb = body;
      bullet->haveXMove = false;
      auto* roll = world.CreateObject("Roll", &object->GetTransform())->AddComponent<TapeBullet>();
      roll->bullet = bullet;
      bullet->tapeBullet = roll;
    }
    bullet->Construct(damage, 20.0f, 10.0f, true, 0.0f, 0, 20.0f, true, 1);
    return bullet;
  }

  static std::string Label(const DefaultCollectable& pickup) {
    return pickup.countTextList.front()->text;
  }
  static bool ShowsPositive(const DefaultCollectable& pickup) {
    return pickup.positiveObject->ActiveSelf() && !pickup.negativeObject->ActiveSelf();
  }
};

TEST_F(CollectableTest, ShootingANegativePickupTurnsItPositive) {
  DefaultCollectable* pickup = MakeCollectable([](DefaultCollectable& c) { c.count = -2.0f; });
  EXPECT_EQ(Label(*pickup), "-2") << "a negative count carries its own sign only";
  EXPECT_FALSE(ShowsPositive(*pickup));

  pickup->bulletDetector->TriggerEnter.Invoke(*MakeBullet(3.5f));
  EXPECT_FLOAT_EQ(pickup->count, 1.5f);
  EXPECT_EQ(Label(*pickup), "+1.5");
  EXPECT_TRUE(ShowsPositive(*pickup));
}

TEST_F(CollectableTest, APickupThatMayNotBeShotLetsBulletsPassAndHidesItsCount) {
  DefaultCollectable* pickup = MakeCollectable([](DefaultCollectable& c) {
    c.count = -2.0f;
    c.interactBullet = false;
  });
  EXPECT_TRUE(ShowsPositive(*pickup));
  EXPECT_FALSE(pickup->countTextList.front()->GetGameObject().ActiveSelf());
  Frame();
  EXPECT_EQ(pickup->bulletDetector.Get(), nullptr);
  EXPECT_FLOAT_EQ(pickup->count, -2.0f);
}

TEST_F(CollectableTest, RunningIntoAPickupSpendsItWhateverItsSign) {
  for (float count : {-2.0f, 0.0f, 3.0f}) {
    SCOPED_TRACE(count);
    DefaultCollectable* pickup = MakeCollectable([&](DefaultCollectable& c) { c.count = count; });
    engine::Handle<DefaultCollectable> handle = pickup;
    Player::PlayerDetector* detector = pickup->playerDetector.Get();
    detector->TriggerEnter.Invoke(*player);
    EXPECT_FALSE(pickup->IsListening());
    EXPECT_EQ(detector->TriggerEnter.Count(), 0u);
    Frame();
    EXPECT_NE(handle.Get(), nullptr) << "it stays a moment";
    Frames(10);
    EXPECT_EQ(handle.Get(), nullptr);
  }
}

}  // namespace
}  // namespace TolvekGame::InGame::Interactable
