// A roll's trail is reused once its model is done with it: put back with the spares when the
// model is retired, and switched back on when taken again.
#include <gtest/gtest.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/weapon/TapeBullet.h"
#include "game/weapon/TapeModel.h"
#include "game/wiring/GameTypes.h"

namespace {

using TolvekGame::InGame::TapeBullet;
using TolvekGame::InGame::TapeTrailBase;

class TapeTrailTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  TapeTrailTest() {
    TolvekGame::RegisterGameTypes();
    roll = engine::Instantiate(*library.LoadTemplate("weapon/tape/TapeRoll.json"), world)
               ->GetComponent<TapeBullet>();
  }
  TapeTrailBase* Shot(int order) {
    roll->Build(1, 1);
    roll->Shoot(order);
    return roll->CurrentTapeModel() ? roll->CurrentTapeModel()->GetTapeTrailBase() : nullptr;
  }

  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  TapeBullet* roll = nullptr;
};

TEST_F(TapeTrailTest, ARetiredModelsTrailServesTheNextShot) {
  ASSERT_NE(roll, nullptr);
  TapeTrailBase* first = Shot(1);
  ASSERT_NE(first, nullptr);
  // Rebuilt without dying (a pooled roll launched again): the model is retired with its trail.
  TapeTrailBase* second = Shot(2);
  EXPECT_EQ(second, first);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->GetGameObject().ActiveInHierarchy());
}

TEST_F(TapeTrailTest, ATrailSwitchedOffBeforeItWasPutAwayComesBackOn) {
  ASSERT_NE(roll, nullptr);
  TapeTrailBase* first = Shot(1);
  ASSERT_NE(first, nullptr);
  // A thrown roll's trail is switched off; then the roll dies and the trail fades in the level.
  first->TrailRend()->SetEnabled(false);
  roll->KillTape(false);
  for (int frame = 0; frame < 9 * 60; ++frame) world.RunFrame(kFrame);
  TapeTrailBase* reused = Shot(2);
  ASSERT_EQ(reused, first);
  EXPECT_TRUE(reused->TrailRend()->Enabled());
  EXPECT_TRUE(reused->GetGameObject().ActiveInHierarchy());
}

}  // namespace
