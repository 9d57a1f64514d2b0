/*
 * Registers the authorable types of physics, audio, render and UI by calling each module's own
 * function in turn.
 */
#include "engine/authoring/EngineTypes.h"

#include "engine/audio/AuthoredTypes.h"
#include "engine/physics/AuthoredTypes.h"
#include "engine/render/AuthoredTypes.h"
#include "engine/ui/AuthoredTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterPhysicsTypes();
  RegisterAudioTypes();
  RegisterRenderTypes();
  ui::RegisterUITypes();
}

}  // namespace engine
