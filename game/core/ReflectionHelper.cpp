/*
 * Finds the registered types that can stand in for a given one by scanning the records.
 */
#include "game/core/ReflectionHelper.h"

namespace TolvekCore::Helpers {

bool TypeRecord::IsAssignableTo(std::type_index other) const {
  for (const auto& [candidate, cast] : assignableTo) {
    if (candidate == other) return true;
  }
  return false;
}

// `created` must come from this record's own `create`, since each cast starts from that concrete
// type; an unlisted type gives null.
void* TypeRecord::CastTo(void* created, std::type_index to) const {
  for (const auto& [candidate, cast] : assignableTo) {
    if (candidate == to) return cast(created);
  }
  return nullptr;
}

std::deque<TypeRecord>& ReflectionHelper::Records() {
  // Function-local, so it exists for the first namespace-scope Register call; a deque keeps
  // handed-out record pointers valid as it grows.
  static std::deque<TypeRecord> records;
  return records;
}

std::vector<const TypeRecord*> ReflectionHelper::GetImplementationTypesOf(std::type_index type) {
  std::vector<const TypeRecord*> found;
  for (const TypeRecord& record : Records()) {
    if (!record.isInterface && record.IsAssignableTo(type)) found.push_back(&record);
  }
  return found;
}

}  // namespace TolvekCore::Helpers
