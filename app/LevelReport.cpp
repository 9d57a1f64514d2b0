/*
 * Keeps one result per loaded level and turns them into JSON or a line of text. Loading a level
 * opens a result, the first touch restarts its clock, door events add to it, and an ending, a stop
 * or the next load closes it. The in-play flag guards these steps: while it is set, the last
 * result is the open one, and events outside that time are ignored.
 */
#include "app/LevelReport.h"

#include <cmath>
#include <cstdio>

#include "game/track/UpgradeDoor.h"

namespace app {

using TolvekGame::InGame::Interactable::DoorSystem::DualUpgradeDoor;
using TolvekGame::InGame::Interactable::DoorSystem::UpgradeDoor;

// What the door is worth at the moment of the call: multiplier 2 and value 15 give 30, while a
// door still behind its obstacle counts as 0.
float DoorPayoff(const UpgradeDoor& door) {
  return door.HaveObstacle()
             ? 0.0f
             : door.doorPowerMultiplier * static_cast<float>(door.CurrentDoorValue());
}

void LevelReport::LevelLoaded(engine::GameObject& level, std::string list, int index, double time) {
  // Has to come before the new result is added and the pairs are refilled, because closing writes
  // to the last result and clears the pairs.
  if (_inPlay) Close("none", time, 0.0);
  LevelResult result;
  result.name = level.Name();
  result.list = std::move(list);
  result.index = index;
  std::vector<DualUpgradeDoor*> pairs;
  level.GetComponentsInChildren(pairs, true);
  _pairs.clear();
  for (DualUpgradeDoor* pair : pairs) {
    // A pair lacking either side offers no choice, so it is left out of the total as well.
    if (pair->upgradeDoorLeft && pair->upgradeDoorRight) {
      _pairs.push_back({pair->upgradeDoorLeft, pair->upgradeDoorRight});
    }
  }
  result.pairs = static_cast<int>(_pairs.size());
  std::vector<UpgradeDoor*> doors;
  level.GetComponentsInChildren(doors, true);
  for (UpgradeDoor* door : doors) {
    // The door is held through a handle, so a call after it is gone does nothing. The report
    // itself is captured by plain pointer and must outlive these subscriptions.
    door->OnPlayerEnter.Add([this, handle = engine::Handle<UpgradeDoor>(door)] {
      if (UpgradeDoor* passed = handle.Get()) DoorPassed(*passed);
    });
  }
  _levels.push_back(std::move(result));
  _inPlay = true;
  _touched = false;
  _startTime = time;
}

void LevelReport::FirstTouch(double time) {
  // Later touches leave the clock alone.
  if (!_inPlay || _touched) return;
  _touched = true;
  _startTime = time;
}

void LevelReport::DoorPassed(UpgradeDoor& door) {
  if (!_inPlay) return;
  LevelResult& level = _levels.back();
  ++level.doorsPassed;
  for (Pair& pair : _pairs) {
    // A pair is judged once, by the first of its doors passed. Going through the second still
    // raises doorsPassed but cannot score again.
    if (pair.decided || (pair.left.Get() != &door && pair.right.Get() != &door)) continue;
    pair.decided = true;
    UpgradeDoor* other = pair.left.Get() == &door ? pair.right.Get() : pair.left.Get();
    // Ties count as the better choice, as does a partner that no longer exists: 30 against 30
    // scores, 0 against 5 does not.
    if (!other || DoorPayoff(door) >= DoorPayoff(*other)) ++level.betterDoors;
  }
}

void LevelReport::LevelEnded(std::string_view outcome, double time, double money) {
  // The first ending stands, since closing clears the flag and a later end or stop finds nothing
  // open.
  if (_inPlay) Close(outcome, time, money);
}

void LevelReport::RunStopped(double time, double money) {
  if (_inPlay) Close("none", time, money);
}

void LevelReport::Close(std::string_view outcome, double time, double money) {
  LevelResult& level = _levels.back();
  level.outcome = outcome;
  // Loaded at 10, touched at 12.5 and ended at 40 gives 27.5 seconds; without a touch it would be
  // 30.
  level.seconds = time - _startTime;
  level.money = money;
  _pairs.clear();
  _inPlay = false;
}

nlohmann::ordered_json LevelReport::ToJson() const {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  int wins = 0, fails = 0, pairs = 0, better = 0;
  for (const LevelResult& l : _levels) {
    // Seconds are rounded to milliseconds, so 12.34567 is written as 12.346.
    levels.push_back({{"name", l.name},
                      {"list", l.list},
                      {"index", l.index},
                      {"outcome", l.outcome},
                      {"seconds", std::round(l.seconds * 1000.0) / 1000.0},
                      {"money", l.money},
                      {"doorsPassed", l.doorsPassed},
                      {"pairs", l.pairs},
                      {"betterDoors", l.betterDoors}});
    // Each comparison adds 0 or 1; an outcome such as "none" counts as neither a win nor a fail.
    wins += l.outcome == "win";
    fails += l.outcome == "fail";
    pairs += l.pairs;
    better += l.betterDoors;
  }
  return {{"levels", std::move(levels)},
          {"wins", wins},
          {"fails", fails},
          {"pairs", pairs},
          {"betterDoors", better}};
}

std::string LevelReport::Line(const LevelResult& l) {
  char text[256];
  // Text beyond 255 characters, from a very long level name for instance, is cut off rather than
  // overrunning the buffer.
  std::snprintf(text, sizeof text,
                "%s (%s %d): %s in %.1f s, money %.0f, %d doors, better door in %d of %d pairs",
                l.name.c_str(), l.list.c_str(), l.index, l.outcome.c_str(), l.seconds, l.money,
                l.doorsPassed, l.betterDoors, l.pairs);
  return text;
}

}  // namespace app
