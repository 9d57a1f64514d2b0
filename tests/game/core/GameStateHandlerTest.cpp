/*
 * Checks the handler that keeps the current and the previous game state and tells listeners about
 * changes. The fixture puts one handler into a world and records each state it announces. The last
 * test builds its own world, since it is about how the handler is found and not about state
 * changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "game/core/GameStateHandler.h"

using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

namespace {

struct StateFixture : ::testing::Test {
  engine::World world;
  // Uses the world in its initializer, so it must stay declared after it.
  GameStateHandler* handler = world.CreateObject("state")->AddComponent<GameStateHandler>();
  std::vector<GameState> heard;
  void SetUp() override {
    handler->OnGameStateChanged.Add([this](GameState s) { heard.push_back(s); });
  }
};

TEST_F(StateFixture, ChangeUpdatesBothFieldsBeforeListenersHearIt) {
  handler->OnGameStateChanged.Add([this](GameState s) {
    EXPECT_EQ(handler->CurrentState(), s);
    // GameStarted is the state of a new handler, so it is the previous state after the first
    // change.
    EXPECT_EQ(handler->PreviousState(), GameState::GameStarted);
  });
  handler->ChangeGameState(GameState::Init);
  EXPECT_EQ(heard, std::vector<GameState>{GameState::Init});
}

TEST_F(StateFixture, ChangingToTheCurrentStateDoesNothing) {
  handler->ChangeGameState(GameState::Init);
  handler->ChangeGameState(GameState::InGame);
  // A repeated state is not announced, and it must not overwrite the previous state either: that
  // stays Init and does not become InGame.
  handler->ChangeGameState(GameState::InGame);
  EXPECT_EQ(heard, (std::vector<GameState>{GameState::Init, GameState::InGame}));
  EXPECT_EQ(handler->PreviousState(), GameState::Init);
}

TEST_F(StateFixture, ReturningToThePreviousStateTwiceTogglesBetweenTheLastTwo) {
  handler->ChangeGameState(GameState::InGame);
  handler->ChangeGameState(GameState::Paused);  // settings opened
  // One step is remembered, not a history. Going back from Paused to InGame makes Paused the
  // previous state, so the next return leads to Paused again.
  handler->ChangeGameState(handler->PreviousState());
  EXPECT_EQ(handler->CurrentState(), GameState::InGame);
  EXPECT_EQ(handler->PreviousState(), GameState::Paused);
  handler->ChangeGameState(handler->PreviousState());
  EXPECT_EQ(handler->CurrentState(), GameState::Paused);
}

TEST(GameStateHandlerInstance, FindsTheHandlerOfTheLoadedSceneAgainAfterItWasDestroyed) {
  engine::World world;
  GameStateHandler* first = world.CreateObject("first")->AddComponent<GameStateHandler>();
  EXPECT_EQ(GameStateHandler::Instance(), first);
  world.Destroy(&first->GetGameObject());
  // A frame runs after Destroy so that the object is gone before the lookup. Instance() must then
  // give null and not the old pointer.
  world.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(GameStateHandler::Instance(), nullptr);
  GameStateHandler* second = world.CreateObject("second")->AddComponent<GameStateHandler>();
  EXPECT_EQ(GameStateHandler::Instance(), second);
}

}  // namespace
