/*
 * Keeps files, integers and strings in memory for the life of the object. Each kind has its own
 * map, so one name can exist in all three. A single mutex guards them, and reads return copies, so
 * no caller holds a reference into a map after the lock is released.
 */
#include "engine/publisher/KitStorage.h"

namespace engine::publisher {

namespace {
// Takes no lock itself; the caller must hold it. Searching by string_view needs a map with
// transparent lookup.
template <typename Map>
auto Lookup(const Map& map, std::string_view key) -> std::optional<typename Map::mapped_type> {
  auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  return it->second;
}
}  // namespace

std::optional<std::string> MemoryKitStorage::ReadFile(std::string_view name) const {
  std::lock_guard lock(_mutex);
  return Lookup(_files, name);
}

bool MemoryKitStorage::HasFile(std::string_view name) const {
  std::lock_guard lock(_mutex);
  return _files.find(name) != _files.end();
}

// Replaces any earlier contents under the name.
bool MemoryKitStorage::WriteFile(std::string_view name, std::string_view contents) {
  std::lock_guard lock(_mutex);
  _files.insert_or_assign(std::string(name), std::string(contents));
  return true;
}

std::optional<int> MemoryKitStorage::GetInt(std::string_view key) const {
  std::lock_guard lock(_mutex);
  return Lookup(_ints, key);
}

void MemoryKitStorage::SetInt(std::string_view key, int value) {
  std::lock_guard lock(_mutex);
  _ints.insert_or_assign(std::string(key), value);
}

std::optional<std::string> MemoryKitStorage::GetString(std::string_view key) const {
  std::lock_guard lock(_mutex);
  return Lookup(_strings, key);
}

void MemoryKitStorage::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(_mutex);
  _strings.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace engine::publisher
