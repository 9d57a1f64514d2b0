/*
 * Enters the bonus area's data asset and components in the engine's type registry, each under a
 * string name. One call covers the whole area, and calling it again has no effect.
 */
#include "game/levelend/LevelEndTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/levelend/BonusWallValues.h"
#include "game/levelend/BrustBreakableTower.h"
#include "game/levelend/BrustGateBase.h"
#include "game/levelend/BrustPartController.h"
#include "game/levelend/LevelEndManager.h"

namespace TolvekGame::LevelEnd {

void RegisterLevelEndTypes() {
  // A function-local static runs its initializer on the first call only, and the language makes
  // concurrent first calls wait for it. A new type belongs inside this lambda, so that it too is
  // registered once.
  static const bool registered = [] {
    engine::RegisterDataAsset<BonusWallValues>("BonusWallValues");
    engine::RegisterComponent<LevelEndManager>("LevelEndManager");
    // A separate entry although the class adds nothing to its base, because level templates refer
    // to it by this name.
    engine::RegisterComponent<LevelEndController>("LevelEndController");
    engine::RegisterComponent<LevelEndTypeDefault>("LevelEndTypeDefault");
    engine::RegisterComponent<LevelEndWallDefault>("LevelEndWallDefault");
    engine::RegisterComponent<LevelEndBreakableColumn>("LevelEndBreakableColumn");
    engine::RegisterComponent<LevelEndFinish>("LevelEndFinish");
    engine::RegisterComponent<LevelEndPodium>("LevelEndPodium");
    engine::RegisterComponent<LevelEndHighScore>("LevelEndHighScore");
    engine::RegisterComponent<LevelEndRoad>("LevelEndRoad");
    // The types from here on live in InGame, but their registered names carry no namespace.
    engine::RegisterComponent<InGame::BrustBreakableTower>("BrustBreakableTower");
    engine::RegisterComponent<InGame::BrustTriangleRoot>("BrustTriangleRoot");
    engine::RegisterComponent<InGame::BrustBreakable>("BrustBreakable");
    engine::RegisterComponent<InGame::BrustBreakablePart>("BrustBreakablePart");
    engine::RegisterComponent<InGame::BrustGateBase>("BrustGateBase");
    engine::RegisterComponent<InGame::BrustPartController>("BrustPartController");
    engine::RegisterComponent<InGame::BrustSphereController>("BrustSphereController");
    engine::RegisterComponent<InGame::TapeBulletDetector>("TapeBulletDetector");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame::LevelEnd
