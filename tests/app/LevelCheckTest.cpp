// The level check: a sound level passes, and each way of breaking one is refused with the
// problem's object and field named.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameBoot.h"
#include "app/LevelCheck.h"
#include "game/wiring/GameTypes.h"
#include "tests/game/support/TempFolder.h"

namespace {

using nlohmann::json;

// A short sound level: a road, a pair of doors, a pickup, the bonus area and the player.
const char* kSoundLevel = R"({ "name": "Sound",
  "components": [ { "type": "Level" } ],
  "children": [
    { "name": "Road", "transform": { "position": [0, -0.1, 30] },
      "components": [ { "type": "BoxCollider", "size": [8, 0.2, 70], "layer": "Road" } ] },
    { "name": "Doors", "transform": { "position": [0, 0, 20] },
      "components": [ { "type": "DualUpgradeDoor", "upgradeDoorLeft": { "ref": "Doors/Left" },
                        "upgradeDoorRight": { "ref": "Doors/Right" } } ],
      "children": [
        { "template": "templates/track/UpgradeDoor.json", "name": "Left",
          "transform": { "position": [-2, 0, 0] },
          "overrides": { "UpgradeDoor.upgradeType": "FireRate", "UpgradeDoor.doorStartValue": 2 } },
        { "template": "templates/track/UpgradeDoor.json", "name": "Right",
          "transform": { "position": [2, 0, 0] },
          "overrides": { "UpgradeDoor.upgradeType": "BulletRange" } } ] },
    { "template": "templates/track/DefaultCollectable.json", "name": "Pickup",
      "transform": { "position": [1, 0, 30] } },
    { "name": "LevelEnd", "transform": { "position": [0, 0, 60] },
      "components": [ { "type": "LevelEndController",
                        "levelEndTypeDefault": "templates/levelend/LevelEnd.json" } ] },
    { "template": "templates/player/Player.json", "name": "Player" } ] })";

// A gap: a stretch of road the runner falls through, its fail trigger below the surface.
json Gap(float z, float x, float width, float triggerY) {
  // The collider is 0.2 high around y -0.1, so its top is at y 0, level with the road. The trigger
  // is 1 high and placed relative to the gap, so its top is at triggerY + 0.4: -1.1 for -1.5, but
  // 0 for -0.4, which is the surface. The refs are paths from the level root, so a gap must be
  // added as a direct child of it.
  return {{"name", "Gap"},
          {"transform", {{"position", {x, -0.1, z}}}},
          {"components",
           {{{"type", "BoxCollider"}, {"size", {width, 0.2, 4}}, {"layer", "Road"}},
            {{"type", "EmptyRoad"},
             {"playerDetector", {{"ref", "Gap/FailTrigger"}}},
             {"myCollider", {{"ref", "Gap"}}}}}},
          {"children",
           {{{"name", "FailTrigger"},
             {"transform", {{"position", {0, triggerY, 0}}}},
             {"components",
              {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {width, 1, 4}}},
               {{"type", "PlayerDetector"}}}}}}}};
}

// Returns a reference into the level, so callers edit it in place. Only direct children are
// searched and the first match wins.
json& Child(json& level, const std::string& name) {
  for (json& child : level["children"]) {
    if (child.value("name", "") == name) return child;
  }
  // ADD_FAILURE records the failure and carries on, so a value must still be returned. The level
  // itself serves, because the reference has to point at something that outlives the call.
  ADD_FAILURE() << "no child " << name;
  return level;
}
// Relies on the left door being the first child of Doors. It is a template instance, so most cases
// change it through its "overrides", whose keys are written as Component.field.
json& LeftDoor(json& level) {
  return Child(level, "Doors")["children"][0];
}

// Gives each test its own temporary folder and asset library, and runs the real check on a level
// written to disk.
class LevelCheck : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite, because component types have to be registered
  // before a level that uses them can be loaded.
  static void SetUpTestSuite() { TolvekGame::RegisterGameTypes(); }

  std::vector<app::LevelProblem> Check(const json& level) {
    const std::string path = folder.File("level.json");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before CheckLevelFile reads it.
    std::ofstream(path, std::ios::binary) << level.dump(1);
    std::string error;
    // An error while making the rules is reported separately, so it is not mistaken for a problem
    // in the level.
    const app::LevelCheckRules rules = app::GameLevelCheckRules(assets, &error);
    EXPECT_EQ(error, "");
    return app::CheckLevelFile(path, assets, rules);
  }

  game_testing::TempFolder folder;
  // The library reads the game's real assets folder, not the temporary one. The templates named in
  // kSoundLevel are therefore the shipped ones, and a change to them can change the results here.
  engine::AssetLibrary assets{app::GameAssetsFolder()};
};

TEST_F(LevelCheck, ASoundLevelPasses) {
  // Every problem is printed as its own failure, so a broken template shows what the check said
  // and not just a count.
  for (const app::LevelProblem& p : Check(json::parse(kSoundLevel))) {
    ADD_FAILURE() << app::FormatLevelProblem("level.json", p);
  }
}

