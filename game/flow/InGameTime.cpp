/*
 * Keeps one shared scale, seeded once; without a world it starts at 1.0.
 */
#include "game/flow/InGameTime.h"

namespace TolvekGame::InGame::InGameTime {

float& PlayerTimeScale() {
  static float scale = engine::World::CurrentOrNull() ? engine::Time::TimeScale() : 1.0f;
  return scale;
}

}  // namespace TolvekGame::InGame::InGameTime
