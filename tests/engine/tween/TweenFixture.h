#pragma once
// A world with a tween system and a clock that accepts long frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { world.GetClock().SetMaximumDeltaTime(1000.0f); }

  void Frame(float seconds) { world.RunFrame(seconds); }
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }
  // A callback that records `name` when it runs.
  TweenCallback Record(const char* name) {
    return [this, name] { log.emplace_back(name); };
  }

  World world;
  TweenSystem& tweens = TweenSystem::GetOrAdd(world);
  std::vector<std::string> log;
};

}  // namespace engine
