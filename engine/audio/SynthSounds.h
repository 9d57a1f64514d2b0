#pragma once
// The game's sounds, made in code so the project ships no sound files: short effects for each
// kind of moment, and a music loop whose end joins its start.
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class SynthSound : uint8_t {
  Click,  // a UI button
  Shoot,  // a gun fires
  Hit,    // a bullet hits
  CriticalHit,
  ObstacleHit,  // the runner or a bullet meets an obstacle
  Upgrade,      // a door or shop upgrade
  Coin,
  Jump,
  Fall,
  Explosion,
  LevelUp,
  Win,
  Fail,
  Shake,
  PowerShoot,  // a powered bullet leaves the gun
  Bump,        // the runner is pushed back
  StarLit,     // a star of a star door lights
  Evolve,      // the weapon's rolls evolve
  Count,
};

std::string_view SynthSoundName(SynthSound sound);
AudioClipRef MakeSound(SynthSound sound);
// Four bars at 120 beats a minute (8 s): bass, an arpeggio and hats.
AudioClipRef MakeMusicLoop();

}  // namespace engine
