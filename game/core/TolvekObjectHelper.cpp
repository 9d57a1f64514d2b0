/*
 * Owns the process-wide table, from type to instance id to pointer, and the two events that
 * announce its changes.
 */
#include "game/core/TolvekObjectHelper.h"

namespace TolvekCore::Helpers {

engine::Event<std::type_index, int>& TolvekObjectHelper::OnAddObject() {
  static engine::Event<std::type_index, int> event;
  return event;
}

engine::Event<std::type_index, int>& TolvekObjectHelper::OnRemoveObject() {
  static engine::Event<std::type_index, int> event;
  return event;
}

std::unordered_map<std::type_index, TolvekObjectHelper::Entries>&
TolvekObjectHelper::ObjTypeIdDict() {
  static std::unordered_map<std::type_index, Entries> dict;
  return dict;
}

// Looks up without inserting, so a type never added gives null, while one whose objects were all
// removed gives an empty table.
const TolvekObjectHelper::Entries* TolvekObjectHelper::EntriesOf(std::type_index type) {
  auto& dict = ObjTypeIdDict();
  auto it = dict.find(type);
  return it == dict.end() ? nullptr : &it->second;
}

void TolvekObjectHelper::ClearAll() {
  ObjTypeIdDict().clear();
}

}  // namespace TolvekCore::Helpers
