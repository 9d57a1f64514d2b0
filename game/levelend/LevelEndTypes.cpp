#include "game/levelend/LevelEndTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/levelend/BonusWallValues.h"
#include "game/levelend/LevelEndManager.h"

namespace TolvekGame::LevelEnd {

void RegisterLevelEndTypes() {
  static const bool registered = [] {
    engine::RegisterDataAsset<BonusWallValues>("BonusWallValues");
    engine::RegisterComponent<LevelEndManager>("LevelEndManager");
    engine::RegisterComponent<LevelEndController>("LevelEndController");
    engine::RegisterComponent<LevelEndTypeDefault>("LevelEndTypeDefault");
    engine::RegisterComponent<LevelEndWallDefault>("LevelEndWallDefault");
    engine::RegisterComponent<LevelEndBreakableColumn>("LevelEndBreakableColumn");
    engine::RegisterComponent<LevelEndFinish>("LevelEndFinish");
    engine::RegisterComponent<LevelEndPodium>("LevelEndPodium");
    engine::RegisterComponent<LevelEndHighScore>("LevelEndHighScore");
    engine::RegisterComponent<LevelEndRoad>("LevelEndRoad");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame::LevelEnd
