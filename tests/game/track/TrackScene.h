#pragma once
// A test road for the objects on it: the player on one of the track's test levels, armed with its
// guns or not, the track's templates placed along the road, and bullets built the way the bullet
// template builds them, handed to an object the way its bullet detector hands them on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/flow/GameManager.h"
#include "game/input/PlayerManager.h"
#include "game/track/BaseInteractable.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/GunController.h"
#include "game/weapon/GunSettings.h"
#include "game/weapon/TapeBullet.h"
#include "game/weapon/WeaponHolder.h"
#include "tests/game/input/PlayerScene.h"

namespace track_testing {

class TrackScene : public input_testing::PlayerScene {
 protected:
  using Bullet = TolvekGame::InGame::Bullet;
  using BaseInteractable = TolvekGame::InGame::Interactable::BaseInteractable;

  void TearDown() override { ReactiveSystem::ReactiveMessageHelper::ClearSubs(); }

  // Loads the test level `file` and starts the run. An armed player has a game manager beside
  // it, so its costume builds its guns, and they fire down the road.
  void StartRoad(const std::string& file, bool armed) {
    if (armed) {
      engine::World::ConstructionScope scope(world);
      world.CreateObject("GameManager")->AddComponent<TolvekCore::Managers::GameManager>();
    }
    Load(file);
    StartRun();
  }

  // The track template `name` (templates/track/<name>.json) at z on the road, in the middle.
  engine::GameObject* PlaceObject(const std::string& name, float z) {
    engine::World::ConstructionScope scope(world);
    return PlaceUnwoken(name, z);
  }

  // The same, set up by `configure` before it wakes; its component T.
  template <typename T>
  T* Place(const std::string& name, float z, const std::function<void(T&)>& configure = {}) {
    engine::World::ConstructionScope scope(world);
    T* component = PlaceUnwoken(name, z)->template GetComponent<T>();
    EXPECT_NE(component, nullptr) << name << " has no such component";
    if (component && configure) configure(*component);
    return component;
  }

  // A launched bullet of this damage, standing still where it was made.
  Bullet* MakeBullet(float damage = 1.0f) {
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
      auto* roll = world.CreateObject("Roll", &object->GetTransform())
                       ->AddComponent<TolvekGame::InGame::TapeBullet>();
      roll->bullet = bullet;
      bullet->tapeBullet = roll;
    }
    bullet->Construct(damage, 20.0f, 10.0f, true, 0.0f, 0, 20.0f, true, 1);
    return bullet;
  }

  // `count` bullets of this damage reaching `target` through its bullet detector.
  void Hit(BaseInteractable& target, int count = 1, float damage = 1.0f) {
    Bullet* bullet = MakeBullet(damage);
    for (int i = 0; i < count; ++i) target.bulletDetector->TriggerEnter.Invoke(*bullet);
  }

  // The player running into `target`.
  void Pass(BaseInteractable& target) { target.playerDetector->TriggerEnter.Invoke(*player); }

  // Runs until `reached` holds, at most `limit` frames: the frames run, or 0 if it never held.
  template <typename Predicate>
  int RunUntil(Predicate reached, int limit = 120) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (reached()) return frame;
    }
    return 0;
  }

  // The settings of the player's first gun (an armed player).
  TolvekGame::InGame::GunSettings& FirstSettings() {
    return *player->WeaponHolders()[0]->GetGunController()->GunSettings();
  }

 private:
  engine::GameObject* PlaceUnwoken(const std::string& name, float z) {
    engine::GameObject* object = engine::Instantiate(
        *library.LoadTemplateOrThrow("templates/track/" + name + ".json"), world);
    object->GetTransform().SetPosition({0.0f, 0.0f, z});
    return object;
  }
};

}  // namespace track_testing
