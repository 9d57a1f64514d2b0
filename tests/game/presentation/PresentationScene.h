/*
 * Gives the presentation tests short access to the audio and haptic singletons and a one-call
 * builder for sound clips.
 */
#pragma once
// The flow scene with the audio and haptic managers booted, and sound-effect data made in code.
#include "engine/audio/SynthSounds.h"
#include "game/core/Singleton.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/HapticManager.h"
#include "game/presentation/SfxData.h"
#include "tests/game/support/FlowScene.h"

namespace game_testing {

// Dereferences the singleton unchecked, so the scene has to be booted before this or
// HapticsManager is called.
inline TolvekCore::Managers::AudioManager& Audio() {
  return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::AudioManager>();
}
inline TolvekCore::Managers::HapticManager& HapticsManager() {
  return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::HapticManager>();
}

// Synthesises the sound in memory, so a test needs no audio file. Without a third argument the
// clip asks for no haptic.
inline TolvekCore::Audio::SfxClipData Clip(
    engine::SynthSound sound, TolvekCore::Audio::SfxClipData::SfxType type,
    engine::HapticPreset haptic = engine::HapticPreset::None) {
  TolvekCore::Audio::SfxClipData data;
  data.sfxClip = engine::MakeSound(sound);
  data.sfxType = type;
  data.hapticType = haptic;
  return data;
}

}  // namespace game_testing
