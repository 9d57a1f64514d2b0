/*
 * Drives a real gun, loaded from its shipped template, through simulated frames and checks when it
 * fires, in what order and from which weapon. The fixture subscribes to the shoot event and
 * appends each shot to a list, which the tests compare with the time of the first touch. Most
 * tests build a gun, call FirstTouch, run a number of seconds and then read that list. Time moves
 * only when a test runs frames, so building, touching and pausing all happen between ticks.
 */
#include "game/weapon/TapeWeaponController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/core/messages/TapeWeaponMessages.h"
#include "game/flow/Level.h"
#include "game/weapon/GunController.h"
#include "game/wiring/GameTypes.h"

namespace TolvekGame::InGame {
namespace {

using ReactiveSystem::ReactiveMessageHelper;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;
using UpgradeType = Interactable::DoorSystem::UpgradeType;

struct Shot {
  double time;
  int order;
  engine::Handle<TapeWeaponController> weapon;
};

// The shipped gun in a level: a game-state handler and a level object, the gun built from its
// template with its own settings copy, and every shot recorded.
class TapeWeaponTest : public ::testing::Test {
 protected:
  TapeWeaponTest() {
    // Both registries are static and outlive a single test, so they are emptied before anything
    // here registers or subscribes.
    TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
    ReactiveMessageHelper::ClearSubs();
    RegisterGameTypes();
    {
      engine::World::ConstructionScope scope(world);
      state = world.CreateObject("State")->AddComponent<GameStateHandler>();
      level = world.CreateObject("Level")->AddComponent<Level>();
    }
    state->ChangeGameState(GameState::Init);
    ReactiveMessageHelper::OnEvent<TapeWeaponShootREvent>().Subscribe(
        [this](const TapeWeaponShootREvent& shot) {
          shots.push_back({engine::Time::TimeSinceStart(), shot.BulletOrder, shot.Sender});
        });
  }
  // The shoot subscription captures this fixture, so it has to go before the next test publishes a
  // shot.
  ~TapeWeaponTest() override { ReactiveMessageHelper::ClearSubs(); }

  // The settings go in before Initialize and the fire rate upgrade before the first tick. Each gun
  // gets its own copy, so upgrading one leaves a second gun in the same test unchanged.
  GunController* MakeGun(float fireRateLevel = 0.0f) {
    auto gunTemplate = library.LoadTemplate("weapon/Gun.json");
    EXPECT_TRUE(gunTemplate);
    GunController* gun =
        engine::TemplateRef<GunController>(gunTemplate).Instantiate(&level->GetTransform());
    gun->ChangeGunSettings(library.Load<GunSettings>("weapon/GunSettings.json").Copy());
    gun->Initialize();
    gun->GunSettings()->ApplyTemporaryUpgrade(fireRateLevel, UpgradeType::FireRate);
    Frames(1);  // its first tick builds the gun model and the magazine
    return gun;
  }

  // The event reaches guns that exist now, while the level's flag stays set for guns made later.
  // No frame runs in between, so touchTime is the exact start of the first cycle.
  void FirstTouch() {
    state->ChangeGameState(GameState::InGame);
    ReactiveMessageHelper::Publish(Level::FirstTouchREvent{});
    level->IsFirstTouched = true;
    touchTime = engine::Time::TimeSinceStart();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0f / 60.0f);
  }
  // Adding a half before the cut rounds to the nearest frame, so a product just under a whole
  // number doesn't lose one: 1.1 s gives 66 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  GameStateHandler* state = nullptr;
  Level* level = nullptr;
  std::vector<Shot> shots;
  double touchTime = 0.0;
};

// Shots can only fall on a tick, so the timing checks allow one frame either way, plus a little
// for rounding.
constexpr double kFrame = 1.0 / 60.0;

// Shots are due 1, 2 and 3 s after the touch. Running 3.1 s lets the third come a frame late and
// still stops well before a fourth at 4 s.
TEST_F(TapeWeaponTest, FiresOncePerCycleFromTheFirstTouch) {
  GunController* gun = MakeGun();
  TapeWeaponController& weapon = *gun->GetTapeWeaponController();
  ASSERT_EQ(weapon.SpawnedTapeBulletList.size(), 3u);
  EXPECT_EQ(weapon.FireRate(), 1.0f);
  Seconds(2.0);
  EXPECT_TRUE(shots.empty());  // nothing before the first touch
  FirstTouch();
  Seconds(3.1);
  ASSERT_EQ(shots.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(shots[i].time - touchTime, i + 1.0, kFrame + 1e-6) << i;
    EXPECT_EQ(shots[i].order, i + 1);
  }
  // The magazine keeps its size: each shot adds a roll of the fired roll's level at the back.
  EXPECT_EQ(weapon.SpawnedTapeBulletList.size(), 3u);
}

// At the 0.3 s floor, shots fall at 0.3, 0.6 and 0.9 s, so one second holds three. A 0.2 s cycle
// would already have fired a fourth at 0.8 s.
TEST_F(TapeWeaponTest, CycleNeverFallsBelowItsFloor) {
  GunController* gun = MakeGun(20.0f);  // 5 shots a second: 0.2 s
  // FireRate is the length of a cycle in seconds, so a faster gun has a smaller value.
  EXPECT_FLOAT_EQ(gun->GunSettings()->FireRate(), 0.2f);
  EXPECT_FLOAT_EQ(gun->GetTapeWeaponController()->FireRate(), 0.3f);
  FirstTouch();
  Seconds(1.0);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_NEAR(shots[1].time - shots[0].time, 0.3, kFrame + 1e-6);
}

// The pause comes at 0.5 s and the resume at 2.0 s, so a fresh 1 s cycle fires at 3.0 s. A cycle
// that kept its first half would fire at 2.5 s. The count would be one in both cases, so it is the
// time that tells them apart.
TEST_F(TapeWeaponTest, PausePutsRollsBackAndResumeStartsAFreshCycle) {
  GunController* gun = MakeGun();
  TapeWeaponController& weapon = *gun->GetTapeWeaponController();
  FirstTouch();
  Seconds(0.5);
  state->ChangeGameState(GameState::Paused);
  TapeGunModel* model = weapon.ActiveGunModel();
  for (size_t i = 0; i < weapon.SpawnedTapeBulletList.size(); ++i) {
    engine::Transform& t = weapon.SpawnedTapeBulletList[i]->GetTransform();
    // Roll i belongs under root i with no offset and full scale, whatever the interrupted cycle
    // had done to it.
    EXPECT_EQ(t.Parent(), &model->tapeRootList[i]->GetTransform()) << i;
    EXPECT_EQ(t.LocalPosition(), engine::Vector3::Zero()) << i;
    EXPECT_EQ(t.LocalScale(), engine::Vector3::One()) << i;
  }
  Seconds(1.5);  // to 2.0 s
  EXPECT_TRUE(shots.empty());
  state->ChangeGameState(GameState::InGame);
  Seconds(1.1);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0].time - touchTime, 3.0, kFrame + 1e-6);
}

