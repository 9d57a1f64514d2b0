/*
 * Checks how gun levels become real values, and how upgrades and counters change them. A property
 * adds its bonuses to a base level, limits it to its range, reads the curve there and scales the
 * result to the real range. Most tests use the linear property below, so expected values can be
 * worked out by hand; the last one loads the shipped asset and checks that a copy leaves it
 * unchanged.
 */
#include "game/weapon/GunSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/time/Random.h"
#include "game/wiring/GameTypes.h"

namespace TolvekGame::InGame {
namespace {

using Interactable::DoorSystem::UpgradeType;

// Levels 0 to 20 mapped linearly onto real values 1 to 5.
GunPropertyContainer LinearProperty(float precision, float baseValue) {
  // At full span a level gives 1 + level / 20 * 4, so level 5 reads 2 and level 10 reads 3.
  GunPropertyContainer property;
  property.curve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  property.curvePrecision = precision;
  property.rangeMin = 0.0f;
  property.rangeMax = 20.0f;
  property.realMin = 1.0f;
  property.realMax = 5.0f;
  property.realValue = 2.5f;  // the authored value, kept when sampling is frozen
  property.baseValue = baseValue;
  return property;
}

struct Sample {
  float precision;
  float level;
  float expected;
};

TEST(GunPropertyTest, RealValueFollowsTheCurveAtTheAuthoredPrecision) {
  const Sample samples[] = {
      // 0.25 is exact in binary: the span is the curve's whole [0, 1].
      {0.25f, -5.0f, 1.0f},
      {0.25f, 0.0f, 1.0f},
      {0.25f, 10.0f, 3.0f},
      {0.25f, 20.0f, 5.0f},
      {0.25f, 31.0f, 5.0f},
      // 0.1 summed in floats passes 1 before reaching it: the largest sample is at 0.9, so
      // the top levels saturate.
      {0.1f, -3.0f, 1.0f},
      {0.1f, 10.0f, 1.0f + 0.5f / 0.9f * 4.0f},
      {0.1f, 18.0f, 5.0f},
      {0.1f, 20.0f, 5.0f},
      {0.1f, 40.0f, 5.0f},
      // Below 0.01 the value is frozen at its authored value.
      {0.009f, 0.0f, 2.5f},
      {0.009f, 10.0f, 2.5f},
      {0.009f, 40.0f, 2.5f},
  };
  // The frozen rows expect 2.5, which sampling would not give for any of their levels: it would
  // yield 1, about 3 and 5. A pass therefore means that the update really left the value alone.
  for (const Sample& s : samples) {
    GunPropertyContainer property = LinearProperty(s.precision, s.level);
    property.UpdateRealValue();
    EXPECT_NEAR(property.RealValue(), s.expected, 1e-4f)
        << "precision " << s.precision << ", level " << s.level;
  }
}

TEST(GunPropertyTest, ValidateBaseValueFindsTheLevelOfAWantedValue) {
  GunPropertyContainer property = LinearProperty(0.25f, 0.0f);
  property.realValue = 3.0f;
  property.ValidateBaseValue();
  // The scan matches curve values within 0.01 and keeps the last match: up to 0.2 levels high.
  EXPECT_GE(property.baseValue, 10.0f);
  EXPECT_LE(property.baseValue, 10.2f + 1e-4f);
  property.UpdateRealValue();
  // A level 0.2 too high adds 0.2 / 20 * 4 = 0.04 to the real value, hence the tolerance of 0.05.
  EXPECT_NEAR(property.RealValue(), 3.0f, 0.05f);
}

TEST(GunPropertyTest, FlatCurveReadsAsTheLowestValue) {
  GunPropertyContainer property = LinearProperty(0.25f, 10.0f);
  // Every sample is 0.5, so there is no span to normalise by. The result must be the lower end of
  // the real range, not the outcome of a division by zero.
  property.curve = engine::Curve::Linear(0.0f, 0.5f, 1.0f, 0.5f);
  property.UpdateRealValue();
  EXPECT_EQ(property.RealValue(), 1.0f);
}

class GunSettingsTest : public ::testing::Test {
 protected:
  GunSettingsTest() {
    // All four properties start at level 0 and so at a real value of 1.
    settings.fireRateGunPropertyContainer = LinearProperty(0.25f, 0.0f);
    settings.bulletRangeGunPropertyContainer = LinearProperty(0.25f, 0.0f);
    settings.bulletDamageGunPropertyContainer = LinearProperty(0.25f, 0.0f);
    settings.bulletSpeedGunPropertyContainer = LinearProperty(0.25f, 0.0f);
    settings.Init();
  }
  GunSettings settings;
};

TEST_F(GunSettingsTest, TemporaryBonusesMoveTheLevelAndResetToTheBase) {
  EXPECT_EQ(settings.FireRate(), 1.0f);  // 1 shot a second
  settings.ApplyTemporaryUpgrade(10.0f, UpgradeType::FireRate);
  // FireRate returns seconds between shots, the inverse of the real value: level 10 means 3 shots
  // a second, so a third of a second.
  EXPECT_EQ(settings.FireRate(), 1.0f / 3.0f);
  settings.ApplyTemporaryUpgrade(-15.0f, UpgradeType::FireRate);  // a negative door
  // The bonuses add up to 10 - 15 = -5, and the level is held at 0, which reads 1.
  EXPECT_EQ(settings.FireRateGunPropertyContainer().RealValue(), 1.0f);
  settings.ApplyTemporaryUpgrade(5.0f, UpgradeType::BulletRange);
  settings.ApplyPermanentUpgrade(5.0f, UpgradeType::BulletRange);
  settings.ApplyPermanentUpgrade(5.0f, UpgradeType::BulletRange);  // set, not added
  // Temporary 5 plus permanent 5 is level 10, which reads 3. Had the second permanent upgrade been
  // added, level 15 would read 4.
  EXPECT_EQ(settings.BulletRange(), 3.0f);
  settings.ResetTemporaryUpgrades();
  // Only the temporary part is dropped; the permanent 5 remains and reads 2.
  EXPECT_EQ(settings.BulletRange(), 2.0f);
  EXPECT_EQ(settings.FireRateGunPropertyContainer().temporaryUpgrade, 0.0f);
}

TEST_F(GunSettingsTest, CountersAreClampedAndRoundedDown) {
  const struct {
    float value;
    int expected;
  } cases[] = {{25.7f, 20}, {-3.0f, 0}, {2.9f, 2}, {0.0f, 0}, {20.0f, 20}};
  for (const auto& c : cases) {
    // The raw fields accept any number, since the limits of 0 and 20 and the rounding are applied
    // when the counters are read.
    settings.bounceCount = c.value;
    settings.splash = c.value;
    EXPECT_EQ(settings.BounceCount(), c.expected) << c.value;
    EXPECT_EQ(settings.Splash(), c.expected) << c.value;
  }
}

TEST_F(GunSettingsTest, CounterUpgradesAddAndSpreadCallsBack) {
  int calls = 0;
  settings.OnSplashUpgradeAction = [&calls] { ++calls; };
  settings.ApplyTemporaryUpgrade(2.0f, UpgradeType::Spread);
  settings.ApplyTemporaryUpgrade(3.0f, UpgradeType::Bounce);
  settings.ApplyTemporaryUpgrade(4.0f, UpgradeType::GunCount);  // the player's business
  // Splash starts at 1 and bounce at 0, so adding 2 and 3 brings both to 3.
  EXPECT_EQ(settings.Splash(), 3);
  EXPECT_EQ(settings.BounceCount(), 3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(settings.GetProperty(UpgradeType::GunCount), nullptr);
  EXPECT_EQ(settings.GetProperty(UpgradeType::BulletSpeed),
            &settings.BulletSpeedGunPropertyContainer());
}

TEST_F(GunSettingsTest, BounceBagGivesEveryAngleBeforeARepeat) {
  settings.bounceAngles = {20.0f, 30.0f, 40.0f};
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    engine::Random::Shared().InitState(seed);
    // Nine draws per seed are three whole rounds, so each new seed meets a full bag. Sorting
    // removes the random order and leaves only the question of whether each angle came once.
    for (int round = 0; round < 3; ++round) {
      std::vector<float> drawn;
      for (int i = 0; i < 3; ++i) drawn.push_back(settings.FetchRandomBounceAngle());
      std::sort(drawn.begin(), drawn.end());
      EXPECT_EQ(drawn, settings.bounceAngles) << "seed " << seed << ", round " << round;
    }
  }
  settings.bounceAngles.clear();
  GunSettings empty;
  EXPECT_EQ(empty.FetchRandomBounceAngle(), 0.0f);
}

TEST(GunSettingsAssetTest, ShippedAssetLoadsAndCopiesStayApart) {
  // Registration comes before the load, which needs the types to build the asset from its file.
  RegisterGameTypes();
  engine::AssetLibrary library(SWERVESHOT_ASSETS_DIR);
  std::string error;
  engine::AssetRef<GunSettings> authored =
      library.Load<GunSettings>("weapon/GunSettings.json", &error);
  ASSERT_TRUE(authored) << error;
  engine::AssetRef<GunSettings> copy = authored.Copy();
  copy->Init();
  const float before = authored->FireRate();
  copy->ApplyTemporaryUpgrade(5.0f, UpgradeType::FireRate);
  // A better fire rate means a shorter interval, so the upgraded copy must read lower than the
  // authored asset.
  EXPECT_LT(copy->FireRate(), before);
  EXPECT_EQ(authored->FireRate(), before);
  EXPECT_EQ(copy->FireRate(), 1.0f / 2.0f);  // level 5 of 0..20 on 1..5 shots a second
}

}  // namespace
}  // namespace TolvekGame::InGame
