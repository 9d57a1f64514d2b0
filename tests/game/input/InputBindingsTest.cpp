// The input manager in the game's manager container: the first touch of a level, and again after
// the next level is loaded.
#include <gtest/gtest.h>

#include "game/input/InputManager.h"
#include "tests/game/support/FlowScene.h"

namespace {

TEST(InputBindings, EveryLevelLoadLetsTheFirstTouchFireAgain) {
  game_testing::FlowScene scene;
  scene.Boot();
  scene.RunFrames(2);
  auto* input = TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::InputManager>();
  ASSERT_NE(input, nullptr);
  int firstTouches = 0;
  input->OnFirstTouch.Add([&firstTouches] { ++firstTouches; });
  auto tap = [&] {
    scene.world.GetInput().BeginFrame(
        std::vector<engine::InputEvent>{{0, engine::InputEventType::Down, 540.0f, 1500.0f, 0}});
    scene.world.RunFrame(game_testing::kFrame);
    scene.world.GetInput().BeginFrame(
        std::vector<engine::InputEvent>{{0, engine::InputEventType::Up, 540.0f, 1500.0f, 0}});
    scene.world.RunFrame(game_testing::kFrame);
  };
  tap();
  tap();
  EXPECT_EQ(firstTouches, 1);
  EXPECT_TRUE(input->FirstTouchEnabled);
  game_testing::FlowScene::Levels().LoadLevel(1);
  scene.RunFrames(3);
  EXPECT_FALSE(input->FirstTouchEnabled);
  tap();
  EXPECT_EQ(firstTouches, 2);
}

}  // namespace
