/*
 * Gives weapon tests a ready world with a standing player and a pool of bullets assembled in code.
 * A test calls Launch, which pulls a bullet from the pool and sets up its flight, then Frames to
 * let it fly, and reads the bullet or the count of returns. The pool is made on first use and
 * builds its bullets through MakeBullet in the current world.
 */
#pragma once
// A world on the 1/60 s frame clock with bullets built in code the way the bullet template builds
// them: a kinematic body, a trigger sphere, a tape roll child; pooled with a count of returns.
#include <gtest/gtest.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/input/PlayerManager.h"
#include "game/util/ObjectPool.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/BulletDetector.h"
#include "game/weapon/TapeBullet.h"
#include "game/wiring/GameTypes.h"

namespace weapontest {

using TolvekGame::InGame::Bullet;
using TolvekGame::InGame::BulletDetector;
using TolvekGame::InGame::TapeBullet;
using BulletPool = TolvekCore::Essential::ObjectPooling::ObjectPool<Bullet>;

class WeaponFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Static state left by an earlier test is cleared and the game types are registered before the
  // player is built. The library and world are members, so they already exist when this body runs.
  WeaponFixture() {
    TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
    ReactiveSystem::ReactiveMessageHelper::ClearSubs();
    TolvekGame::RegisterGameTypes();
    MakePlayer();
  }
  // This body runs before the members are destroyed, so the subscriptions are gone by the time the
  // pool and the world are taken down.
  ~WeaponFixture() override { ReactiveSystem::ReactiveMessageHelper::ClearSubs(); }

  // Being static, it takes the world from World::Current rather than from the fixture, and the
  // pool's factory can call it with nothing but a parent.
  static Bullet* MakeBullet(engine::Transform* parent) {
    engine::World& world = engine::World::Current();
    // The scope stays open for the whole build, so the body, the roll and the links between them
    // are in place when it closes.
    engine::World::ConstructionScope scope(world);
    engine::GameObject* object = world.CreateObject("Bullet", parent);
    auto* body = object->AddComponent<engine::RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.25f;
    Bullet* bullet = object->AddComponent<Bullet>();
    bullet->rb = body;
    bullet->haveXMove = false;
    engine::GameObject* rollObject = world.CreateObject("Roll", &object->GetTransform());
    auto* roll = rollObject->AddComponent<TapeBullet>();
    // Bullet and roll point at each other, so both links have to be set.
    roll->bullet = bullet;
    bullet->tapeBullet = roll;
    return bullet;
  }

  // The runner, standing (its speed is what the test sets).
  void MakePlayer() {
    using namespace TolvekGame::Player;
    engine::World::ConstructionScope scope(world);
    engine::GameObject* object = world.CreateObject("Player");
    unit = object->AddComponent<TolvekGame::Units::UnitManager>();
    unit->unitSettings =
        library.Load<TolvekGame::Units::UnitSettings>("input/PlayerUnitSettings.json");
    unit->unitLocomotion = object->AddComponent<TolvekGame::Units::UnitLocomotion>();
    object->AddComponent<PlayerManager>()->unitManager = unit;
  }

  // A pool whose returns are counted.
  BulletPool& Pool() {
    // Later calls return the same pool, so a bullet that went back can be pulled again and the
    // count of returns covers the whole test.
    if (!_pool) {
      _pool =
          std::make_unique<BulletPool>([](engine::Transform* parent) { return MakeBullet(parent); },
                                       nullptr, [this](Bullet*) { ++returns; }, 2);
    }
    return *_pool;
  }

  // A bullet pulled from the pool and launched along +z from `position`.
  Bullet* Launch(engine::Vector3 position, float damage, float range, float speed, int bounces = 0,
                 float bounceAngle = 20.0f, bool walls = true, float yaw = 0.0f) {
    // A pulled bullet may have flown before, so Construct gives it a full set of flight values on
    // every launch. The start x is passed there as well as in the position.
    Bullet* bullet = Pool().Pull(position, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    bullet->Construct(damage, range, speed, true, position.x, bounces, bounceAngle, walls, 1);
    return bullet;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  TolvekGame::Units::UnitManager* unit = nullptr;
  int returns = 0;

 private:
  // Declared last and so destroyed first, while the world and the counter used by its return
  // callback still exist.
  std::unique_ptr<BulletPool> _pool;
};

}  // namespace weapontest
