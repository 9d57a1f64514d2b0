/*
 * Checks an authored level for mistakes that would spoil a run, without playing it.
 * GameLevelCheckRules reads the limits from the game's own gun, bullet and costume files;
 * CheckLevelFile builds the level's object tree in a private world and hands both to a Checker.
 * The Checker first gathers facts (player, bonus area, road), then runs its checks on them, each
 * adding problems to one shared list. A missing player or bonus area is itself a problem, and
 * checks that depend on it are skipped. FormatLevelProblem turns an entry into a line of text.
 */
#include "app/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/GameBoot.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/AtomicFile.h"
#include "game/flow/ConveyorController.h"
#include "game/flow/Level.h"
#include "game/input/EmptyRoad.h"
#include "game/input/HorizontalSwerveInputController.h"
#include "game/input/LevelEndPlayerDetector.h"
#include "game/input/PlayerDetector.h"
#include "game/input/PlayerManager.h"
#include "game/input/UnitLocomotion.h"
#include "game/input/UnitManager.h"
#include "game/levelend/BrustBreakableTower.h"
#include "game/levelend/BrustPartController.h"
#include "game/levelend/LevelEndManager.h"
#include "game/track/BaseInteractable.h"
#include "game/track/Collectable.h"
#include "game/track/ObstacleBase.h"
#include "game/track/Obstacles.h"
#include "game/track/StarUpgradeDoor.h"
#include "game/track/TapeStackBase.h"
#include "game/track/TapeStackCollectorDoor.h"
#include "game/track/UpgradeDoor.h"
#include "game/track/Zones.h"
#include "game/weapon/BulletDetector.h"
#include "game/weapon/GunSettings.h"