// One way to spoil the sound level. objectPath and field are compared exactly, while `says` only
// has to occur somewhere in the message.
struct BrokenCase {
  const char* name;
  std::function<void(json&)> breakIt;
  const char* objectPath;  // where the one problem must be found
  const char* field;
  const char* says;  // a part of its message
};

// Each case must lead to exactly one problem, so a change that would also trip a second rule has
// to make up for it within breakIt.
TEST_F(LevelCheck, EachBrokenLevelGetsOneMessageNamingTheObjectAndField) {
  const std::vector<BrokenCase> cases = {
      {"a reference to no object",
       [](json& l) { Child(l, "Doors")["components"][0]["upgradeDoorLeft"]["ref"] = "Doors/Gone"; },
       "", "", "Doors/Gone"},
      {"a template that does not exist",
       [](json& l) { Child(l, "Pickup")["template"] = "templates/track/Missing.json"; }, "", "",
       "templates/track/Missing.json"},
      {"a root without a Level", [](json& l) { l["components"] = json::array(); }, "Sound", "",
       "no Level component"},
      {"no bonus area",
       [](json& l) {
         // The object stays and only its controller goes, so the problem is reported on the root,
         // not on LevelEnd.
         json& end = Child(l, "LevelEnd");
         end["components"] = json::array();
       },
       "Sound", "", "no bonus area"},
      {"the road stops before the bonus area",
       [](json& l) {
         // A length of 40 around z 20 covers z 0 to 40, while the bonus area stands at z 60. The
         // sound road, 70 long around z 30, reaches z 65.
         Child(l, "Road")["transform"]["position"] = {0, -0.1, 20};
         Child(l, "Road")["components"][0]["size"] = {8, 0.2, 40};
       },
       "Sound", "", "no road from z 40"},
      {"a gap across the whole road with no ramp",
       [](json& l) { l["children"].push_back(Gap(40, 0, 8, -1.5f)); }, "Sound", "",
       "a gap across the whole road"},
      {"a gap whose fail trigger is at the surface",
       [](json& l) { l["children"].push_back(Gap(40, -2, 4, -0.4f)); }, "Gap/FailTrigger",
       "transform.position", "below the road surface"},
      {"a door kind that changes nothing",
       [](json& l) { LeftDoor(l)["overrides"]["UpgradeDoor.upgradeType"] = "BulletDamage"; },
       "Doors/Left", "UpgradeDoor.upgradeType", "changes nothing"},
      {"a gun door without a limit",
       [](json& l) { LeftDoor(l)["overrides"]["UpgradeDoor.upgradeType"] = "GunCount"; },
       "Doors/Left", "UpgradeDoor.isLimited", "gun door"},
      {"a gun door past the gun points",
       [](json& l) {
         // update merges into the existing overrides, so the door keeps its start value of 2.
         // isLimited is set as well, or the door would fail as a gun door without a limit, as in
         // the case before.
         LeftDoor(l)["overrides"].update({{"UpgradeDoor.upgradeType", "GunCount"},
                                          {"UpgradeDoor.isLimited", true},
                                          {"UpgradeDoor.maxDoorValue", 9}});
       },
       "Doors/Left", "UpgradeDoor.maxDoorValue", "gun points"},
      {"a limit below the start value",
       [](json& l) {
         // The left door starts at 2 in kSoundLevel, so a limit of 1 lies below it.
         LeftDoor(l)["overrides"].update(
             {{"UpgradeDoor.isLimited", true}, {"UpgradeDoor.maxDoorValue", 1}});
       },
       "Doors/Left", "UpgradeDoor.maxDoorValue", "below the start value"},
      {"a bounce door where bullets never reach the walls",
       [](json& l) { LeftDoor(l)["overrides"]["UpgradeDoor.upgradeType"] = "Bounce"; },
       "Doors/Left", "UpgradeDoor.upgradeType", "side walls"},
      {"an obstacle door with nothing to shoot",
       [](json& l) {
         // The last key goes through the door's child Obstacle to reach a component there. The
         // obstacle is switched on with a hit count of 3 but has no pieces left to hit.
         LeftDoor(l)["overrides"].update(
             {{"UpgradeDoor.haveObstacle", true},
              {"UpgradeDoor.obstacleHitCount", 3},
              {"Obstacle/DoorObstacleAdapter.obstaclePieceList", json::array()}});
       },
       "Doors/Left", "UpgradeDoor.obstacleAdapter", "never opens"},
      {"a pair whose doors stand apart",
       [](json& l) {
         // The right door stays at local z 0, so the pair is 3 apart along the road. The problem
         // is expected on the pair's right door field, although the left door is the one moved.
         LeftDoor(l)["transform"]["position"] = {-2, 0, 3};
       },
       "Doors", "DualUpgradeDoor.upgradeDoorRight", "apart along the road"},
      {"a door out of the runner's reach",
       [](json& l) {
         // The road is 8 wide around x 0 and so ends at x 4; x 7 lies well outside it.
         json& pickup = Child(l, "Pickup");
         pickup["transform"]["position"] = {7, 0, 30};
       },
       "Pickup", "transform.position", "out of the runner's reach"},
      {"a pickup beyond the bonus area",
       [](json& l) {
         // The road is lengthened first: 120 around z 30 reaches z 90. The pickup at z 70 then
         // still has road beneath it and is wrong only for lying past the bonus area at z 60.
         Child(l, "Road")["components"][0]["size"] = {8, 0.2, 120};
         Child(l, "Pickup")["transform"]["position"] = {0, 0, 70};
       },
       "Pickup", "transform.position", "beyond the bonus area"},
      {"a negative pickup with a plus",
       [](json& l) {
         // The count is what changes, but the prefix is the field named, because a plus in front
         // of -2 would read "+-2".
         Child(l, "Pickup")["overrides"] = {{"DefaultCollectable.count", -2}};
       },
       "Pickup", "DefaultCollectable.prefix", "+-2"},
      {"a trigger too thin for the runner at its top speed",
       [](json& l) {
         // The speed zone at z 10 comes before the pickup at z 30 and sets a speed of 60, for
         // which a trigger only 0.1 deep is too thin.
         l["children"].push_back(
             json::parse(R"({ "template": "templates/track/SpeedOverrideZone.json",
           "name": "Fast", "transform": { "position": [0, 0, 10] },
           "overrides": { "SpeedOverrideZoneInteractable.speedValue": 60 } })"));
         // The key starts with the child's path, so the problem is expected on
         // Pickup/PlayerTrigger and its field carries no path.
         Child(l, "Pickup")["overrides"] = {{"PlayerTrigger/BoxCollider.size", {1, 1, 0.1}}};
       },
       "Pickup/PlayerTrigger", "BoxCollider.size", "can pass through it"},
      {"a stack with no collector door after it",
       [](json& l) {
         l["children"].push_back(json::parse(R"({ "template": "templates/track/TapeStack.json",
           "name": "Stack", "transform": { "position": [2, 0, 40] } })"));
       },
       "Stack", "", "no collector door"},
      {"a stack whose maximum is below its start",
       [](json& l) {
         l["children"].push_back(json::parse(R"({ "template": "templates/track/TapeStack.json",
           "name": "Stack", "transform": { "position": [2, 0, 40] },
           "overrides": { "TapeStackBase.startTapeLevel": 5, "TapeStackBase.maxTapeLevel": 3 } })"));
         // The collector door at z 50 comes after the stack at z 40. With it and the conveyor in
         // place, the maximum of 3 under a start of 5 is the only thing left to report.
         l["children"].push_back(
             json::parse(R"({ "template": "templates/track/TapeStackCollectorDoor.json",
           "name": "Collector", "transform": { "position": [0, 0, 50] } })"));
         l["children"].push_back(json::parse(R"({ "template": "templates/track/Conveyor.json",
           "name": "Conveyor" })"));
       },
       "Stack", "TapeStackBase.maxTapeLevel", "not above the start level"},
      {"a collector door without a kinematic body",
       [](json& l) {
         // No stack is added, so this also shows that the door's body is checked in a level
         // without stacks.
         l["children"].push_back(
             json::parse(R"({ "template": "templates/track/TapeStackCollectorDoor.json",
           "name": "Collector", "transform": { "position": [0, 0, 50] },
           "overrides": { "RigidBody.isKinematic": false } })"));
       },
       "Collector", "RigidBody.isKinematic", "parked stacks"},
      {"a player whose body is not kinematic",
       [](json& l) {
         Child(l, "Player")["overrides"] = {{"RigidBody.isKinematic", false}};
       },
       "Player", "RigidBody.isKinematic", "kinematic"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Parsed afresh for each case, so one case's damage never reaches the next.
    json level = json::parse(kSoundLevel);
    c.breakIt(level);
    const std::vector<app::LevelProblem> problems = Check(level);
    // ASSERT is needed because problems[0] is read below; it ends the whole test, so later cases
    // do not run. The lambda runs only on failure and lists every problem found, which shows which
    // extra rule a case tripped.
    ASSERT_EQ(problems.size(), 1u) << [&] {
      std::string all;
      for (const auto& p : problems) all += app::FormatLevelProblem("level.json", p) + "\n";
      return all;
    }();
    EXPECT_EQ(problems[0].objectPath, c.objectPath);
    EXPECT_EQ(problems[0].field, c.field);
    EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
  }
}

// A file that cannot be read comes back as a problem like any other, so callers need no separate
// error path for it.
TEST_F(LevelCheck, AMissingOrUnreadableFileIsOneProblem) {
  std::string error;
  const app::LevelCheckRules rules = app::GameLevelCheckRules(assets, &error);
  auto missing = app::CheckLevelFile(folder.File("none.json"), assets, rules);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].message, "no such file");
  // The text ends where the value of "name" should follow, so it is not valid JSON.
  std::ofstream(folder.File("broken.json")) << "{ \"name\": ";
  auto broken = app::CheckLevelFile(folder.File("broken.json"), assets, rules);
  ASSERT_EQ(broken.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests for the prefix. The rest of
  // the message is left open.
  EXPECT_EQ(app::FormatLevelProblem("broken.json", broken[0]).rfind("broken.json: ", 0), 0u);
}

}  // namespace
