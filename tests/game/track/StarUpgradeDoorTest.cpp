// Star doors from the shipped template beside the player on a test road: how hits fill the gauge
// and light the stars, what the title announces, and what passing the door applies to the guns.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/track/StarUpgradeDoor.h"
#include "tests/game/track/TrackScene.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {
namespace {

// Longer than the gauge's fill, so each hit has settled before the next.
constexpr int kSettleFrames = 20;

// Builds star doors with chosen limits and values, fills them with settled hits and measures the
// damage upgrade a pass leaves on the first gun settings. Values makes the catalogue a door reads,
// MakeDoor installs it before the door wakes, and HitAndSettle keeps hits apart so that
// LightingHits can tie each star to the hit that lit it. Upgrades are compared as differences
// around Pass, because the settings carry their own starting value.
class StarUpgradeDoorTest : public track_testing::TrackScene {
 protected:
  void SetUp() override { StartRoad("DoorRun.json", true); }

  // The two lists pair up by index: a star needs its own limit filled, counted from the star
  // before it, and then adds its value.
  static engine::AssetRef<StarValueCatalogue> Values(std::vector<float> limits,
                                                     std::vector<float> values) {
    auto catalogue = std::make_shared<StarValueCatalogue>();
    catalogue->fillValueLimit = std::move(limits);
    catalogue->upgradeValue = std::move(values);
    return engine::AssetRef<StarValueCatalogue>(catalogue);
  }

  // A door from the template far down the road, with these star limits and values, set up
  // further by `configure` before it wakes.
  StarUpgradeDoor* MakeDoor(std::vector<float> limits, std::vector<float> values,
                            const std::function<void(StarUpgradeDoor&)>& configure = {}) {
    // The lists are moved out inside the callback, so it can run only once per door. The check on
    // `configure` is needed because calling an empty std::function throws.
    return Place<StarUpgradeDoor>("StarUpgradeDoor", 150.0f, [&](StarUpgradeDoor& door) {
      door.starValueCatalogue = Values(std::move(limits), std::move(values));
      if (configure) configure(door);
    });
  }

  // One bullet reaching the door, then time for the gauge to settle.
  void HitAndSettle(StarUpgradeDoor& door, float damage = 1.0f) {
    Hit(door, 1, damage);
    Frames(kSettleFrames);
  }

  // The hits (counted from 1) on which a star lit, over `hits` settled hits.
  std::vector<int> LightingHits(StarUpgradeDoor& door, int hits) {
    std::vector<int> lit;
    for (int hit = 1; hit <= hits; ++hit) {
      const int before = door.FilledStarCount();
      HitAndSettle(door);
      // Compares counts around a single hit, so a hit that lit two stars would still be listed
      // once.
      if (door.FilledStarCount() > before) lit.push_back(hit);
    }
    return lit;
  }

  float DamageUpgrade() {
    return FirstSettings().BulletDamageGunPropertyContainer().temporaryUpgrade;
  }
};

TEST_F(StarUpgradeDoorTest, StarsLightAsTheirLimitsFillAndThePassAppliesTheirSum) {
  StarUpgradeDoor* door = MakeDoor({3, 5}, {1, 2});
  ASSERT_EQ(door->CurrentDoorStarGroup()->StarCount(), 2);
  EXPECT_EQ(door->doorTitleText->text, "+1 DAMAGE") << "what the next star would give";

  std::vector<std::string> titles;
  // The title is read inside the event, so the door must update it before announcing the star.
  door->OnStarActivated.Add([&](DoorStar&) { titles.push_back(door->doorTitleText->text); });
  // Limits add up along the row: the first star takes 3 hits, the second 5 more, so it lights on
  // hit 8.
  EXPECT_EQ(LightingHits(*door, 8), (std::vector<int>{3, 8}));
  EXPECT_EQ(titles, (std::vector<std::string>{"+1 DAMAGE", "+3 DAMAGE"}));
  EXPECT_TRUE(door->HasFirstShot());
  EXPECT_FLOAT_EQ(door->fillImage->FillAmount(), 1.0f) << "a door lit to the end stays full";

  HitAndSettle(*door);  // a full door takes no more
  EXPECT_EQ(door->FilledStarCount(), 2);

  const float before = DamageUpgrade();
  Pass(*door);
  EXPECT_FLOAT_EQ(DamageUpgrade() - before, 3.0f);
  EXPECT_FALSE(door->IsListening());
}

// A twelfth or a nineteenth has no exact float value, so adding steps could end just short of full
// and light a star one hit late. The stars must light on hit 12 and on hit 12 + 19 = 31.
TEST_F(StarUpgradeDoorTest, AGaugeOfManySmallStepsLightsOnItsLastStep) {
  StarUpgradeDoor* door = MakeDoor({12, 19}, {1, 1});
  EXPECT_EQ(LightingHits(*door, 31), (std::vector<int>{12, 31}));
}

TEST_F(StarUpgradeDoorTest, TheGaugeFillsOverAQuarterSecondAndEndsOnItsTarget) {
  StarUpgradeDoor* door = MakeDoor({3, 5}, {1, 2});
  Hit(*door);
  // Five frames are about a third of the fill time, so the image must be strictly between empty
  // and its target of one third.
  Frames(5);
  const float midway = door->fillImage->FillAmount();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f / 3.0f);
  Frames(kSettleFrames);
  const float third = static_cast<float>(1.0 / 3.0);
  // Compared exactly, not within a tolerance: the fill has to finish on the target itself.
  EXPECT_EQ(door->Gauge(), third);
  EXPECT_EQ(door->fillImage->FillAmount(), third);
}

