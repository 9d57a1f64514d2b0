#pragma once
// The audio components a template can author, registered under their type names: AudioSource.

namespace engine {

// Safe to call any number of times; the first call registers.
void RegisterAudioTypes();

}  // namespace engine
