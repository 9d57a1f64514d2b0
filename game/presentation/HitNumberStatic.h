#pragma once
// The floating hit words and numbers. Every hit shows a comic word in a rotating colour; once
// twenty normal hits have passed since the last critical hit or soft shake, the next hit is a
// critical hit instead (its own number, the critical sound and a strong camera shake). The
// counters live for the whole run of the app.
//
// Critical hits and shakes are created and published only through PublishCriticalHit and
// PublishShake: creating one plays its sound, resets the critical counter and (for a critical
// hit) spawns its number, before the message reaches its subscribers.
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/util/FloatingNumber.h"

namespace Game::Systems::HitNumberSystem {

class HitNumberStatic {
 public:
  static constexpr int kHitsBeforeCritical = 20;

  static inline int HitCount = 0;     // normal hits so far
  static inline int CritCounter = 0;  // normal hits since the last critical hit or soft shake
  static inline const std::array<const char*, 5> HitTextsList = {"HIT", "POW", "OUCH", "ZBAM",
                                                                 "PAT"};
  static inline const std::array<engine::Color, 11> HitColorList = {{
      {1.0f, 0.03f, 0.1f, 1.0f},
      {1.0f, 0.03f, 0.54f, 1.0f},
      {1.0f, 0.03f, 0.98f, 1.0f},
      {0.75f, 0.03f, 1.0f, 1.0f},
      {0.54f, 0.03f, 1.0f, 1.0f},
      {0.31f, 0.03f, 1.0f, 1.0f},
      {0.03f, 0.05f, 1.0f, 1.0f},
      {0.03f, 1.0f, 0.35f, 1.0f},
      {0.74f, 1.0f, 0.03f, 1.0f},
      {1.0f, 0.85f, 0.03f, 1.0f},
      {1.0f, 0.54f, 0.03f, 1.0f},
  }};

  using FloatingNumber = TolvekCore::Essential::FloatingNumber;

  // A hit word, or a critical hit once twenty normal hits have passed (the critical number).
  static FloatingNumber* SpawnHitText(engine::Vector3 spawnPos);
  static FloatingNumber* SpawnObstacleNumber(engine::Vector3 spawnPos, const std::string& value);
  static FloatingNumber* SpawnNumber(engine::Vector3 spawnPos, float value);
  static FloatingNumber* SpawnMoney(engine::Vector3 spawnPos, float value);
  static FloatingNumber* DecreaseExp(engine::Vector3 spawnPos, float value);
  // Spawns nothing.
  static FloatingNumber* SpawnDamageNumber(engine::Vector3 /*spawnPos*/, float /*value*/) {
    return nullptr;
  }

  static const char* GetHitText() { return HitTextsList[static_cast<size_t>(HitCount % 5)]; }
  static engine::Color GetHitColor() { return HitColorList[static_cast<size_t>(HitCount % 11)]; }
  static engine::Color GetNumberColor() { return GetHitColor(); }

  // Creates a CriticalHitREvent with its effects and publishes it; returns the critical number.
  static FloatingNumber* PublishCriticalHit(engine::Vector3 spawnPos);
  // Creates a ShakeREvent with its effects and publishes it.
  static void PublishShake();
};

}  // namespace Game::Systems::HitNumberSystem
