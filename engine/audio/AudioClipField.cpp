/*
 * Turns an authored string into a shared clip and back. Reading a field hands the string to the
 * loader, which looks in a process-wide cache, then either decodes a WAV file from the assets
 * folder or makes the sound of that name in code. Only successes are cached, so a failed name is
 * tried again on the next request. The cache holds strong references, so its clips stay for the
 * rest of the process.
 */
#include "engine/audio/AudioClipField.h"

#include <map>
#include <mutex>
#include <span>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/SynthSounds.h"
#include "engine/audio/WavDecoder.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

constexpr const char* kMusicName = "Music";

bool IsWavPath(const std::string& name) {
  return name.size() > 4 && (name.ends_with(".wav") || name.ends_with(".WAV"));
}

AudioClipRef MakeNamedSound(const std::string& name) {
  if (name == kMusicName) return MakeMusicLoop();
  for (size_t i = 0; i < static_cast<size_t>(SynthSound::Count); ++i) {
    auto sound = static_cast<SynthSound>(i);
    if (SynthSoundName(sound) == name) return MakeSound(sound);
  }
  return nullptr;
}

AudioClipRef ReadWav(const std::string& path, const AssetLibrary* assets, std::string* error) {
  if (!assets) {
    *error = "a WAV clip needs an assets folder to be read from";
    return nullptr;
  }
  // This is a test on text, so a name such as "a..b.wav" is refused too. front() needs a non-empty
  // path, which IsWavPath has already ensured.
  if (path.find("..") != std::string::npos || path.front() == '/') {
    *error = "a WAV path must stay inside the assets folder";
    return nullptr;
  }
  std::string bytes;
  if (AtomicFile::Read(assets->Folder() + "/" + path, bytes) != AtomicFile::ReadResult::Ok) {
    *error = "cannot open '" + path + "'";
    return nullptr;
  }
  std::string problem;
  AudioClipRef clip = DecodeWav(
      path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), &problem);
  if (!clip) *error = path + ": " + problem;
  return clip;
}

}  // namespace

AudioClipRef LoadAudioClip(const std::string& name, const AssetLibrary* assets,
                           std::string* error) {
  static std::mutex lock;
  static std::map<std::string, AudioClipRef, std::less<>> clips;
  // The folder is part of a WAV key so that the same relative path in two libraries gives two
  // clips. Sounds made in code share one entry under the bare name.
  const std::string key = IsWavPath(name) && assets ? assets->Folder() + "\n" + name : name;
  // Held while the clip is read or made, so two threads asking for one name cannot both build it;
  // other requests wait meanwhile.
  std::lock_guard guard(lock);
  if (auto it = clips.find(key); it != clips.end()) return it->second;
  std::string problem;
  AudioClipRef clip;
  if (IsWavPath(name)) {
    clip = ReadWav(name, assets, &problem);
  } else {
    clip = MakeNamedSound(name);
    if (!clip) problem = "no sound is named '" + name + "'";
  }
  if (!clip) {
    if (error) *error = problem;
    return nullptr;
  }
  clips.emplace(key, clip);
  return clip;
}

void FieldKind<AudioClipRef>::Read(const Json& json, AudioClipRef& value, FieldContext& context) {
  if (json.is_null()) {
    value = nullptr;
    return;
  }
  if (!json.is_string() || json.get_ref<const std::string&>().empty())
    detail::ThrowFieldError("expected a sound name or a WAV path, got " + detail::Describe(json));
  std::string error;
  AudioClipRef clip = LoadAudioClip(json.get<std::string>(), context.assets, &error);
  if (!clip) detail::ThrowFieldError(error);
  value = std::move(clip);
}

Json FieldKind<AudioClipRef>::Write(const AudioClipRef& value, FieldContext&) {
  if (!value) return nullptr;
  return value->Name();
}

}  // namespace engine
