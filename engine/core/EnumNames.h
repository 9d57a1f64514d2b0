#pragma once
// Authored enums are stored by name. An enum becomes a field kind by specialising EnumNames:
//
//   template <> struct engine::EnumNames<UpgradeType> {
//     static constexpr EnumName<UpgradeType> values[] = {{UpgradeType::FireRate, "FireRate"}, ...};
//   };
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
struct EnumName {
  E value;
  std::string_view name;
};

template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::values;
};

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumName<E>& entry : EnumNames<E>::values) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

// The declared name, or empty for a value the table does not list.
template <NamedEnum E>
std::string_view EnumToName(E value) {
  for (const EnumName<E>& entry : EnumNames<E>::values) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace engine