// Four levels over three rolls give one each, and the one left over goes to the front: {1, 1, 1}
// becomes {3, 2, 2}.
TEST_F(TapeWeaponTest, ShopTotalSpreadsOverTheMagazineFromTheFront) {
  GunController* gun = MakeGun();
  TapeWeaponController& weapon = *gun->GetTapeWeaponController();
  weapon.startTapeLevelList = {1, 1, 1};
  weapon.UpgradeBulletLevel(4);
  EXPECT_EQ(weapon.startTapeLevelList, (std::vector<int>{3, 2, 2}));
}

// The gun is built by hand because the level list must be replaced before the first tick, which
// MakeGun already runs, turns it into rolls.
TEST_F(TapeWeaponTest, MagazineLongerThanItsSlotsWrapsAndEmptyOneIgnoresRaises) {
  auto gunTemplate = library.LoadTemplate("weapon/Gun.json");
  GunController* gun =
      engine::TemplateRef<GunController>(gunTemplate).Instantiate(&level->GetTransform());
  gun->ChangeGunSettings(library.Load<GunSettings>("weapon/GunSettings.json").Copy());
  gun->Initialize();
  TapeWeaponController& weapon = *gun->GetTapeWeaponController();
  weapon.startTapeLevelList = {1, 2, 3, 4, 5};
  Frames(1);
  ASSERT_EQ(weapon.SpawnedTapeBulletList.size(), 5u);
  TapeGunModel* model = weapon.ActiveGunModel();
  // The fifth roll, index 4, shares root 1, which is 4 mod 3.
  EXPECT_EQ(weapon.SpawnedTapeBulletList[4]->GetTransform().Parent(),
            &model->tapeRootList[1]->GetTransform());
  FirstTouch();
  Seconds(2.1);
  EXPECT_EQ(shots.size(), 2u);
  // Evolving and raising an empty magazine do nothing.
  for (auto& roll : weapon.SpawnedTapeBulletList) world.Destroy(&roll->GetGameObject());
  weapon.SpawnedTapeBulletList.clear();
  weapon.EvolveTapeLevel(9);
  weapon.IncreaseMinTapeLevel(1);
  // No expectation follows: the check is that shooting with no rolls gets through these frames.
  weapon.StartShooting();
  Frames(5);
}

// The first gun also fires about 1 s after the touch, so only shots sent by the late gun are
// counted. Its own cycle starts when it is made, which leaves room for one shot.
TEST_F(TapeWeaponTest, GunMadeAfterTheFirstTouchShootsWithoutANewTap) {
  MakeGun();
  FirstTouch();
  Seconds(0.5);
  GunController* late = MakeGun();
  Seconds(1.0);
  int lateShots = 0;
  for (const Shot& shot : shots) lateShots += shot.weapon == late->GetTapeWeaponController();
  EXPECT_EQ(lateShots, 1);
}

// One shot in 1.1 s shows that the gun switched off and on still hears the touch, and that the
// destroyed one no longer does.
TEST_F(TapeWeaponTest, SubscriptionsLastWhileHiddenAndEndWithTheWeapon) {
  GunController* gun = MakeGun();
  gun->GetGameObject().SetActive(false);
  gun->GetGameObject().SetActive(true);
  GunController* doomed = MakeGun();
  world.Destroy(&doomed->GetGameObject());
  Frames(1);
  int later = 0;
  // Subscribed after the destroyed weapon, this counter shows that publishing still gets past it
  // to later subscribers.
  ReactiveMessageHelper::OnEvent<Level::FirstTouchREvent>().Subscribe(
      [&later](const Level::FirstTouchREvent&) { ++later; });
  FirstTouch();
  EXPECT_EQ(later, 1);
  Seconds(1.1);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].weapon, gun->GetTapeWeaponController());
}

}  // namespace
}  // namespace TolvekGame::InGame
