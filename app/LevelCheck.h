#pragma once
// The level check behind `swerveshot levels check`: reads a level file the way the game builds it
// (every reference, template and data asset resolved, nothing awoken) and holds the built tree to
// the rules the game's code relies on without checking them while it plays:
//   - a Level root, one player inside it, a bonus area (a level-end controller) after everything;
//   - a road under the runner from its start to the bonus area (ramps may fly over a stretch), and
//     no gap across the whole width that no ramp clears;
//   - every trigger deep enough along the road that the fastest bullet and the runner at its top
//     speed cannot step over it in one physics step;
//   - nothing the runner must touch out of its reach across the road or behind its start;
//   - stacks with their own detector and a collector door (on a kinematic body) ahead, and
//     obstacle detectors on child objects;
//   - the authored values the track's rules need (door kinds that change something, limits that
//     bound a door's number, obstacles that can be shot open, gun doors within the gun points,
//     bounce doors on a road where bullets reach the walls, negative pickups without a "+",
//     gaps whose fail trigger sits below the surface, towers whose lines split into segments).
// Each problem names the object (its path from the level's root) and the field.
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"

namespace app {

struct LevelProblem {
  std::string objectPath;  // from the level's root; the root's own name for the root
  std::string field;       // "Component.field", or empty when the problem is the object's
  std::string message;
};

// What a level is checked against: the weapon the player carries and the physics step.
struct LevelCheckRules {
  float physicsStep = 0.02f;
  float bulletTopSpeed = 30.0f;  // the bullet speed's real maximum, added to the runner's speed
  float bulletDepth = 0.5f;      // along the road
  bool bulletIsSwept = true;     // a sphere: tested along its path (up to the physics' limit)
  float maxSweep = 5.0f;
  float wallX = 4.0f;  // where bullets bounce off the road's side walls
  int maxGuns = 6;     // the gun points the costume has
};

// The rules of the game's own weapon, read from its assets; the defaults above where they cannot
// be read (with a message in `error`).
LevelCheckRules GameLevelCheckRules(engine::AssetLibrary& assets, std::string* error);

// Checks the level file at `path` (read as given, not through the library's folder; templates and
// assets it names come from `assets`). Empty when the level is sound.
std::vector<LevelProblem> CheckLevelFile(const std::string& path, engine::AssetLibrary& assets,
                                         const LevelCheckRules& rules);

// "FILE: OBJECT: FIELD: message", leaving out what the problem does not have.
std::string FormatLevelProblem(const std::string& file, const LevelProblem& problem);

}  // namespace app
