#pragma once
// The time scale of the moving gameplay objects, apart from the engine's global one.
#include "engine/scene/Time.h"

namespace TolvekGame::InGame::InGameTime {

// Starts at the engine's time scale when first read.
float& PlayerTimeScale();

inline float GetScaledDeltaTime(float timeDelta) {
  return PlayerTimeScale() * timeDelta;
}

}  // namespace TolvekGame::InGame::InGameTime
