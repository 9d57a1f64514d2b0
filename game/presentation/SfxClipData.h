#pragma once
// One playable effect: a clip, how it is played, and the vibration that goes with it.
#include "engine/audio/AudioClipField.h"
#include "engine/core/EnumNames.h"
#include "engine/haptics/HapticPreset.h"

namespace TolvekCore::Audio {

struct SfxClipData {
  enum class SfxType {
    InGameSfx = 0,           // the effects source, a one-shot at pitch 1
    InGameSfxWithPitch = 1,  // the pitch-step source, a one-shot at the current step pitch
    HapticOnly = 2,          // no sound, only the vibration
    UI = 3,                  // the UI source, a one-shot
    Soundtrack = 4,          // the music source: replaces the track and plays it
    Continuous = 5,          // the continuous source: a looping clip
  };

  engine::AudioClipRef sfxClip;  // may be empty: the vibration still plays
  SfxType sfxType = SfxType::InGameSfx;
  engine::HapticPreset hapticType = engine::HapticPreset::None;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("sfxClip", sfxClip);
    v("sfxType", sfxType);
    v("hapticType", hapticType);
  }
};

}  // namespace TolvekCore::Audio

template <>
struct engine::EnumNames<TolvekCore::Audio::SfxClipData::SfxType> {
  using T = TolvekCore::Audio::SfxClipData::SfxType;
  static constexpr EnumName<T> values[] = {
      {T::InGameSfx, "InGameSfx"},   {T::InGameSfxWithPitch, "InGameSfxWithPitch"},
      {T::HapticOnly, "HapticOnly"}, {T::UI, "UI"},
      {T::Soundtrack, "Soundtrack"}, {T::Continuous, "Continuous"},
  };
};
