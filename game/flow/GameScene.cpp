/*
 * Registers the game scene and fills it whenever the world builds it. RegisterGameScene keeps the
 * setup inside the scene's builder function, and BuildGameScene then places a state handler and a
 * manager constructor in the world. The constructor is handed a container from
 * MakeManagerContainer that lists the manager blueprints and the event bindings. GameManager and
 * ScoreManager are joined through one shared money variable, while LevelManager gets its level
 * lists from the setup.
 */
#include "game/flow/GameScene.h"

#include "game/core/FloatVariable.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ManagerConstructor.h"
#include "game/core/bindings/AudioManagerEventBindings.h"
#include "game/core/bindings/GameManagerEventBindings.h"
#include "game/core/bindings/HapticManagerEventBindings.h"
#include "game/core/bindings/LevelManagerEventBindings.h"
#include "game/core/bindings/ScoreManagerEventBindings.h"
#include "game/core/bindings/SettingsManagerEventBindings.h"
#include "game/core/bindings/UIManagerEventBindings.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/HapticManager.h"

namespace TolvekGame {

using namespace TolvekCore;
using namespace TolvekCore::Managers;

namespace {

// Wraps a concrete bindings type in a reference to the common base, so different types can sit in
// one list.
template <typename T>
engine::AssetRef<BaseEventBindings> Bindings() {
  return engine::AssetRef<BaseEventBindings>(std::make_shared<T>());
}

}  // namespace

Blueprint PlainLevel(const std::string& name) {
  // No configuring function is passed, so levels made here differ only by name.
  return Blueprint::Of<InGame::Level>(name);
}

GameSceneSetup DefaultGameSceneSetup() {
  // Fills just the two level lists: three ordered levels and two random ones. The other settings
  // keep the defaults of GameSceneSetup.
  GameSceneSetup setup;
  for (const char* name : {"Level1", "Level2", "Level3"})
    setup.levelList.push_back(PlainLevel(name));
  for (const char* name : {"RandomLevel1", "RandomLevel2"}) {
    setup.randomLevelList.push_back(PlainLevel(name));
  }
  return setup;
}

std::shared_ptr<ManagerContainer> MakeManagerContainer(const GameSceneSetup& setup) {
  // The same object goes to GameManager and ScoreManager below, so a value written through one is
  // seen by the other. Separate objects would let the two totals drift apart.
  engine::AssetRef<EventSystemHandler::FloatVariable> money(
      std::make_shared<EventSystemHandler::FloatVariable>());
  // Only ScoreManager receives this one, which keeps the level's amount apart from the total.
  engine::AssetRef<EventSystemHandler::FloatVariable> levelMoney(
      std::make_shared<EventSystemHandler::FloatVariable>());
  auto container = std::make_shared<ManagerContainer>();
  // The configuring functions capture by value because a blueprint can be instantiated after this
  // function has returned, when references to its locals or to the caller's setup could dangle.
  container->initializeInitialManagers = {
      Blueprint::Of<GameManager>("GameManager", [money](GameManager& m) { m.gameScore = money; }),
      Blueprint::Of<LevelManager>("LevelManager",
                                  [setup](LevelManager& m) {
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
      Blueprint::Of<HapticManager>("HapticManager")};
  container->initializeSecondaryManagers = setup.extraSecondaryManagers;
  container->managerEventBindings = {
      Bindings<GameManagerEventBindings>(),  Bindings<LevelManagerEventBindings>(),
      Bindings<ScoreManagerEventBindings>(), Bindings<SettingsManagerEventBindings>(),
      Bindings<AudioManagerEventBindings>(), Bindings<HapticManagerEventBindings>(),
      Bindings<UIManagerEventBindings>()};
  return container;
}

void BuildGameScene(engine::World& world, const GameSceneSetup& setup) {
  world.CreateObject("GameStateHandler")->AddComponent<Utility::GameStateHandler>();
  // Each build makes a new container with new money variables, so amounts held in them do not
  // carry over from an earlier build.
  world.CreateObject("ManagerConstructor")->AddComponent<ManagerConstructor>()->managerContainer =
      engine::AssetRef<ManagerContainer>(MakeManagerContainer(setup));
}

void RegisterGameScene(engine::World& world, GameSceneSetup setup) {
  // The builder owns the moved setup and passes it on as const, so repeated builds start from the
  // same lists.
  world.RegisterScene(kGameSceneName,
                      [setup = std::move(setup)](engine::World& w) { BuildGameScene(w, setup); });
}

}  // namespace TolvekGame
