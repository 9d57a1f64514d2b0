/*
 * Checks the boot sequence that creates managers from blueprints, takes them through their phases
 * and then binds their events. Test managers and bindings write each call into one global list, so
 * a whole boot can be compared with an expected order. A container lists the managers of the
 * initial and the secondary pass along with the bindings, and BootScene runs the constructor on
 * it. Other tests cover parenting, what one pass can see of the next, a missing manager and an
 * error during a phase.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/ManagerBase.h"
#include "game/core/ManagerConstructor.h"
#include "game/flow/GameManager.h"
#include "game/wiring/GameManagerEventBindings.h"
#include "tests/game/support/BootScene.h"

using TolvekCore::Blueprint;
using TolvekCore::Helpers::Singleton;
using TolvekCore::Managers::GameManager;
using TolvekCore::Managers::ManagerBase;
using TolvekCore::Managers::ManagerConstructor;
using TolvekCore::Managers::ManagerContainer;

namespace {

using Calls = std::vector<std::string>;
// Global because the boot creates the recorders itself, so a test has no chance to hand each one a
// list. SetUp empties it for each test.
Calls g_calls;

class PhaseRecorder : public ManagerBase {
 public:
  std::string label;
  void Construct() override { g_calls.push_back(label + ".Construct"); }
  void StartInitialization() override { g_calls.push_back(label + ".StartInitialization"); }
  void EndInitialization() override { g_calls.push_back(label + ".EndInitialization"); }
  void ManagerStart() override { g_calls.push_back(label + ".ManagerStart"); }
};

// Looks for the game manager while its own pass initializes.
class GameManagerSeeker : public ManagerBase {
 public:
  // Starts as true, so the test also fails if StartInitialization is not called at all.
  bool found = true;
  void StartInitialization() override { found = Singleton::Get<GameManager>() != nullptr; }
};

class RecordingBindings : public TolvekCore::BaseEventBindings {
 public:
  explicit RecordingBindings(std::string label) : _label(std::move(label)) {}
  void BindEvents() override {
    g_calls.push_back(_label + ".BindEvents");
    // The manager is looked up at binding time, after both passes. If there is none, the binding
    // records its call and subscribes to nothing.
    auto* gameManager = Singleton::Get<GameManager>();
    if (!gameManager) return;
    // The label is copied into the callback, so the callback does not depend on this object when
    // the event is raised.
    gameManager->OnGameInitialized.Add(
        [label = _label] { g_calls.push_back(label + ".OnGameInitialized"); });
  }

 private:
  std::string _label;
};

// The label is set by the blueprint's setup function, which has to run before Construct, as
// Construct already records it.
Blueprint Recorder(const std::string& label) {
  return Blueprint::Of<PhaseRecorder>(label, [label](PhaseRecorder& m) { m.label = label; });
}

class ManagerConstructorBoot : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};

TEST_F(ManagerConstructorBoot, PassesRunTheirPhasesInOrderThenBindThenInitialize) {
  auto container = std::make_shared<ManagerContainer>();
  container->initializeInitialManagers = {Recorder("A"), Recorder("B")};
  container->initializeSecondaryManagers = {Blueprint::Of<GameManager>("GameManager"),
                                            Recorder("C")};
  container->managerEventBindings = {
      engine::AssetRef<TolvekCore::BaseEventBindings>(std::make_shared<RecordingBindings>("first")),
      engine::AssetRef<TolvekCore::BaseEventBindings>(
          std::make_shared<RecordingBindings>("second"))};
  game_testing::BootScene scene(container);
  scene.Boot([&](ManagerConstructor& constructor) {
    // This manager already exists in the scene and is not made from a blueprint. It joins the
    // initial pass after the blueprint managers, which is why S follows A and B in each phase.
    auto* sceneManager = scene.world.CreateObject("S")->AddComponent<PhaseRecorder>();
    sceneManager->label = "S";
    constructor.atSceneInitializeInitialManagerList = {sceneManager};
  });
  // A phase runs for every manager of a pass before the next phase begins, and the secondary pass
  // starts when the initial one has ended. GameManager records nothing itself, but its event shows
  // up at the end, after both bindings have subscribed.
  EXPECT_EQ(g_calls, (Calls{"A.Construct", "B.Construct", "S.Construct",  //
                            "A.StartInitialization", "B.StartInitialization",
                            "S.StartInitialization", "A.EndInitialization", "B.EndInitialization",
                            "S.EndInitialization", "C.Construct", "C.StartInitialization",
                            "C.EndInitialization", "first.BindEvents", "second.BindEvents",  //
                            "first.OnGameInitialized", "second.OnGameInitialized"}));

  g_calls.clear();
  // Two frames run but each manager appears once, so ManagerStart is not repeated per frame.
  scene.RunFrames(2);
  EXPECT_EQ(g_calls,
            (Calls{"A.ManagerStart", "B.ManagerStart", "S.ManagerStart", "C.ManagerStart"}));
}

TEST_F(ManagerConstructorBoot, ManagersAreChildrenOfTheConstructor) {
  auto container = std::make_shared<ManagerContainer>();
  container->initializeInitialManagers = {Blueprint::Of<GameManager>("GameManager")};
  game_testing::BootScene scene(container);
  ManagerConstructor& constructor = scene.Boot();
  ASSERT_NE(Singleton::Get<GameManager>(), nullptr);
  // The parent link ties the managers to the constructor's object in the scene tree.
  EXPECT_EQ(Singleton::Get<GameManager>()->GetTransform().Parent(), &constructor.GetTransform());
  EXPECT_EQ(Singleton::Get<ManagerConstructor>(), &constructor);
}

TEST_F(ManagerConstructorBoot, InitialPassCannotSeeAGameManagerOfTheSecondaryPass) {
  auto container = std::make_shared<ManagerContainer>();
  container->initializeInitialManagers = {Blueprint::Of<GameManagerSeeker>("Seeker")};
  // The game manager belongs to the later pass, so it does not exist yet while the seeker
  // initializes.
  container->initializeSecondaryManagers = {Blueprint::Of<GameManager>("GameManager")};
  game_testing::BootScene scene(container);
  scene.Boot();
  auto* seeker = scene.world.FindFirstObjectOfType<GameManagerSeeker>();
  ASSERT_NE(seeker, nullptr);
  EXPECT_FALSE(seeker->found);
}

TEST_F(ManagerConstructorBoot, BindingOfAMissingManagerBindsNothing) {
  auto container = std::make_shared<ManagerContainer>();
  container->initializeInitialManagers = {Recorder("A")};
  // Uses the game's real bindings and not the recording ones, to show that they cope with a
  // missing game manager.
  container->managerEventBindings = {engine::AssetRef<TolvekCore::BaseEventBindings>(
      std::make_shared<TolvekCore::GameManagerEventBindings>())};
  game_testing::BootScene scene(container);
  // Without a game manager the boot completes and nothing raises the initialised event.
  EXPECT_NO_THROW(scene.Boot());
  EXPECT_EQ(g_calls, (Calls{"A.Construct", "A.StartInitialization", "A.EndInitialization"}));
}

TEST_F(ManagerConstructorBoot, AnErrorInAPhaseStopsTheBoot) {
  // Throws in the second phase, so the first phase is complete for the whole pass by then.
  class Failing : public ManagerBase {
   public:
    void StartInitialization() override { throw std::runtime_error("broken"); }
  };
  auto container = std::make_shared<ManagerContainer>();
  container->initializeInitialManagers = {Blueprint::Of<Failing>("Failing"), Recorder("A")};
  container->initializeSecondaryManagers = {Recorder("B")};
  game_testing::BootScene scene(container);
  EXPECT_THROW(scene.Boot(), std::runtime_error);
  // A was constructed before the error, but its StartInitialization comes after the failing one
  // and is not reached. The secondary pass does not start, so B leaves no entry.
  EXPECT_EQ(g_calls, (Calls{"A.Construct"}));
}

}  // namespace
