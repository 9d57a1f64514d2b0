#pragma once
// The full, namespace-qualified name of a type, as the compiler spells it ("A::B::C"). Used in
// error texts and traces, where a C++ program has no other name for a type.
#include <string_view>

namespace TolvekCore::Helpers {

template <typename T>
std::string_view TypeFullName() {
  // gcc: "... [with T = A::B; ...]", clang: "... [T = A::B]"
  constexpr std::string_view pretty = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr size_t begin = pretty.find(marker) + marker.size();
  constexpr size_t end = pretty.find_first_of(";]", begin);
  return pretty.substr(begin, end - begin);
}

// The name without its namespaces and enclosing classes.
template <typename T>
std::string_view TypeShortName() {
  std::string_view full = TypeFullName<T>();
  size_t colon = full.rfind("::");
  return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace TolvekCore::Helpers
