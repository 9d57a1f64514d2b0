#pragma once
// What a run of the simulator did in each level it played: the outcome, the seconds from the
// first touch to the end, the money the level earned, the doors the runner passed and, of the
// level's door pairs, in how many it took the better door. A pair's better door is the one whose
// pass pays more as the two doors read at the moment the runner goes through one (a door still
// behind its obstacle pays nothing); a pair passed at neither door counts as lost.
//
// It only watches: it listens to the doors' pass events and reads the level's money, and changes
// nothing in the game, so the same run with or without a report is the same run.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {
class UpgradeDoor;
}

namespace app {

// What passing the door gives as it reads now: the number times the door's power multiplier, or
// nothing while it stands behind its obstacle. Of a pair, the door with the larger payoff is the
// better one (the bot and the report agree on it).
float DoorPayoff(const TolvekGame::InGame::Interactable::DoorSystem::UpgradeDoor& door);

struct LevelResult {
  std::string name;  // the level object's name
  std::string list;  // "levelList" or "randomLevelList"
  int index = 0;
  std::string outcome = "none";  // "win", "fail", or "none" when the run stopped first
  double seconds = 0.0;
  double money = 0.0;
  int doorsPassed = 0;
  int pairs = 0;
  int betterDoors = 0;
};

class LevelReport {
 public:
  LevelReport() = default;
  LevelReport(const LevelReport&) = delete;
  LevelReport& operator=(const LevelReport&) = delete;

  // A new level object is in play (the previous one, if it never ended, ends as "none").
  void LevelLoaded(engine::GameObject& level, std::string list, int index, double time);
  void FirstTouch(double time);
  // The current level's result: its outcome, and its money as the win or fail screen shows it.
  void LevelEnded(std::string_view outcome, double time, double money);
  // The run stopped: a level still in play ends as "none".
  void RunStopped(double time, double money);

  const std::vector<LevelResult>& Levels() const { return _levels; }
  // {"levels": [...], "wins", "fails", "pairs", "betterDoors"}.
  nlohmann::ordered_json ToJson() const;
  // "Level3 (levelList 2): win in 31.4 s, money 120, 3 doors, better door in 2 of 2 pairs".
  static std::string Line(const LevelResult& level);

 private:
  using Door = TolvekGame::InGame::Interactable::DoorSystem::UpgradeDoor;
  struct Pair {
    engine::Handle<Door> left;
    engine::Handle<Door> right;
    bool decided = false;
  };

  void Close(std::string_view outcome, double time, double money);
  void DoorPassed(Door& door);

  std::vector<LevelResult> _levels;
  // The doors of the level in play, alive while it is.
  std::vector<Pair> _pairs;
  bool _inPlay = false;
  double _startTime = 0.0;
  bool _touched = false;
};

}  // namespace app
