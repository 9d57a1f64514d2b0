/*
 * Ties the names that templates use to the C++ types behind them, so that road objects can be
 * created from authored data. RegisterTrackTypes is the one entry point: it calls the two local
 * helpers for zones and obstacles, then registers doors, collectables and tape objects itself. A
 * type has to be registered before a template naming it is loaded. Each string is the lookup key,
 * so renaming one means changing the templates that use it.
 */
#include "game/track/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/track/BulletPowerCollectable.h"
#include "game/track/Collectable.h"
#include "game/track/ObstacleBase.h"
#include "game/track/ObstacleModules.h"
#include "game/track/Obstacles.h"
#include "game/track/StaminaDoor.h"
#include "game/track/StarUpgradeDoor.h"
#include "game/track/TapePileMesh.h"
#include "game/track/TapePlayer.h"
#include "game/track/TapeStackBase.h"
#include "game/track/TapeStackCollectorDoor.h"
#include "game/track/UpgradeDoor.h"
#include "game/track/Zones.h"

namespace TolvekGame::InGame {

namespace {

// Covers the zones the player passes through and the obstacles that are single components, unlike
// the modular ones registered by RegisterObstacleSystem.
void RegisterZonesAndObstacles() {
  using namespace Interactable;
  engine::RegisterComponent<DropInteractable>("DropInteractable");
  engine::RegisterComponent<RampInteractable>("RampInteractable");
  engine::RegisterComponent<SpeedZoneInteractable>("SpeedZoneInteractable");
  engine::RegisterComponent<SpeedOverrideZoneInteractable>("SpeedOverrideZoneInteractable");
  engine::RegisterComponent<PlayerModeSwitcherInteractable>("PlayerModeSwitcherInteractable");
  engine::RegisterComponent<DefaultObstacle>("DefaultObstacle");
  engine::RegisterComponent<BumpObstacle>("BumpObstacle");
  engine::RegisterComponent<WallObstacle>("WallObstacle");
  engine::RegisterComponent<WallObstaclePiece>("WallObstaclePiece");
}

// Registers the modular obstacle: ObstacleDefault is the concrete base that counts hits, and the
// other types are separate components, so a template can combine them freely. ObstacleBase itself
// has no name here, so templates use ObstacleDefault.
void RegisterObstacleSystem() {
  using namespace ObstacleSystem;
  engine::RegisterComponent<ObstacleDefault>("ObstacleDefault");
  engine::RegisterComponent<ObstacleAnimationController>("ObstacleAnimationController");
  engine::RegisterComponent<ObstacleParticlePlayer>("ObstacleParticlePlayer");
  engine::RegisterComponent<ObstacleObjectThrower>("ObstacleObjectThrower");
  engine::RegisterComponent<ObstacleParentSetter>("ObstacleParentSetter");
  engine::RegisterComponent<ObstacleMechanicBaseComponentStopper>(
      "ObstacleMechanicBaseComponentStopper");
  engine::RegisterComponent<ObstacleImpactModule>("ObstacleImpactModule");
  engine::RegisterComponent<ObstacleDecreaseExp>("ObstacleDecreaseExp");
}

}  // namespace

void RegisterTrackTypes() {
  // The initializer of a function-local static runs once, even when several threads arrive
  // together, so later calls pass straight through and no name is registered twice. The returned
  // value only gives the static something to hold.
  static const bool registered = [] {
    engine::RegisterComponent<BulletPowerCollectable>("BulletPowerCollectable");
    RegisterZonesAndObstacles();
    RegisterObstacleSystem();
    using namespace Interactable::DoorSystem;
    engine::RegisterComponent<UpgradeDoor>("UpgradeDoor");
    engine::RegisterComponent<DualUpgradeDoor>("DualUpgradeDoor");
    engine::RegisterComponent<DoorObstacleAdapter>("DoorObstacleAdapter");
    engine::RegisterComponent<DoorObstaclePiece>("DoorObstaclePiece");
    // Descriptions and catalogues are data assets, not components on an object, so they go through
    // RegisterDataAsset.
    engine::RegisterDataAsset<UpgradeDoorDescriptions>("UpgradeDoorDescriptions");
    engine::RegisterComponent<StarUpgradeDoor>("StarUpgradeDoor");
    engine::RegisterComponent<DoorStarGroup>("DoorStarGroup");
    engine::RegisterComponent<DoorStar>("DoorStar");
    engine::RegisterDataAsset<DoorStarGroupCatalogue>("DoorStarGroupCatalogue");
    engine::RegisterDataAsset<StarValueCatalogue>("StarValueCatalogue");
    engine::RegisterComponent<StaminaDoor>("StaminaDoor");
    engine::RegisterDataAsset<StaminaDoorDifficultyDecreaseCatalog>(
        "StaminaDoorDifficultyDecreaseCatalog");
    // Only the concrete pickup gets a name; BaseCollectable serves as its base class and is not
    // registered here.
    engine::RegisterComponent<Interactable::DefaultCollectable>("DefaultCollectable");
    engine::RegisterComponent<TapeStackBase>("TapeStackBase");
    engine::RegisterComponent<TapeStackCollectorDoor>("TapeStackCollectorDoor");
    engine::RegisterComponent<TapePlayer>("TapePlayer");
    RegisterTapePileMesh();
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame::InGame
