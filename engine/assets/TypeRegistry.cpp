/*
 * Keeps one process-wide table for component types and another for data-asset types, searchable by
 * registered name or by C++ type. The public functions pick the table for their kind of entry and
 * forward to it. Entries are added but not removed, so a pointer from a lookup stays usable as
 * long as the table exists.
 */
#include "engine/assets/TypeRegistry.h"

#include <unordered_map>

namespace engine {

namespace {

// Function-local so that registrations from static initialisers never run before the table
// exists.
template <typename Entry>
struct Table {
  std::unordered_map<std::string, std::unique_ptr<Entry>> byName;
  std::unordered_map<std::type_index, const Entry*> byType;

  static Table& Get() {
    static Table table;
    return table;
  }
  const Entry* Find(std::string_view name) const {
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second.get();
  }
  const Entry* Find(const std::type_info& type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
  }
  bool Add(Entry entry) {
    // Both keys are checked before either map changes, so a refused entry leaves no half
    // registration.
    if (byName.count(entry.name) || byType.count(entry.type)) return false;
    auto owned = std::make_unique<Entry>(std::move(entry));
    // byType only borrows the pointer, so it is taken before ownership moves into byName. The
    // entry is on the heap and keeps its address when a map rehashes.
    byType.emplace(owned->type, owned.get());
    byName.emplace(owned->name, std::move(owned));
    return true;
  }
};

}  // namespace

const ComponentType* ComponentTypes::Find(std::string_view name) {
  return Table<ComponentType>::Get().Find(name);
}
const ComponentType* ComponentTypes::Find(const std::type_info& type) {
  return Table<ComponentType>::Get().Find(type);
}
bool ComponentTypes::Add(ComponentType type) {
  return Table<ComponentType>::Get().Add(std::move(type));
}

const DataAssetType* DataAssetTypes::Find(std::string_view name) {
  return Table<DataAssetType>::Get().Find(name);
}
const DataAssetType* DataAssetTypes::Find(const std::type_info& type) {
  return Table<DataAssetType>::Get().Find(type);
}
bool DataAssetTypes::Add(DataAssetType type) {
  return Table<DataAssetType>::Get().Add(std::move(type));
}

}  // namespace engine
