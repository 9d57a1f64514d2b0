#pragma once
// The registry of types that C++ lacks: a type registers itself, with the interfaces and bases it
// can be used as, so that the instance registry can list and create the implementations of an
// interface. Register at namespace scope of the type's source file:
//   const bool registered = ReflectionHelper::Register<ClickSound, ISound>();
#include <deque>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/core/TypeName.h"

namespace TolvekCore::Helpers {

struct TypeRecord {
  using Cast = void* (*)(void*);

  std::type_index type;
  std::string_view fullName;
  bool isInterface;
  std::shared_ptr<void> (*create)();  // null for an interface
  // The types this one is assignable to (itself first), each with the pointer conversion from an
  // object made by `create`.
  std::vector<std::pair<std::type_index, Cast>> assignableTo;

  bool IsAssignableTo(std::type_index other) const;
  void* CastTo(void* created, std::type_index to) const;
};

class ReflectionHelper {
 public:
  template <typename T, typename... Bases>
  static bool Register();

  // Every registered type assignable to `type` that is not an interface, in registration order.
  static std::vector<const TypeRecord*> GetImplementationTypesOf(std::type_index type);
  template <typename T>
  static std::vector<const TypeRecord*> GetImplementationTypesOf() {
    return GetImplementationTypesOf(typeid(T));
  }

 private:
  static std::deque<TypeRecord>& Records();
};

template <typename T, typename... Bases>
bool ReflectionHelper::Register() {
  static_assert((std::is_base_of_v<Bases, T> && ...), "a type registers only as its bases");
  TypeRecord record{typeid(T), TypeFullName<T>(), std::is_abstract_v<T>, nullptr, {}};
  if constexpr (!std::is_abstract_v<T>) {
    record.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  record.assignableTo.emplace_back(typeid(T), [](void* p) { return p; });
  (record.assignableTo.emplace_back(
       typeid(Bases), [](void* p) -> void* { return static_cast<Bases*>(static_cast<T*>(p)); }),
   ...);
  Records().push_back(std::move(record));
  return true;
}

}  // namespace TolvekCore::Helpers
