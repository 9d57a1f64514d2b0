/*
 * Runs the start-up scenes frame by frame and checks when each becomes active and when the loading
 * flag changes. Time comes from the world's own clock in steps of 1/60 s, so the delays are game
 * time, not real time. The loading flag and its listeners are static and outlive a test, so the
 * fixture removes its listener and a test that leaves the flag raised lowers it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"
#include "game/flow/LoadingScreen.h"
#include "game/flow/StartupScenes.h"
#include "game/wiring/GameTypes.h"

using namespace TolvekCore::LoadingScreenSystems;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs frames until the active scene is `scene`; returns the game time then (or -1).
double TimeWhenActive(engine::World& world, const std::string& scene, int maxFrames = 900) {
  // The scene is checked before a frame is run, so one that is already active returns the current
  // time unchanged. 900 frames are 15 s of game time.
  for (int i = 0; i < maxFrames; ++i) {
    if (world.ActiveSceneName() == scene) return world.GetClock().Time();
    world.RunFrame(kFrame);
  }
  return -1.0;
}

struct StartupScenes : ::testing::Test {
  engine::AssetLibrary assets{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  std::vector<bool> loadingChanges;
  engine::ListenerId listener;
  void SetUp() override {
    TolvekGame::RegisterGameTypes();
    TolvekGame::RegisterSceneFiles(world, assets);
    // The game scene itself is not the subject here.
    world.RegisterScene("GameScene", [](engine::World& w) { w.CreateObject("game"); });
    // The lambda holds this, so TearDown has to remove it before the fixture is gone.
    listener = LoadingStateHandler::OnLoadingStatusChanged().Add(
        [this](bool loading) { loadingChanges.push_back(loading); });
  }
  void TearDown() override { LoadingStateHandler::OnLoadingStatusChanged().Remove(listener); }
};

TEST_F(StartupScenes, LogoThenLoadingThenTheGameSceneWithTheLoadingFlagAround) {
  world.LoadSceneNow(TolvekGame::kLogoSceneName);
  const double loading = TimeWhenActive(world, TolvekGame::kLoadingSceneName);
  EXPECT_NEAR(loading, 2.0, 0.05);
  const double game = TimeWhenActive(world, "GameScene");
  EXPECT_NEAR(game - loading, 5.0, 0.05);
  EXPECT_TRUE(LoadingStateHandler::InLoadingScreen());
  // 17 frames are 0.283 s and 19 are 0.317 s, which places the end of loading at about 0.3 s after
  // the game scene starts.
  for (int i = 0; i < 17; ++i) world.RunFrame(kFrame);
  EXPECT_TRUE(LoadingStateHandler::InLoadingScreen());
  for (int i = 0; i < 2; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(LoadingStateHandler::InLoadingScreen());
  EXPECT_EQ(loadingChanges, (std::vector<bool>{true, false}));
}

TEST_F(StartupScenes, ShortDelayRequestsTheGameSceneAfterOneSecond) {
  engine::GameObject* object = world.CreateObject("loader");
  // Inactive while the component is added, so canDelay is already set when the loader first
  // becomes active.
  object->SetActive(false);
  object->AddComponent<SceneLoader>()->canDelay = true;
  object->SetActive(true);
  EXPECT_NEAR(TimeWhenActive(world, "GameScene"), 1.0, 0.05);
}

TEST_F(StartupScenes, ASecondValueSetterRemovesItselfAndTheFirstKeepsItsPendingValue) {
  BetweenScenesValueSetter* first =
      world.CreateObject("first")->AddComponent<BetweenScenesValueSetter>();
  first->SetLoadingScreenValueLate(0.5f, true);
  world.CreateObject("second")->AddComponent<BetweenScenesValueSetter>();
  // One frame is far less than the 0.5 s delay, so the first setter's value is still pending when
  // the second has gone.
  world.RunFrame(kFrame);
  EXPECT_EQ(BetweenScenesValueSetter::Instance(), first);
  std::vector<BetweenScenesValueSetter*> setters;
  world.FindObjectsOfType(setters);
  EXPECT_EQ(setters.size(), 1u);
  // Disabled while waiting: the pending value is applied at once.
  first->GetGameObject().SetActive(false);
  EXPECT_EQ(loadingChanges, std::vector<bool>{true});
  EXPECT_TRUE(LoadingStateHandler::InLoadingScreen());
  // Puts the static flag back for the tests that follow.
  LoadingStateHandler::ChangeLoadingStatus(false);
}

}  // namespace
