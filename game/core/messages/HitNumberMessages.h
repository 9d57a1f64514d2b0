/*
 * Reports a critical hit with the point where its particles appear, and signals a camera shake
 * without any strength or length.
 */
#pragma once
// Messages of the hit numbers and the camera shake.
#include "engine/math/Vector3.h"
#include "game/core/ReactiveMessageHelper.h"

namespace Game::Systems::HitNumberSystem {

struct CriticalHitREvent final : ReactiveSystem::ReactiveGameEvent {
  explicit CriticalHitREvent(engine::Vector3 particleSpawnPos)
      : ParticleSpawnPos(particleSpawnPos) {}
  const engine::Vector3 ParticleSpawnPos;
  void WriteFields(nlohmann::ordered_json& out) const {
    // The braces become a JSON array in x, y, z order, so a reader must go by position.
    out["ParticleSpawnPos"] = {ParticleSpawnPos.x, ParticleSpawnPos.y, ParticleSpawnPos.z};
  }
};

struct ShakeREvent final : ReactiveSystem::ReactiveGameEvent {};

}  // namespace Game::Systems::HitNumberSystem
