#pragma once
// Misuse of an API by code (a call that the caller's own code could have avoided: no world
// exists, a null reference dereferenced) stops the program with one sentence, "who: what is
// wrong", in debug and sanitizer builds; optimised builds leave the check out. Outside input
// (files, remote values, the network, command lines) never reaches an assertion: it gets a clear
// message and a safe fallback where it is read.
//
//   ENGINE_ASSERT(g_current, "World::Current: no world exists; create an engine::World first");

namespace engine::detail {

[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file,
                                  int line);

}  // namespace engine::detail

#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) static_cast<void>(0)
#else
#define ENGINE_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0)     \
               : ::engine::detail::AssertionFailed(#condition, message, __FILE__, __LINE__))
#endif
