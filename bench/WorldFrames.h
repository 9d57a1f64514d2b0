#pragma once
// A world's frame as a benchmark frame (see BesideFloor.h): the scene that holds the world is
// kept alive by the returned function, and `beforeFrame(scene)` runs ahead of every frame, inside
// the measurement: what a host does between frames, such as handing in the frame's input.
#include <memory>
#include <utility>

#include "BesideFloor.h"
#include "engine/scene/World.h"

namespace bench {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

template <typename Scene, typename BeforeFrame>
Frame WorldFrame(std::shared_ptr<Scene> scene, engine::World& world, BeforeFrame beforeFrame) {
  return [scene = std::move(scene), &world, beforeFrame = std::move(beforeFrame)] {
    beforeFrame(*scene);
    world.RunFrame(kFrameSeconds);
  };
}

template <typename Scene>
Frame WorldFrame(std::shared_ptr<Scene> scene, engine::World& world) {
  return WorldFrame(std::move(scene), world, [](Scene&) {});
}

}  // namespace bench
