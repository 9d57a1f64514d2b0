/*
 * Registers the audio source component on request; a function-local static makes later calls do
 * nothing.
 */
#include "engine/audio/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
  static const bool registered = [] {
    RegisterComponent<AudioSource>("AudioSource");
    return true;
  }();
  (void)registered;
}

}  // namespace engine
