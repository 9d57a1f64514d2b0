/*
 * Prints a failed assertion's message, condition and source position to standard error, then
 * aborts the program.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void AssertionFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s\n  (%s failed at %s:%d)\n", message, condition, file, line);
  // Flushed explicitly because abort need not flush open streams.
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
