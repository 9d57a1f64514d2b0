// A course of doors played by the simulator with one tap and no steering: a fire-rate door passed
// at +2, a stamina door that gives nothing, then a fire-rate door behind a one-hit obstacle that
// the runner's shots knock down before it passes at +3. The shot rhythm shows what each pass did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/acceptance/SimRun.h"
#include "tests/game/support/TempFolder.h"

namespace {

using acceptance::SimRun;
using nlohmann::json;

TEST(DoorCourse, EachPassedDoorSpeedsTheRhythmByItsNumberAndTheStaminaDoorByNothing) {
  game_testing::TempFolder folder;
  const SimRun run =
      acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File(""),
                         "--tap --frames 900 --level-file " + std::string(SWERVESHOT_TESTS_DIR) +
                             "/game/track/levels/DoorCourse.json");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::vector<double> shots;
  for (const json& line : run.Of("message")) {
    if (line["class"] == "TapeWeaponShootREvent") shots.push_back(line["time"].get<double>());
  }
  ASSERT_GE(shots.size(), 20u);
  // Fire rate 1 shot a second, 0.2 more a level: level 0 until the door at z 20 (2 s), level 2
  // until the blocked door at z 70 (7 s), level 5 after it.
  auto expected = [](double time) { return time < 2.0 ? 1.0 : time < 7.0 ? 1.0 / 1.4 : 0.5; };
  for (size_t i = 1; i < shots.size(); ++i) {
    SCOPED_TRACE("shot at " + std::to_string(shots[i]));
    EXPECT_NEAR(shots[i] - shots[i - 1], expected(shots[i - 1]), 0.02);
  }
  // Straight through every door: nothing on the course pushes the runner back.
  EXPECT_NEAR(run.summary["player"]["distance"].get<double>(), 150.0, 0.5);
}

}  // namespace
