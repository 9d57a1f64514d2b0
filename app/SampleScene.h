#pragma once
#include "engine/scene/World.h"

namespace app {

// The engine's sample until the game's own scene exists, authored in assets/scenes/Sample.json:
// a road of boxes, a capsule runner that swerves down it with a blob shadow, tape rings that
// unroll, a number over a door and a line of screen text, lit and fogged, seen through a virtual
// camera that follows the runner; then a UI panel built in code (SamplePanel.h). A heartbeat
// routine reports once a second of simulated time. A scene file that does not load leaves the
// scene empty, with the error logged.
void RegisterSampleScene(engine::World& world);

// Where the sample puts things, for tests that look at its pictures.
namespace sample {
inline constexpr float kRoadWidth = 6.0f;
inline constexpr const char* kTitle = "SWERVESHOT";
// The title is centred, its top this fraction of the screen height down.
inline constexpr float kTitleTop = 0.05f;
inline constexpr float kTitleHeight = 0.06f;  // of the screen height
}  // namespace sample

}  // namespace app
