#pragma once
// The player template on a straight road with a game manager, so its costume builds its guns;
// every tape shot and every bullet launch counted per weapon.
#include <gtest/gtest.h>

#include <map>

#include "game/core/messages/TapeWeaponMessages.h"
#include "game/flow/GameManager.h"
#include "game/weapon/BulletCreator.h"
#include "game/weapon/GunController.h"
#include "game/weapon/TapeWeaponController.h"
#include "tests/game/input/PlayerScene.h"

namespace weapontest {

class PlayerWeaponScene : public input_testing::PlayerScene {
 protected:
  void SetUp() override {
    {
      engine::World::ConstructionScope scope(world);
      world.CreateObject("GameManager")->AddComponent<TolvekCore::Managers::GameManager>();
    }
    Load("StraightRoad.json");
    ReactiveSystem::ReactiveMessageHelper::OnEvent<TolvekGame::InGame::TapeWeaponShootREvent>()
        .Subscribe([this](const TolvekGame::InGame::TapeWeaponShootREvent& shot) {
          ++shots[shot.Sender.Get()];
        });
  }
  void TearDown() override { ReactiveSystem::ReactiveMessageHelper::ClearSubs(); }

  // Counts the bullets each holder's creator launches from now on.
  void CountLaunches() {
    for (const auto& holder : player->WeaponHolders()) {
      TolvekGame::InGame::BulletCreator* creator = holder->GetBulletCreator();
      TolvekGame::InGame::TapeWeaponController* weapon = holder->GetTapeWeaponController();
      creator->OnShoot.Add([this, weapon] { ++launches[weapon]; });
    }
  }

  TolvekGame::InGame::GunSettings& FirstSettings() {
    return *player->WeaponHolders()[0]->GetGunController()->GunSettings();
  }

  std::map<const TolvekGame::InGame::TapeWeaponController*, int> shots;
  std::map<const TolvekGame::InGame::TapeWeaponController*, int> launches;
};

}  // namespace weapontest
