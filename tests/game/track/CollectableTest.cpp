// Pickups from the shipped template beside the player on a test road: the signed count, its
// label and colour as bullets change it, and what running into one does.
#include <gtest/gtest.h>

#include <functional>

#include "game/track/Collectable.h"
#include "tests/game/track/TrackScene.h"

namespace TolvekGame::InGame::Interactable {
namespace {

class CollectableTest : public track_testing::TrackScene {
 protected:
  void SetUp() override { StartRoad("DoorRun.json", true); }

  // The tests read the label and the shown object with no frame in between, so the configured
  // count must already have taken effect when Place returns.
  DefaultCollectable* MakeCollectable(const std::function<void(DefaultCollectable&)>& configure) {
    return Place<DefaultCollectable>("DefaultCollectable", 150.0f, configure);
  }

  // Reads the first label only; the list must not be empty.
  static std::string Label(const DefaultCollectable& pickup) {
    return pickup.countTextList.front()->text;
  }
  // Demands one object on and the other off. A false result can therefore also mean that both are
  // shown or both hidden.
  static bool ShowsPositive(const DefaultCollectable& pickup) {
    return pickup.positiveObject->ActiveSelf() && !pickup.negativeObject->ActiveSelf();
  }
};

TEST_F(CollectableTest, ShootingANegativePickupTurnsItPositive) {
  DefaultCollectable* pickup = MakeCollectable([](DefaultCollectable& c) { c.count = -2.0f; });
  EXPECT_EQ(Label(*pickup), "-2") << "a negative count carries its own sign only";
  EXPECT_FALSE(ShowsPositive(*pickup));

  // One hit of 3.5 on a count of -2 gives 1.5. Crossing zero also switches the shown object and
  // adds the plus sign.
  Hit(*pickup, 1, 3.5f);
  EXPECT_FLOAT_EQ(pickup->count, 1.5f);
  EXPECT_EQ(Label(*pickup), "+1.5");
  EXPECT_TRUE(ShowsPositive(*pickup));
}

TEST_F(CollectableTest, APickupThatMayNotBeShotLetsBulletsPassAndHidesItsCount) {
  DefaultCollectable* pickup = MakeCollectable([](DefaultCollectable& c) {
    c.count = -2.0f;
    c.interactBullet = false;
  });
  // The count is still -2, yet the positive look is used: a pickup closed to bullets does not show
  // its sign.
  EXPECT_TRUE(ShowsPositive(*pickup));
  EXPECT_FALSE(pickup->countTextList.front()->GetGameObject().ActiveSelf());
  // The bullet detector is checked after a frame has run, when its handle reads null.
  Frame();
  EXPECT_EQ(pickup->bulletDetector.Get(), nullptr);
  EXPECT_FLOAT_EQ(pickup->count, -2.0f);
}

TEST_F(CollectableTest, RunningIntoAPickupSpendsItWhateverItsSign) {
  for (float count : {-2.0f, 0.0f, 3.0f}) {
    SCOPED_TRACE(count);
    DefaultCollectable* pickup = MakeCollectable([&](DefaultCollectable& c) { c.count = count; });
    // The handle turns null once the pickup is destroyed, while the raw pointer would dangle. The
    // last checks go through it for that reason.
    engine::Handle<DefaultCollectable> handle = pickup;
    Player::PlayerDetector* detector = pickup->playerDetector.Get();
    Pass(*pickup);
    // Listening ends within the pass itself, before any frame runs, so a second contact finds no
    // subscriber during the short time the object remains.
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
