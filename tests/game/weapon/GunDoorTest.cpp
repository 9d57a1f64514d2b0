/*
 * Runs the player scene through gun-count doors and a finished game, and compares tape shots with
 * bullet launches for each weapon. A door can replace the set of weapon holders, so the tests
 * change the gun count first, then call CountLaunches, and only then run the frames they measure.
 */
#include <algorithm>

#include "tests/game/weapon/PlayerWeaponScene.h"

namespace TolvekGame::InGame {
namespace {

using GunDoorTest = weapontest::PlayerWeaponScene;
using UpgradeType = Interactable::DoorSystem::UpgradeType;

TEST_F(GunDoorTest, GunCountDoorBuildsGunsThatKeepFiringOneBulletEach) {
  ASSERT_EQ(player->WeaponHolders().size(), 1u);
  StartRun();
  FirstSettings().ApplyTemporaryUpgrade(3.0f, UpgradeType::Bounce);
  FirstSettings().ApplyTemporaryUpgrade(4.0f, UpgradeType::FireRate);
  player->WeaponHolders()[0]->GetTapeWeaponController()->EvolveTapeLevel(4);
  Frames(60);
  player->UpgradeInGameValues(UpgradeType::GunCount, 1.0f);
  ASSERT_EQ(player->WeaponHolders().size(), 2u);
  CountLaunches();
  // Each gun stands at its two-gun point and carries the first gun's values, counters by value.
  auto* costume = player->CurrentCostume();
  ASSERT_EQ(costume->CurrentGunCount(), 2);
  const auto& points = costume->gunPointsController->GetGunPoints(2);
  for (size_t i = 0; i < 2; ++i) {
    GunController* gun = player->WeaponHolders()[i]->GetGunController();
    EXPECT_NEAR(gun->GetTransform().Position().x, points[i]->GetTransform().Position().x, 1e-3f);
    GunSettings& settings = *gun->GunSettings();
    EXPECT_EQ(settings.BounceCount(), 3);
    // No splash upgrade was applied, so this is the starting value of 1 carried over, while the 3
    // bounces come from the upgrade above.
    EXPECT_EQ(settings.Splash(), 1);
    EXPECT_EQ(settings.FireRateGunPropertyContainer().temporaryUpgrade, 4.0f);
  }
  Frames(4 * 60);  // no new tap
  for (const auto& holder : player->WeaponHolders()) {
    TapeWeaponController* weapon = holder->GetTapeWeaponController();
    EXPECT_GE(shots[weapon], 3) << "each new gun fires on its own";
    // The shots are counted from SetUp on, the launches only since CountLaunches. The two agree
    // only if these weapons fired nothing in between.
    EXPECT_EQ(launches[weapon], shots[weapon]) << "one bullet per gun per cycle";
    std::vector<int> levels;
    for (const auto& roll : weapon->SpawnedTapeBulletList) levels.push_back(roll->StartLevel);
    EXPECT_NE(std::find(levels.begin(), levels.end(), 4), levels.end()) << "evolved roll kept";
  }
}

TEST_F(GunDoorTest, NegativeGunCountDoorKeepsOneGun) {
  StartRun();
  // One gun minus three would be negative; the count stops at 1, so the player is never left
  // unarmed.
  player->UpgradeInGameValues(UpgradeType::GunCount, -3.0f);
  EXPECT_EQ(player->CurrentCostume()->CurrentGunCount(), 1);
  ASSERT_EQ(player->WeaponHolders().size(), 1u);
  CountLaunches();
  // At one shot a second this covers two shots, with five frames to spare.
  Frames(2 * 60 + 5);
  TapeWeaponController* weapon = player->WeaponHolders()[0]->GetTapeWeaponController();
  EXPECT_EQ(launches[weapon], 2);
}

TEST_F(GunDoorTest, PauseAndFailStopTheShots) {
  StartRun();
  CountLaunches();
  Frames(65);
  TapeWeaponController* weapon = player->WeaponHolders()[0]->GetTapeWeaponController();
  EXPECT_EQ(launches[weapon], 1);
  state->ChangeGameState(GameState::Finished);  // the fail screen
  // Three seconds would be enough for about three more shots if firing went on.
  Frames(3 * 60);
  EXPECT_EQ(launches[weapon], 1);
}

}  // namespace
}  // namespace TolvekGame::InGame
