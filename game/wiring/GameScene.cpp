/*
 * Turns a GameSceneSetup into a running game scene. RegisterGameScene keeps the setup in a
 * callback, and when the world runs it, BuildGameScene creates the state handler and a
 * ManagerConstructor that gets a new container. The container holds blueprints, which pair a
 * manager type with a function that fills its fields, and the event bindings that join the
 * managers. The game and score managers share one money variable, which is how they see the same
 * score.
 */
#include "game/wiring/GameScene.h"

#include "game/core/FloatVariable.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ManagerConstructor.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/SettingsManager.h"
#include "game/input/InputManager.h"
#include "game/input/InputManagerEventBindings.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/AudioManagerEventBindings.h"
#include "game/presentation/HapticManager.h"
#include "game/presentation/HapticManagerEventBindings.h"
#include "game/progression/UpgradeManager.h"
#include "game/wiring/GameManagerEventBindings.h"
#include "game/wiring/LevelManagerEventBindings.h"
#include "game/wiring/ScoreManagerEventBindings.h"
#include "game/wiring/SettingsManagerEventBindings.h"
#include "game/wiring/UIManagerEventBindings.h"

namespace TolvekGame {

using namespace TolvekCore;
using namespace TolvekCore::Managers;

namespace {

// Wraps a default-made binding as its base type, so that different bindings fit in one list. It
// suits those that need no data from the setup.
template <typename T>
engine::AssetRef<BaseEventBindings> Bindings() {
  return engine::AssetRef<BaseEventBindings>(std::make_shared<T>());
}

// Keeps the concrete type until its field is filled, because incomeUpgradeData can't be reached
// through the base reference.
engine::AssetRef<BaseEventBindings> ScoreBindings(const GameSceneSetup& setup) {
  auto bindings = std::make_shared<ScoreManagerEventBindings>();
  bindings->incomeUpgradeData = setup.incomeUpgradeData;
  return engine::AssetRef<BaseEventBindings>(bindings);
}

}  // namespace

Blueprint PlainLevel(const std::string& name) {
  return Blueprint::Of<InGame::Level>(name);
}

GameSceneSetup DefaultGameSceneSetup() {
  GameSceneSetup setup;
  for (const char* name : {"Level1", "Level2", "Level3"})
    setup.levelList.push_back(PlainLevel(name));
  for (const char* name : {"RandomLevel1", "RandomLevel2"}) {
    setup.randomLevelList.push_back(PlainLevel(name));
  }
  return setup;
}

std::shared_ptr<ManagerContainer> MakeManagerContainer(const GameSceneSetup& setup) {
  // Made anew for each container, so a scene built again doesn't carry over the variable of the
  // one before.
  engine::AssetRef<EventSystemHandler::FloatVariable> money(
      std::make_shared<EventSystemHandler::FloatVariable>());
  // Separate from money and given to the score manager alone, so resetting a level's score can
  // leave the total untouched.
  engine::AssetRef<EventSystemHandler::FloatVariable> levelMoney(
      std::make_shared<EventSystemHandler::FloatVariable>());
  auto container = std::make_shared<ManagerContainer>();
  // The functions that fill the managers capture by value: the container outlives this call, while
  // setup is only borrowed and the local references end with it.
  container->initializeInitialManagers = {
      Blueprint::Of<GameManager>("GameManager", [money](GameManager& m) { m.gameScore = money; }),
      Blueprint::Of<LevelManager>("LevelManager",
                                  [setup](LevelManager& m) {
                                    // With the default setup this gives three ordered levels, two
                                    // random ones and both counts at 0.
                                    m.levelList = setup.levelList;
                                    m.randomLevelList = setup.randomLevelList;
                                    m.tutorialLevelCount = setup.tutorialLevelCount;
                                    m.previousLevelCount = setup.previousLevelCount;
                                  }),
      Blueprint::Of<ScoreManager>("ScoreManager",
                                  [money, levelMoney](ScoreManager& m) {
                                    m.gameScore = money;
                                    m.levelScore = levelMoney;
                                  }),
      Blueprint::Of<SettingsManager>("SettingsManager"),
      Blueprint::Of<AudioManager>("AudioManager"),
      Blueprint::Of<HapticManager>("HapticManager"),
      Blueprint::Of<InGame::UpgradeSystem::UpgradeManager>(
          "UpgradeManager",
          [setup](InGame::UpgradeSystem::UpgradeManager& m) {
            m.upgradeList = setup.upgradeList;
            // A plain pointer, copied along with the setup and not owned by it, so the store has
            // to outlive the managers built from it. Null is passed on unchanged.
            m.preferences = setup.preferences;
          }),
      Blueprint::Of<InputManager>("InputManager")};
  // Empty unless the caller added managers, as the game's own are all in the list above.
  container->initializeSecondaryManagers = setup.extraSecondaryManagers;
  // Each manager's events are joined to the others through its entry here; a new bindings class
  // does nothing in this scene until it is added.
  container->managerEventBindings = {Bindings<GameManagerEventBindings>(),
                                     Bindings<LevelManagerEventBindings>(),
                                     ScoreBindings(setup),
                                     Bindings<SettingsManagerEventBindings>(),
                                     Bindings<AudioManagerEventBindings>(),
                                     Bindings<HapticManagerEventBindings>(),
                                     Bindings<UIManagerEventBindings>(),
                                     Bindings<InputManagerEventBindings>()};
  return container;
}

void BuildGameScene(engine::World& world, const GameSceneSetup& setup) {
  // Created before the constructor object, so the state handler is already there when managers and
  // levels start to ask for its instance.
  world.CreateObject("GameStateHandler")->AddComponent<Utility::GameStateHandler>();
  // The field is filled after AddComponent returns, so code that runs inside that call can't count
  // on this container.
  world.CreateObject("ManagerConstructor")->AddComponent<ManagerConstructor>()->managerContainer =
      engine::AssetRef<ManagerContainer>(MakeManagerContainer(setup));
}

void RegisterGameScene(engine::World& world, GameSceneSetup setup) {
  // The callback owns the setup, as the caller's may be gone when the scene is loaded. It is
  // passed on as const, so each load starts from the same values.
  world.RegisterScene(kGameSceneName,
                      [setup = std::move(setup)](engine::World& w) { BuildGameScene(w, setup); });
}

}  // namespace TolvekGame
