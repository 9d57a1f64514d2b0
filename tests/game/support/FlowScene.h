#pragma once
// The game scene of the flow tests: game, level and score managers in the initial pass with their
// bindings, and a level list of plain levels (a level object and nothing else).
#include <memory>
#include <string>

#include "game/core/FloatVariable.h"
#include "game/core/Singleton.h"
#include "game/core/bindings/GameManagerEventBindings.h"
#include "game/core/bindings/LevelManagerEventBindings.h"
#include "game/core/bindings/ScoreManagerEventBindings.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "tests/game/support/BootScene.h"

namespace game_testing {

struct LevelOrder {
  int ordered = 3;
  int random = 0;
  int tutorialLevelCount = 0;
  int previousLevelCount = 0;
};

inline TolvekCore::Blueprint PlainLevel(const std::string& name) {
  return TolvekCore::Blueprint::Of<TolvekGame::InGame::Level>(name);
}

inline std::shared_ptr<TolvekCore::Managers::ManagerContainer> FlowContainer(LevelOrder order) {
  using namespace TolvekCore;
  using namespace TolvekCore::Managers;
  auto money = std::make_shared<EventSystemHandler::FloatVariable>();
  auto levelMoney = std::make_shared<EventSystemHandler::FloatVariable>();
  auto container = std::make_shared<ManagerContainer>();
  container->initializeInitialManagers = {
      Blueprint::Of<GameManager>("GameManager", [money](GameManager& m) { m.gameScore = money; }),
      Blueprint::Of<LevelManager>(
          "LevelManager",
          [order](LevelManager& m) {
            for (int i = 0; i < order.ordered; ++i) {
              m.levelList.push_back(PlainLevel("Level" + std::to_string(i)));
            }
            for (int i = 0; i < order.random; ++i) {
              m.randomLevelList.push_back(PlainLevel("Random" + std::to_string(i)));
            }
            m.tutorialLevelCount = order.tutorialLevelCount;
            m.previousLevelCount = order.previousLevelCount;
          }),
      Blueprint::Of<ScoreManager>("ScoreManager", [money, levelMoney](ScoreManager& m) {
        m.gameScore = money;
        m.levelScore = levelMoney;
      })};
  container->managerEventBindings = {std::make_shared<GameManagerEventBindings>(),
                                     std::make_shared<LevelManagerEventBindings>(),
                                     std::make_shared<ScoreManagerEventBindings>()};
  return container;
}

// The flow scene, booted, with quick access to its managers.
class FlowScene : public BootScene {
 public:
  explicit FlowScene(LevelOrder order = {}) : BootScene(FlowContainer(order)) {}

  static TolvekCore::Managers::GameManager& Game() {
    return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>();
  }
  static TolvekCore::Managers::LevelManager& Levels() {
    return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::LevelManager>();
  }
  static TolvekCore::Managers::ScoreManager& Score() {
    return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::ScoreManager>();
  }
  static TolvekGame::InGame::Level& CurrentLevel() {
    return *Levels().CurrentLevel()->GetComponent<TolvekGame::InGame::Level>();
  }
};

}  // namespace game_testing