namespace app {

namespace {

namespace Track = TolvekGame::InGame::Interactable;
namespace Doors = TolvekGame::InGame::Interactable::DoorSystem;
using Doors::UpgradeType;
using engine::Aabb;
using engine::Collider;
using engine::GameObject;

constexpr const char* kGunSettingsPath = "weapon/GunSettings.json";
constexpr const char* kBulletPath = "weapon/Bullet.json";
constexpr const char* kCostumePath = "templates/player/PlayerCostume.json";
// How far below the road surface a gap's fail trigger must start: nearer, it fires before the
// fall test has started the fall and the runner freezes at the edge; further, the fall is long.
constexpr float kGapTriggerNearest = 1.0f;
// The message in CheckRoad spells these limits out as "1 to 2", so it has to change along with
// them.
constexpr float kGapTriggerFurthest = 2.0f;
// Doors of a pair stand side by side: their depths along the road may differ by this much.
constexpr float kPairDepthTolerance = 0.5f;

// Writes 3 as "3" and 12.5 as "12.5"; std::to_string would pad both to six decimals.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Builds the path from the root's child down to the object by walking up the parents and reversing
// the names. The root's own name is left out: Track/Doors/Left below the root reads just so, and
// only the root itself is given by its name.
std::string PathOf(const GameObject& object, const GameObject& root) {
  if (&object == &root) return root.Name();
  std::vector<const std::string*> names{&object.Name()};
  for (engine::Transform* t = object.GetTransform().Parent(); t && t != &root.GetTransform();
       t = t->Parent()) {
    names.push_back(&t->GetGameObject().Name());
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

// The depth of a collider along the road (world z).
float DepthOf(const Collider& collider) {
  const Aabb bounds = collider.Bounds();
  return bounds.max.z - bounds.min.z;
}

// Holds one pass over one level tree. It keeps references to the root and the rules, so both must
// outlive it, and Run moves the problem list out, so a Checker is good for a single run.
class Checker {
 public:
  Checker(GameObject& root, const LevelCheckRules& rules) : _root(root), _rules(rules) {}

  // The three Find steps come first and in this order: FindLevelEnd compares against the player's
  // start, FindRoad leaves out the player's colliders, and the checks read what all three stored.
  // A missing Level component is reported but does not stop the rest, so the author sees
  // everything at once.
  std::vector<LevelProblem> Run() {
    if (!_root.GetComponent<TolvekGame::InGame::Level>()) {
      Problem(_root, "", "the root has no Level component: the game cannot start this level");
    }
    FindPlayer();
    FindLevelEnd();
    FindRoad();
    CheckRoad();
    CheckTriggers();
    CheckDoors();
    CheckZones();
    CheckPickupsAndBreakables();
    CheckStacks();
    CheckObstacleModules();
    CheckPlacement();
    return std::move(_problems);
  }

 private:
  template <typename T>
  std::vector<T*> All() const {
    // Inactive objects are included, so parts that the level starts switched off are checked as
    // well.
    std::vector<T*> found;
    _root.GetComponentsInChildren(found, /*includeInactive=*/true);
    return found;
  }

  void Problem(const GameObject& object, std::string field, std::string message) {
    _problems.push_back({PathOf(object, _root), std::move(field), std::move(message)});
  }

  // The player: its start, how far it swerves, its colliders and speed.
  void FindPlayer() {
    // Fills in the start depth, swerve bound, body size and speed that later checks measure
    // against. With several players the first is used and each further one is a problem; with none
    // `_player` stays null.
    std::vector<TolvekGame::Player::PlayerManager*> players =
        All<TolvekGame::Player::PlayerManager>();
    if (players.empty()) {
      Problem(_root, "", "no player: place templates/player/Player.json as a child of the level");
      return;
    }
    for (size_t i = 1; i < players.size(); ++i) {
      Problem(players[i]->GetGameObject(), "", "a second player: a level has one");
    }
    GameObject& player = players[0]->GetGameObject();
    _player = &player;
    _startZ = player.GetTransform().Position().z;
    // The body is looked for on the player's root only; one on a child does not count.
    auto* body = player.GetComponent<engine::RigidBody>();
    if (!body || !body->isKinematic) {
      Problem(
          player, "RigidBody.isKinematic",
          "the player's root needs a kinematic rigid body: detectors look for the body's object");
    }
    std::vector<TolvekCore::InputSystem::HorizontalSwerveInputController*> swerves;
    player.GetComponentsInChildren(swerves, true);
    // The widest bound of all swerve controllers counts, inactive ones included.
    for (auto* swerve : swerves) _xBound = std::max(_xBound, swerve->xBound);
    std::vector<Collider*> colliders;
    player.GetComponentsInChildren(colliders, true);
    for (Collider* c : colliders) {
      // Triggers do not belong to the body's size. Of the solid colliders the widest sets the half
      // width, but the shallowest sets the depth: CheckTriggers then works with the smallest help
      // the body can give.
      if (c->isTrigger) continue;
      const Aabb b = c->Bounds();
      _playerHalfWidth = std::max(_playerHalfWidth, 0.5f * (b.max.x - b.min.x));
      // A depth of 0 marks that no collider has been measured yet, so the first one is taken as it
      // is instead of losing to the initial 0.
      _playerDepth =
          _playerDepth == 0.0f ? b.max.z - b.min.z : std::min(_playerDepth, b.max.z - b.min.z);
      _playerBottom = std::min(_playerBottom, b.min.y);
      _playerTop = std::max(_playerTop, b.max.y);
    }
    if (colliders.empty()) {
      Problem(player, "", "the player has no collider: it enters no trigger");
    }
    // The locomotion's own speed holds when it overrides the unit's; otherwise the unit settings'
    // speed replaces it, if there are settings. A player without UnitLocomotion keeps the default
    // of `_runnerSpeed`.
    if (auto* locomotion = player.GetComponent<TolvekGame::Units::UnitLocomotion>()) {
      _runnerSpeed = locomotion->unitSpeed;
      if (!locomotion->overrideUnitSpeed) {
        auto* unit = player.GetComponent<TolvekGame::Units::UnitManager>();
        if (unit && unit->unitSettings) _runnerSpeed = unit->unitSettings->unitMoveSpeed;
      }
    }
  }

  void FindLevelEnd() {
    // The first bonus area found gives the end of the road, `_endZ`. With none, `_levelEnd` stays
    // null, so the road walk and the test for things beyond the end are left out.
    std::vector<TolvekGame::LevelEnd::LevelEndManager*> ends =
        All<TolvekGame::LevelEnd::LevelEndManager>();
    if (ends.empty()) {
      Problem(_root, "",
              "no bonus area: end the road with a LevelEndController (templates/levelend/...)");
      return;
    }
    for (size_t i = 1; i < ends.size(); ++i) {
      Problem(ends[i]->GetGameObject(), "", "a second bonus area: a level has one, at its end");
    }
    _levelEnd = &ends[0]->GetGameObject();
    _endZ = _levelEnd->GetTransform().Position().z;
    if (!ends[0]->levelEndTypeDefault) {
      Problem(*_levelEnd, "LevelEndController.levelEndTypeDefault",
              "no level-end template: the bonus area is never built");
    }
    if (_player && _endZ <= _startZ) {
      Problem(*_levelEnd, "transform.position", "the bonus area lies behind the runner's start");
    }
  }

  // One road collider's extent in world space, from its axis-aligned bounds. `top` is the surface
  // height that landings are compared with; `gap` marks a piece that takes road away instead of
  // giving it.
  struct Segment {
    float minZ, maxZ, minX, maxX, top;
    bool gap;
  };

  void FindRoad() {
    for (Collider* c : All<Collider>()) {
      // Road is told by its layer and by being solid. A gap is a solid collider on the same layer
      // whose object also carries an EmptyRoad.
      if (c->isTrigger || c->layer.number != engine::PhysicsLayers::NameToLayer("Road")) continue;
      if (_player && c->GetGameObject().GetTransform().IsChildOf(_player->GetTransform())) continue;
      const Aabb b = c->Bounds();
      const bool gap = c->GetGameObject().GetComponent<TolvekGame::InGame::EmptyRoad>() != nullptr;
      _road.push_back({b.min.z, b.max.z, b.min.x, b.max.x, b.max.y, gap});
    }
  }

  // Road the runner can stand on at depth z within its swerve range: road that no gap covers.
  bool SafeRoadAt(float z) const {
    // Keeps the open stretches of x as intervals: road pieces, cut to the swerve range, go in,
    // then every gap at this depth is cut out. With a bound of 4, road from -5 to 5 opens -4 to 4;
    // a gap from -5 to 1 leaves 1 to 4, and a second from 0 to 5 leaves nothing.
    std::vector<std::pair<float, float>> open;
    for (const Segment& s : _road) {
      if (!s.gap && s.minZ <= z && z <= s.maxZ) {
        // A road piece wholly outside the swerve range gives a reversed interval, such as 5 to 4.
        // It stays reversed through the cuts and is passed over by the final test.
        open.emplace_back(std::max(s.minX, -_xBound), std::min(s.maxX, _xBound));
      }
    }
    for (const Segment& g : _road) {
      if (!g.gap || z < g.minZ || z > g.maxZ) continue;
      std::vector<std::pair<float, float>> left;
      for (const auto& [a, b] : open) {
        // A gap in the middle of a stretch leaves a piece on either side; one that covers the
        // stretch leaves none.
        if (g.minX > a) left.emplace_back(a, std::min(b, g.minX));
        if (g.maxX < b) left.emplace_back(std::max(a, g.maxX), b);
      }
      open.swap(left);
    }
    return std::any_of(open.begin(), open.end(), [](const auto& r) { return r.second >= r.first; });
  }
  // Gaps count as road here, which lets CheckRoad tell a hole with no road at all from a gap laid
  // across the road.
  bool AnyRoadAt(float z) const {
    return std::any_of(_road.begin(), _road.end(),
                       [z](const Segment& s) { return s.minZ <= z && z <= s.maxZ; });
  }

  // Where ramps carry the runner through the air: from the ramp to its landing.
  std::vector<std::pair<float, float>> Flights() const {
    // Each entry runs from the zone's z to its landing's z. Zones without a landing are passed
    // over here and reported by CheckZones. A landing behind its zone gives a reversed pair that
    // matches no depth, so it excuses no missing road.
    std::vector<std::pair<float, float>> flights;
    for (auto* ramp : All<Track::RampInteractable>()) {
      if (!ramp->targetTransform) continue;
      flights.emplace_back(ramp->GetTransform().Position().z,
                           ramp->targetTransform->GetTransform().Position().z);
    }
    for (auto* drop : All<Track::DropInteractable>()) {
      if (!drop->targetTransform) continue;
      flights.emplace_back(drop->GetTransform().Position().z,
                           drop->targetTransform->GetTransform().Position().z);
    }
    return flights;
  }

  void CheckRoad() {
    // Start and end of the walk come from the player and the bonus area, so both are needed.
    if (!_player || !_levelEnd) return;
    const std::vector<std::pair<float, float>> flights = Flights();
    auto inFlight = [&flights](float z) {
      return std::any_of(flights.begin(), flights.end(),
                         [z](const auto& f) { return f.first <= z && z <= f.second; });
    };
    // Walks the runner's way in small steps; each stretch without road (or with only a gap
    // across the whole width) is one problem.
    constexpr float kStep = 0.25f;
    std::optional<float> missingFrom, blockedFrom;
    // Ends an open stretch and reports it; with none open it does nothing, so the loop can call it
    // at every good step.
    auto close = [&](std::optional<float>& from, float z, const char* what) {
      if (!from) return;
      Problem(_root, "",
              std::string(what) + " from z " + Number(*from) + " to " + Number(z) +
                  ": every run falls there (no ramp carries the runner over it)");
      from.reset();
    };
    // Road up to z 20 that resumes at 23, walked from 0, is first missing at 20.25 and found again
    // at 23, which gives one problem "from z 20.25 to 23". The ends are therefore accurate to one
    // step.
    for (float z = _startZ; z <= _endZ; z += kStep) {
      const bool flying = inFlight(z);
      const bool any = AnyRoadAt(z);
      if (!any && !flying) {
        if (!missingFrom) missingFrom = z;
      } else {
        close(missingFrom, z, "no road");
      }
      // Tested only where there is some road, so one depth is never reported both as missing and
      // as blocked.
      if (any && !flying && !SafeRoadAt(z)) {
        if (!blockedFrom) blockedFrom = z;
      } else {
        close(blockedFrom, z, "a gap across the whole road");
      }
    }
    // A stretch that lasts to the end of the walk has no good step after it, so it is closed here.
    close(missingFrom, _endZ, "no road");
    close(blockedFrom, _endZ, "a gap across the whole road");

    for (auto* gap : All<TolvekGame::InGame::EmptyRoad>()) {
      GameObject& object = gap->GetGameObject();
      if (!gap->myCollider) {
        Problem(object, "EmptyRoad.myCollider", "no collider: the gap is never disabled behind");
      }
      if (!gap->playerDetector) {
        Problem(object, "EmptyRoad.playerDetector", "no fail trigger: a fall never ends the level");
        // The remaining tests all read the detector's collider, so a gap without one ends here
        // with this problem alone.
        continue;
      }
      auto* trigger = gap->playerDetector->GetGameObject().GetComponent<Collider>();
      if (!trigger || !trigger->isTrigger) {
        Problem(gap->playerDetector->GetGameObject(), "",
                "the gap's fail detector has no trigger collider");
        continue;
      }
      // The gap's own collider gives the road surface; without one the surface is taken to be at
      // height 0.
      const float surface = gap->myCollider ? gap->myCollider->Bounds().max.y : 0.0f;
      // With the surface at 0, a trigger whose top is at -1.5 starts 1.5 below and passes; one at
      // -0.5 is too near. The tolerance of 0.001 lets a trigger placed exactly on a limit pass
      // despite float rounding.
      const float below = surface - trigger->Bounds().max.y;
      if (below < kGapTriggerNearest - 1e-3f || below > kGapTriggerFurthest + 1e-3f) {
        Problem(gap->playerDetector->GetGameObject(), "transform.position",
                "the fail trigger starts " + Number(below) +
                    " below the road surface; it must start 1 to 2 below (nearer, it fires "
                    "before the fall starts and the runner freezes at the edge)");
      }
    }
  }

  float RunnerTopSpeed() const {
    // The fastest the runner is reckoned to go: base speed plus the strongest single boost, or an
    // override zone's speed if that is higher. Base 10 with boosts of 5 and 8 and an override of
    // 16 gives max(18, 16) = 18.
    float top = _runnerSpeed;
    float boost = 0.0f;
    for (auto* zone : All<Track::SpeedZoneInteractable>()) boost = std::max(boost, zone->power);
    top += boost;
    for (auto* zone : All<Track::SpeedOverrideZoneInteractable>()) {
      top = std::max(top, zone->speedValue);
    }
    return top;
  }

  // Every trigger that a runner or a bullet must be seen entering is deep enough for one step.
  void CheckTriggers() {
    // Triggers notice what overlaps them at a physics step, so a body that moves further in one
    // step than the two depths together can be in front at one step and behind at the next.
    const float runnerTop = RunnerTopSpeed();
    const float runnerStep = runnerTop * _rules.physicsStep;
    // A bullet's speed is reckoned on top of the runner's, so a faster zone in the level also
    // raises what the bullet triggers need.
    const float bulletTop = runnerTop + _rules.bulletTopSpeed;
    const float bulletStep = bulletTop * _rules.physicsStep;
    for (Collider* c : All<Collider>()) {
      if (!c->isTrigger) continue;
      GameObject& object = c->GetGameObject();
      // The player's own triggers travel with it, so they are not something it could run through.
      if (_player && object.GetTransform().IsChildOf(_player->GetTransform())) continue;
      const float depth = DepthOf(*c);
      const std::string field =
          dynamic_cast<engine::BoxCollider*>(c) ? "BoxCollider.size" : "SphereCollider.radius";
      // Only a detector on the collider's own object counts. At 18 units/s and a step of 0.02 s
      // the runner moves 0.36; a trigger 0.1 deep and a body 0.2 deep make 0.3, so it is reported
      // as needing 0.16.
      if (object.GetComponent<TolvekGame::Player::PlayerDetector>() &&
          depth + _playerDepth < runnerStep) {
        Problem(object, field,
                Number(depth) + " deep along the road: a runner at " + Number(runnerTop) +
                    " units/s moves " + Number(runnerStep) +
                    " a physics step and can pass through it (it needs " +
                    Number(runnerStep - _playerDepth) + ")");
      }
      const bool takesBullets = object.GetComponent<TolvekGame::InGame::BulletDetector>() ||
                                object.GetComponent<TolvekGame::InGame::TapeBulletDetector>();
      if (!takesBullets) continue;
      // A swept bullet is tested along its whole path, so the trigger's depth does not matter and
      // only a step beyond the sweep limit is a problem. Any other bullet must meet the trigger by
      // overlap, as the runner does.
      if (_rules.bulletIsSwept ? bulletStep > _rules.maxSweep
                               : depth + _rules.bulletDepth < bulletStep) {
        Problem(object, field,
                Number(depth) + " deep along the road: the fastest bullet (" + Number(bulletTop) +
                    " units/s) moves " + Number(bulletStep) +
                    " a physics step and can pass through it");
      }
    }
  }

  void CheckDoors() {
    // Single doors are checked first, so the halves of a pair are examined as doors of their own
    // before the pair's layout is.
    for (auto* door : All<Doors::UpgradeDoor>()) CheckDoor(*door);
    for (auto* door : All<Doors::StarUpgradeDoor>()) {
      GameObject& object = door->GetGameObject();
      CheckKind(object, "StarUpgradeDoor.upgradeType", door->upgradeType);
      CheckDetectors(object, "StarUpgradeDoor", *door);
      if (!door->starValueCatalogue || !door->doorStarGroupCatalogue) {
        Problem(object, "StarUpgradeDoor.starValueCatalogue",
                "no star values or star groups: the door lights no star");
      }
    }
    for (auto* pair : All<Doors::DualUpgradeDoor>()) {
      GameObject& object = pair->GetGameObject();
      // When both doors are missing the problem names the left one. The pair's remaining tests
      // need two different doors, hence the early continues.
      Doors::UpgradeDoor* left = pair->upgradeDoorLeft.Get();
      Doors::UpgradeDoor* right = pair->upgradeDoorRight.Get();
      if (!left || !right) {
        Problem(object,
                left ? "DualUpgradeDoor.upgradeDoorRight" : "DualUpgradeDoor.upgradeDoorLeft",
                "a pair needs both doors");
        continue;
      }
      if (left == right) {
        Problem(object, "DualUpgradeDoor.upgradeDoorRight", "both sides name the same door");
        continue;
      }
      const engine::Vector3 l = left->GetTransform().Position();
      const engine::Vector3 r = right->GetTransform().Position();
      // Doors at z 40 and 40.8 are 0.8 apart and reported; up to 0.5 counts as side by side.
      if (std::fabs(l.z - r.z) > kPairDepthTolerance) {
        Problem(object, "DualUpgradeDoor.upgradeDoorRight",
                "the doors stand " + Number(std::fabs(l.z - r.z)) +
                    " apart along the road: the runner passes both, one after the other");
      }
      // Equal x is reported too, since the doors would then stand on the same spot across the
      // road.
      if (l.x >= r.x) {
        Problem(object, "DualUpgradeDoor.upgradeDoorLeft",
                "the left door is not left of the right");
      }
    }
  }

  // A template because the two door types are only required to share these member names. `type` is
  // the component name that starts the reported field, as in "UpgradeDoor.playerDetector".
  template <typename Interactable>
  void CheckDetectors(GameObject& object, const std::string& type, const Interactable& door) {
    if (!door.playerDetector) {
      Problem(object, type + ".playerDetector", "no player detector: passing it does nothing");
    }
    if (!door.bulletDetector) {
      Problem(object, type + ".bulletDetector", "no bullet detector: shots do not change it");
    }
  }

  // Shared by both door types. The bounce test needs the player's reach: a bound of 2.5 and a half
  // width of 0.4 reach 2.9, short of a wall at 4, so bounces would have no effect. Without a
  // player that test is skipped.
  void CheckKind(GameObject& object, const std::string& field, UpgradeType kind) {
    if (kind == UpgradeType::BulletDamage || kind == UpgradeType::Spread) {
      Problem(object, field,
              std::string(engine::EnumToName(kind)) +
                  " changes nothing (tape shots do not use it): use FireRate, BulletRange, "
                  "BulletSpeed, Bounce or GunCount");
    }
    if (kind == UpgradeType::Bounce && _player && _xBound + _playerHalfWidth < _rules.wallX) {
      Problem(object, field,
              "bullets never reach the side walls at x " + Number(_rules.wallX) +
                  " with the runner's swerve bound " + Number(_xBound) +
                  ": a bounce door does nothing (raise the player's xBound to about 4)");
    }
  }

  void CheckDoor(Doors::UpgradeDoor& door) {
    using Increase = Doors::UpgradeDoor::DoorIncreaseType;
    GameObject& object = door.GetGameObject();
    CheckKind(object, "UpgradeDoor.upgradeType", door.upgradeType);
    CheckDetectors(object, "UpgradeDoor", door);
    if (door.doorValueMultiplier == 0.0f) {
      Problem(object, "UpgradeDoor.doorValueMultiplier", "0: shots never change the number");
    }
    if (door.doorPowerMultiplier == 0.0f) {
      Problem(object, "UpgradeDoor.doorPowerMultiplier", "0: passing the door applies nothing");
    }
    // The limit must lie on the side the number moves towards. A positive door starting at 5 with
    // a limit of 3 is reported; for every other increase type a limit above the start is the
    // mistake. Equal values pass.
    if (door.isLimited) {
      const bool positive = door.doorIncreaseType == Increase::Positive;
      if (positive ? door.maxDoorValue < door.doorStartValue
                   : door.maxDoorValue > door.doorStartValue) {
        Problem(object, "UpgradeDoor.maxDoorValue",
                "the limit " + std::to_string(door.maxDoorValue) + " is " +
                    (positive ? "below" : "above") + " the start value " +
                    std::to_string(door.doorStartValue) + ": the first hit jumps to it");
      }
    }
    // The runner is counted with one gun to begin with, and the door adds its number times the
    // power multiplier: a limit of 20 at 0.1 gives 1 + 2 = 3 guns. Without a limit there is no
    // highest number to work with, so that is a problem in itself.
    if (door.upgradeType == UpgradeType::GunCount) {
      if (!door.isLimited) {
        Problem(object, "UpgradeDoor.isLimited",
                "a gun door's number grows with every hit: limit it (maxDoorValue) so the guns "
                "stay within the " +
                    std::to_string(_rules.maxGuns) + " gun points");
      } else if (1.0f + door.maxDoorValue * door.doorPowerMultiplier >
                 static_cast<float>(_rules.maxGuns)) {
        Problem(object, "UpgradeDoor.maxDoorValue",
                "up to " + Number(1.0f + door.maxDoorValue * door.doorPowerMultiplier) +
                    " guns: the costume has gun points for " + std::to_string(_rules.maxGuns));
      }
    }
    // These settings are read only when the door starts behind an obstacle; on other doors they
    // may hold anything.
    if (door.haveObstacle) {
      Doors::DoorObstacleAdapter* adapter = door.obstacleAdapter.Get();
      if (door.obstacleHitCount < 1.0f) {
        Problem(object, "UpgradeDoor.obstacleHitCount",
                Number(door.obstacleHitCount) + ": an obstacle takes at least one hit to open");
      }
      if (!adapter || adapter->obstaclePieceList.empty()) {
        Problem(object, "UpgradeDoor.obstacleAdapter",
                "the door starts behind an obstacle without pieces: it never opens");
      }
    }
  }

  void CheckZones() {
    for (auto* zone : All<Track::SpeedZoneInteractable>()) {
      // One problem per zone: when both values are wrong, the power is named.
      if (zone->power <= 0.0f || zone->duration <= 0.0f) {
        Problem(
            zone->GetGameObject(),
            zone->power <= 0.0f ? "SpeedZoneInteractable.power" : "SpeedZoneInteractable.duration",
            "a speed zone needs a positive power and duration");
      }
    }
    for (auto* zone : All<Track::SpeedOverrideZoneInteractable>()) {
      if (zone->speedValue <= 0.0f) {
        Problem(zone->GetGameObject(), "SpeedOverrideZoneInteractable.speedValue",
                Number(zone->speedValue) + ": the runner stops in the zone");
      }
    }
    // Shared by ramps and drops; `lower` only changes the wording. It stops at the first problem,
    // since each later test needs the earlier one to hold: a landing must exist, lie ahead, and
    // have road under it.
    auto checkLanding = [this](GameObject& zone, const char* field, GameObject* target,
                               bool lower) {
      if (!target) {
        Problem(zone, field, "no landing: the runner is thrown nowhere");
        return;
      }
      const engine::Vector3 land = target->GetTransform().Position();
      if (land.z <= zone.GetTransform().Position().z) {
        Problem(zone, field, "the landing is not ahead of the zone");
        return;
      }
      // The landing must be within a road piece in x and z and less than 0.25 from its top. Height
      // matters because roads can run at different levels: a landing at y 0 is not held up by road
      // at -3. A gap's own collider does not count as road here.
      const bool road = std::any_of(_road.begin(), _road.end(), [&](const Segment& s) {
        return !s.gap && s.minZ <= land.z && land.z <= s.maxZ && s.minX <= land.x &&
               land.x <= s.maxX && std::fabs(s.top - land.y) < 0.25f;
      });
      if (!road) {
        Problem(zone, field,
                std::string("no road under the landing at z ") + Number(land.z) +
                    (lower ? " (a drop lands on a lower road)" : ""));
      }
    };
    for (auto* ramp : All<Track::RampInteractable>()) {
      checkLanding(ramp->GetGameObject(), "RampInteractable.targetTransform",
                   ramp->targetTransform.Get(), false);
    }
    for (auto* drop : All<Track::DropInteractable>()) {
      checkLanding(drop->GetGameObject(), "DropInteractable.targetTransform",
                   drop->targetTransform.Get(), true);
    }
  }

  void CheckPickupsAndBreakables() {
    for (auto* pickup : All<Track::BaseCollectable>()) {
      // The prefix is written before the number, which brings its own minus sign: a count of -5
      // after "+" would read "+-5".
      if (pickup->count < 0.0f && !pickup->prefix.empty() && pickup->prefix.back() == '+') {
        Problem(pickup->GetGameObject(), "DefaultCollectable.prefix",
                "a negative count after the prefix \"+\" reads \"+" + Number(pickup->count) +
                    "\": give negative pickups no prefix");
      }
    }
    for (auto* tower : All<TolvekGame::InGame::BrustBreakableTower>()) {
      GameObject& object = tower->GetGameObject();
      if (tower->totalHealth <= 0) {
        Problem(object, "BrustBreakableTower.totalHealth", "a tower needs health to break");
      }
      const size_t segments = tower->brustTriangleList.size();
      const size_t lines = tower->lineBreakableList.size();
      // The lines are shared out equally: 12 lines over 4 segments give 3 each, while 10 over 4 do
      // not divide. Testing for zero segments first keeps the remainder from dividing by zero.
      if (segments == 0 || lines % segments != 0) {
        Problem(object, "BrustBreakableTower.lineBreakableList",
                std::to_string(lines) + " lines do not split into " + std::to_string(segments) +
                    " segments evenly");
      }
    }
    for (auto* group : All<TolvekGame::InGame::BrustPartController>()) {
      // One problem per group, naming the health when both values are wrong.
      if (group->health <= 0 || group->damage <= 0) {
        Problem(group->GetGameObject(),
                group->health <= 0 ? "BrustPartController.health" : "BrustPartController.damage",
                "a sphere group needs health and a damage per contact above 0");
      }
    }
  }

  // Stacks fill from their own detector and reach the gun through a collector door ahead of them,
  // which sees the stacks the conveyor brings through a trigger on a kinematic body.
  void CheckStacks() {
    // Kept for the second half, where each stack is matched with the doors that lie after it.
    std::vector<TolvekGame::InGame::TapeStackCollectorDoor*> collectors =
        All<TolvekGame::InGame::TapeStackCollectorDoor>();
    for (TolvekGame::InGame::TapeStackCollectorDoor* door : collectors) {
      GameObject& object = door->GetGameObject();
      auto* body = object.GetComponent<engine::RigidBody>();
      if (!body || !body->isKinematic) {
        Problem(object, "RigidBody.isKinematic",
                "the collector door needs a kinematic rigid body to see the parked stacks");
      }
      std::vector<Collider*> colliders;
      object.GetComponentsInChildren(colliders, true);
      // The stack trigger is any trigger in the door's tree whose own object has no
      // PlayerDetector; the trigger that senses the runner must not be mistaken for it.
      if (std::none_of(colliders.begin(), colliders.end(), [&](Collider* c) {
            return c->isTrigger &&
                   c->GetGameObject().GetComponent<TolvekGame::Player::PlayerDetector>() == nullptr;
          })) {
        Problem(object, "", "the collector door has no stack trigger: stacks never park");
      }
      if (door->stackRootList.empty()) {
        Problem(object, "TapeStackCollectorDoor.stackRootList", "no slots: stacks never park");
      }
      if (!door->playerDetector) {
        Problem(object, "TapeStackCollectorDoor.playerDetector",
                "no player detector: parked stacks never reach the gun");
      }
    }
    // One conveyor anywhere in the level is enough for this test; its position is not compared
    // with the stacks.
    const bool conveyor = !All<TolvekGame::InGame::ConveyorController>().empty();
    for (TolvekGame::InGame::TapeStackBase* stack : All<TolvekGame::InGame::TapeStackBase>()) {
      GameObject& object = stack->GetGameObject();
      if (stack->maxTapeLevel < stack->startTapeLevel || stack->maxTapeLevel <= 0) {
        Problem(object, "TapeStackBase.maxTapeLevel",
                std::to_string(stack->maxTapeLevel) + " is not above the start level " +
                    std::to_string(stack->startTapeLevel));
      }
      TolvekGame::InGame::BulletDetector* detector = stack->bulletDetector.Get();
      // The detector must be in the stack's own tree: a reference to another stack's detector
      // would be set, yet belong to the wrong stack.
      if (!detector || !detector->GetTransform().IsChildOf(object.GetTransform()) ||
          !detector->triggerStack) {
        Problem(object, "TapeStackBase.bulletDetector",
                "a stack needs its own bullet detector, set to hand rolls to the stack "
                "(triggerStack)");
      }
      const float z = object.GetTransform().Position().z;
      // The door must lie strictly further along the road than the stack. The conveyor is asked
      // about only when there is such a door, so a stack gets at most one of these two problems.
      if (std::none_of(collectors.begin(), collectors.end(),
                       [z](auto* door) { return door->GetTransform().Position().z > z; })) {
        Problem(object, "", "no collector door after the stack: its tape never reaches the gun");
      } else if (!conveyor) {
        Problem(object, "", "no conveyor in the level: a collected stack never reaches the door");
      }
    }
  }

  // An obstacle hides its detectors' objects when it dies: on its own object they would hide the
  // obstacle itself at the first kill.
  void CheckObstacleModules() {
    for (auto* obstacle : All<ObstacleSystem::ObstacleBase>()) {
      GameObject& object = obstacle->GetGameObject();
      // Each detector is compared by the identity of its object, so one on a child passes; an
      // unset detector is not a problem here.
      if (obstacle->bulletDetector && &obstacle->bulletDetector->GetGameObject() == &object) {
        Problem(object, "ObstacleBase.bulletDetector",
                "the detector is on the obstacle's own object: a kill hides the whole obstacle");
      }
      if (obstacle->playerDetector && &obstacle->playerDetector->GetGameObject() == &object) {
        Problem(object, "ObstacleBase.playerDetector",
                "the detector is on the obstacle's own object: a kill hides the whole obstacle");
      }
    }
  }

  // What the runner must touch lies within its reach: across the road within the swerve bound,
  // along it between its start and the bonus area.
  void CheckPlacement() {
    // Without a player there is neither a start nor a swerve range to compare with.
    if (!_player) return;
    // The runner's centre goes as far as the bound and its body half a width further: 2.5 and 0.4
    // reach x 2.9.
    const float reach = _xBound + _playerHalfWidth;
    auto check = [&](GameObject& object, const Collider* trigger) {
      // An object without a trigger is judged by its position, as a box without size.
      const Aabb b = trigger
                         ? trigger->Bounds()
                         : Aabb{object.GetTransform().Position(), object.GetTransform().Position()};
      // A partial overlap is enough: with a reach of 2.9 a trigger from 2.5 to 4 can still be
      // touched, one from 3 to 4 cannot.
      if (b.min.x > reach || b.max.x < -reach) {
        Problem(object, "transform.position",
                "out of the runner's reach: x from " + Number(b.min.x) + " to " + Number(b.max.x) +
                    ", the runner swerves within " + Number(reach));
      }
      // Likewise along the road: only a trigger that ends before the start or begins after the
      // bonus area's position is reported.
      if (b.max.z < _startZ) {
        Problem(object, "transform.position", "behind the runner's start");
      } else if (_levelEnd && b.min.z > _endZ) {
        Problem(object, "transform.position",
                "beyond the bonus area at z " + Number(_endZ) + ": never reached");
      }
    };
    for (auto* item : All<Track::BaseInteractable>()) {
      if (dynamic_cast<Track::WallObstaclePiece*>(item)) continue;  // checked with its wall
      const Collider* trigger = nullptr;
      // The player detector is preferred, as the runner itself must get there; the bullet detector
      // stands in for things that are only shot.
      if (item->playerDetector) {
        trigger = item->playerDetector->GetGameObject().GetComponent<Collider>();
      } else if (item->bulletDetector) {
        trigger = item->bulletDetector->GetGameObject().GetComponent<Collider>();
      }
      check(item->GetGameObject(), trigger);
    }
    for (auto* tower : All<TolvekGame::InGame::BrustBreakableTower>()) {
      // A tower is placed by the trigger that takes shots, a sphere group below by the one that
      // the runner touches.
      const Collider* trigger =
          tower->bulletDetector ? tower->bulletDetector->GetGameObject().GetComponent<Collider>()
                                : nullptr;
      check(tower->GetGameObject(), trigger);
    }
    for (auto* group : All<TolvekGame::InGame::BrustPartController>()) {
      const Collider* trigger =
          group->playerDetector ? group->playerDetector->GetGameObject().GetComponent<Collider>()
                                : nullptr;
      check(group->GetGameObject(), trigger);
    }
  }

  GameObject& _root;
  // A reference, not a copy: the caller's rules must stay alive while the Checker runs.
  const LevelCheckRules& _rules;
  std::vector<LevelProblem> _problems;
  // Null until found. Checks test these two pointers before they use the values gathered with
  // them, since 0 is also a valid depth.
  GameObject* _player = nullptr;
  GameObject* _levelEnd = nullptr;
  float _startZ = 0.0f;
  float _endZ = 0.0f;
  float _xBound = 0.0f;
  float _playerHalfWidth = 0.0f;
  float _playerDepth = 0.0f;
  float _playerBottom = 0.0f;
  float _playerTop = 0.0f;
  // Used when the player has no UnitLocomotion, so that the trigger checks still have a speed to
  // work with.
  float _runnerSpeed = 10.0f;
  std::vector<Segment> _road;
};

}  // namespace

// Starts from the defaults of LevelCheckRules and replaces each limit that the game's files give.
// A file that fails to load leaves its limits at their defaults and is reported only through
// `error`, so a caller that ignores it checks against those defaults.
LevelCheckRules GameLevelCheckRules(engine::AssetLibrary& assets, std::string* error) {
  LevelCheckRules rules;
  rules.maxSweep = engine::PhysicsWorld::kMaxSweep;
  auto settings = assets.Load<TolvekGame::InGame::GunSettings>(kGunSettingsPath, error);
  if (settings) rules.bulletTopSpeed = settings->bulletSpeedGunPropertyContainer.realMax;
  // A bullet template that throws also skips the costume, as both are read in one block.
  try {
    // The bullet's collider along the road, and whether it is a (swept) sphere.
    const engine::Json& bullet = assets.LoadTemplateOrThrow(kBulletPath)->Root();
    for (const engine::Json& component : bullet.value("components", engine::Json::array())) {
      const std::string type = component.value("type", "");
      if (type == "SphereCollider") {
        rules.bulletIsSwept = true;
        // The depth along the road is the sphere's diameter: a radius of 0.5, also the value
        // assumed when none is written, gives 1.
        rules.bulletDepth = 2.0f * component.value("radius", 0.5f);
      } else if (type == "BoxCollider") {
        rules.bulletIsSwept = false;
        // The third entry of the size is z, the direction of the road. A box without a size counts
        // as 1 deep.
        rules.bulletDepth = component.value("size", engine::Json::array({1, 1, 1}))[2].get<float>();
      }
    }
    // The most guns the costume has points for.
    const engine::Json& costume = assets.LoadTemplateOrThrow(kCostumePath)->Root();
    // Walks the costume's whole tree, since the gun points may sit on any child. It is a
    // std::function held by name because the lambda has to call itself.
    std::function<void(const engine::Json&)> visit = [&](const engine::Json& object) {
      for (const engine::Json& component : object.value("components", engine::Json::array())) {
        for (const engine::Json& container :
             component.value("gunPointsContainerList", engine::Json::array())) {
          // Keeps the largest set: containers for 1, 2 and 5 guns give 5. A container without a
          // GunCount counts as 1.
          rules.maxGuns = std::max(rules.maxGuns, container.value("GunCount", 1));
        }
      }
      for (const engine::Json& child : object.value("children", engine::Json::array())) {
        visit(child);
      }
    };
    // Reset only after the costume has loaded. The visit takes maxima, so a larger default would
    // otherwise win over what the costume really has.
    rules.maxGuns = 1;
    visit(costume);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  }
  return rules;
}

// A file that cannot be read, parsed or built gives a single problem with an empty object path and
// field, because there is no tree to point into. An empty result means that no check found
// anything.
std::vector<LevelProblem> CheckLevelFile(const std::string& path, engine::AssetLibrary& assets,
                                         const LevelCheckRules& rules) {
  std::error_code code;
  // The overloads with an error code do not throw, so a path that cannot be examined ends up as a
  // problem like any other.
  if (!std::filesystem::is_regular_file(path, code)) {
    return {{"", "", std::filesystem::exists(path, code) ? "not a level file" : "no such file"}};
  }
  std::string text;
  if (engine::AtomicFile::Read(path, text) != engine::AtomicFile::ReadResult::Ok) {
    return {{"", "", "cannot be read"}};
  }
  std::shared_ptr<const engine::Template> level;
  try {
    level = assets.ParseTemplate(path, text);
  } catch (const std::exception& e) {
    return {{"", "", e.what()}};
  }
  // Every call has a world of its own, so levels checked one after another share no objects. It is
  // declared before the scope because the scope must end first.
  engine::World world;
  std::vector<LevelProblem> problems;
  // The tree is built and read inside one construction scope, so nothing of it ever wakes: the
  // check sees what was authored, before any component acts on it.
  engine::World::ConstructionScope scope(world);
  std::string error;
  GameObject* root = engine::Instantiate(*level, world, nullptr, &error);
  if (!root) return {{"", "", error}};
  problems = Checker(*root, rules).Run();
  // The tree is dropped while the scope is still open; left in place, it would be woken when the
  // scope ends. The problems hold copies of names and texts, so they outlast it.
  scope.Discard(*root);
  return problems;
}

// Joins the parts with ": " and leaves out empty ones, for example "a.json: Road/Gap:
// EmptyRoad.myCollider: no collider", or just the file and the message when the file could not be
// read.
std::string FormatLevelProblem(const std::string& file, const LevelProblem& problem) {
  std::string line = file;
  if (!problem.objectPath.empty()) line += ": " + problem.objectPath;
  if (!problem.field.empty()) line += ": " + problem.field;
  return line + ": " + problem.message;
}

}  // namespace app