TEST_F(StarUpgradeDoorTest, ADamageHitFillsAtMostOneStar) {
  StarUpgradeDoor* door = MakeDoor(
      {4, 5}, {1, 2}, [](StarUpgradeDoor& d) { d.bulletHitType = BulletHitType::BulletDamage; });
  // Damage 10 would cover both limits, 4 + 5 = 9, yet only the first star lights and the remaining
  // 6 do not carry over.
  HitAndSettle(*door, 10.0f);
  EXPECT_EQ(door->FilledStarCount(), 1);
  EXPECT_EQ(door->Gauge(), 0.0f) << "the surplus beyond the star is dropped";
}

TEST_F(StarUpgradeDoorTest, StarsLitFromTheStartAnnounceWhatThePassGives) {
  struct Case {
    int litAtStart;
    const char* title;
    float applied;
  };
  // With one star lit the title already counts the next one, 1 + 2 = 3, while the pass applies
  // only the 1 that is lit. With both lit there is no next star, and title and pass agree on 3.
  for (const Case& c : {Case{1, "+3 DAMAGE", 1.0f}, Case{2, "+3 DAMAGE", 3.0f}}) {
    SCOPED_TRACE(c.litAtStart);
    StarUpgradeDoor* door = MakeDoor({3, 5}, {1, 2}, [&](StarUpgradeDoor& d) {
      d.overrideFilledStar = true;
      d.overrideFilledStarCount = c.litAtStart;
    });
    EXPECT_EQ(door->FilledStarCount(), c.litAtStart);
    EXPECT_EQ(door->doorTitleText->text, c.title);
    // Read again for each case, since the upgrade from the previous door stays on the gun.
    const float before = DamageUpgrade();
    Pass(*door);
    EXPECT_FLOAT_EQ(DamageUpgrade() - before, c.applied);
  }
}

TEST_F(StarUpgradeDoorTest, PassingWithNoStarLitAppliesNothingAndCelebratesNothing) {
  StarUpgradeDoor* door = MakeDoor({3, 5}, {1, 2});
  // One hit of the three needed leaves the gauge partly filled but no star lit.
  HitAndSettle(*door);
  engine::ParticleBurst* burst = door->playerEnterParticle.Get();
  // The parent is noted before the pass, so a burst moved elsewhere to celebrate would be noticed.
  engine::Transform* home = burst->GetTransform().Parent();
  const float before = DamageUpgrade();
  Pass(*door);
  EXPECT_FLOAT_EQ(DamageUpgrade() - before, 0.0f);
  EXPECT_EQ(burst->GetTransform().Parent(), home);
  EXPECT_FALSE(burst->IsEmitting());
}

TEST_F(StarUpgradeDoorTest, TheOneStarRowIsPickedWhereverItStandsElseTheLastRow) {
  auto row = [&](const char* file) {
    return engine::TemplateRef<DoorStarGroup>(library.LoadTemplateOrThrow(file));
  };
  const auto one = row("templates/track/stars/StarRow1.json");
  const auto two = row("templates/track/stars/StarRow2.json");
  DoorStarGroupCatalogue catalogue;
  // The single-star row stands in the middle, so neither taking the first entry nor falling back
  // to the last would find it.
  catalogue.doorStarGroupList = {two, one, two};
  EXPECT_EQ(*catalogue.GetStarGroup(1), one);
  catalogue.doorStarGroupList = {one, two};
  // No row here is made for three stars, so the last entry is used.
  EXPECT_EQ(*catalogue.GetStarGroup(3), two);
  catalogue.doorStarGroupList.clear();
  // An empty list gives null rather than a row, so a caller has to check before dereferencing.
  EXPECT_EQ(catalogue.GetStarGroup(1), nullptr);
}

}  // namespace
}  // namespace TolvekGame::InGame::Interactable::DoorSystem
