/*
 * Copies the script's events for the requested frame into the caller's list.
 */
#include "engine/platform/NullPlatform.h"

namespace engine {

void NullPlatform::CollectInput(int64_t frame, std::vector<InputEvent>& events) {
  if (!_script) return;
  for (const InputEvent& e : _script->EventsAt(frame)) events.push_back(e);
}

}  // namespace engine
