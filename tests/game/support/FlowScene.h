/*
 * Flow tests describe their levels as four counts, which become a scene setup and then the manager
 * container that BootScene runs. Constructing the scene only prepares that container; the test
 * must still call Boot. The static accessors look managers up through the singleton registry, so
 * they serve a booted scene and hold no state of their own.
 */
#pragma once
// The game scene of the flow tests: the game's manager container over lists of plain levels.
#include <string>

#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/wiring/GameScene.h"
#include "tests/game/support/BootScene.h"

namespace game_testing {

// The defaults give three ordered levels and no random, tutorial or previous ones, so a test names
// just the counts it changes.
struct LevelOrder {
  int ordered = 3;
  int random = 0;
  int tutorialLevelCount = 0;
  int previousLevelCount = 0;
};

// Names count from 0 in each list: ordered = 2 and random = 1 give Level0, Level1 and Random0. A
// count of zero leaves its list empty.
inline TolvekGame::GameSceneSetup FlowSetup(LevelOrder order) {
  TolvekGame::GameSceneSetup setup;
  for (int i = 0; i < order.ordered; ++i) {
    setup.levelList.push_back(TolvekGame::PlainLevel("Level" + std::to_string(i)));
  }
  for (int i = 0; i < order.random; ++i) {
    setup.randomLevelList.push_back(TolvekGame::PlainLevel("Random" + std::to_string(i)));
  }
  setup.tutorialLevelCount = order.tutorialLevelCount;
  setup.previousLevelCount = order.previousLevelCount;
  return setup;
}

// The flow scene, with quick access to its managers once booted.
class FlowScene : public BootScene {
 public:
  explicit FlowScene(LevelOrder order = {})
      : BootScene(TolvekGame::MakeManagerContainer(FlowSetup(order))) {}

  // The result is dereferenced unchecked, as in the accessors below, so call these only after
  // Boot.
  static TolvekCore::Managers::GameManager& Game() {
    return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>();
  }
  static TolvekCore::Managers::LevelManager& Levels() {
    return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::LevelManager>();
  }
  static TolvekCore::Managers::ScoreManager& Score() {
    return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::ScoreManager>();
  }
  // Needs a level to be loaded already, and its object to carry a Level component. Fetch it again
  // after a level change instead of keeping the reference.
  static TolvekGame::InGame::Level& CurrentLevel() {
    return *Levels().CurrentLevel()->GetComponent<TolvekGame::InGame::Level>();
  }
};

}  // namespace game_testing
