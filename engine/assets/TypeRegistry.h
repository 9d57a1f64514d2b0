#pragma once
// Component and data-asset types by name. C++ has no reflection, so each type registers itself
// once, usually from its own source file:
//
//   namespace { const bool registered = engine::RegisterComponent<UpgradeDoor>("UpgradeDoor"); }
//
// Registration from a source file only happens if the linker keeps that file: code in a static
// library must be linked whole (an object library), or register from a function it calls.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/assets/Fields.h"

namespace engine {

class DataAsset;

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  Component* (*add)(GameObject& object) = nullptr;
  void (*read)(Component& component, FieldReader& reader) = nullptr;
  void (*write)(Component& component, FieldWriter& writer) = nullptr;
  void (*copy)(Component& to, const Component& from, const CopyMap& map) = nullptr;
};

struct DataAssetType {
  std::string name;
  std::type_index type = typeid(void);
  std::shared_ptr<DataAsset> (*create)() = nullptr;
  void (*read)(DataAsset& asset, FieldReader& reader) = nullptr;
  void (*write)(DataAsset& asset, FieldWriter& writer) = nullptr;
  void (*copy)(DataAsset& to, const DataAsset& from) = nullptr;
};

// Lookups return null for a name or type nobody registered.
class ComponentTypes {
 public:
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(const std::type_info& type);
  // False (and the first registration stays) when the name or type is taken.
  static bool Add(ComponentType type);
};

class DataAssetTypes {
 public:
  static const DataAssetType* Find(std::string_view name);
  static const DataAssetType* Find(const std::type_info& type);
  static bool Add(DataAssetType type);
};

namespace detail {
template <typename T, typename Visitor>
void VisitFields(T& object, Visitor& visitor) {
  if constexpr (HasFields<T>) object.Fields(visitor);
}
}  // namespace detail

template <typename T>
bool RegisterComponent(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "RegisterComponent needs a Component type");
  ComponentType type;
  type.name = std::move(name);
  type.type = typeid(T);
  type.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
  type.read = [](Component& c, FieldReader& r) { detail::VisitFields(static_cast<T&>(c), r); };
  type.write = [](Component& c, FieldWriter& w) { detail::VisitFields(static_cast<T&>(c), w); };
  type.copy = [](Component& to, const Component& from, const CopyMap& map) {
    if constexpr (HasFields<T>) CopyFields(static_cast<T&>(to), static_cast<const T&>(from), map);
  };
  return ComponentTypes::Add(std::move(type));
}

template <typename T>
bool RegisterDataAsset(std::string name) {
  static_assert(std::is_base_of_v<DataAsset, T>, "RegisterDataAsset needs a DataAsset type");
  DataAssetType type;
  type.name = std::move(name);
  type.type = typeid(T);
  type.create = []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); };
  type.read = [](DataAsset& a, FieldReader& r) { detail::VisitFields(static_cast<T&>(a), r); };
  type.write = [](DataAsset& a, FieldWriter& w) { detail::VisitFields(static_cast<T&>(a), w); };
  type.copy = [](DataAsset& to, const DataAsset& from) {
    if constexpr (HasFields<T>) CopyFields(static_cast<T&>(to), static_cast<const T&>(from), {});
  };
  return DataAssetTypes::Add(std::move(type));
}

}  // namespace engine
