#pragma once
// Compile-time type tests behind the instance registry's dispatch.
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace TypeExtensions {

// Scene objects, components and other engine-owned objects.
template <typename T>
constexpr bool IsEngineObject() {
  return std::is_base_of_v<engine::Object, T>;
}

template <typename T>
constexpr bool IsComponent() {
  return std::is_base_of_v<engine::Component, T>;
}

// A class the registry can create itself: concrete and default-constructible. Interfaces
// (abstract classes) are not plain objects.
template <typename T>
constexpr bool IsPlainObject() {
  return std::is_class_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>;
}

// `Type` is assignable from `T`: T is Type or derives from it.
template <typename T, typename Type>
constexpr bool CheckIfImplements() {
  return std::is_base_of_v<Type, T>;
}

}  // namespace TypeExtensions
