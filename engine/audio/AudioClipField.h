#pragma once
// An authored audio clip is a string: the name of a sound made in code ("Hit", "Shoot", ...; see
// SynthSounds.h), "Music" for the music loop, or the path of a WAV file under the assets folder
// ("sounds/door.wav"); null is no clip. Each clip is made or read once per process and shared by
// every field that names it, so a clip's name is the same text wherever it plays.
#include <string>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// The clip of that name, or null with `error` saying why. WAV paths need `assets`, whose folder
// they are read from.
AudioClipRef LoadAudioClip(const std::string& name, const AssetLibrary* assets, std::string* error);

template <>
struct FieldKind<AudioClipRef> {
  static void Read(const Json& json, AudioClipRef& value, FieldContext& context);
  static Json Write(const AudioClipRef& value, FieldContext& context);
};

}  // namespace engine
