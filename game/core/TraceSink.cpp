/*
 * Holds the one process-wide sink pointer, null until set, without owning it.
 */
#include "game/core/TraceSink.h"

namespace TolvekCore::Diagnostics {

namespace {
TraceSink* g_sink = nullptr;
}

TraceSink* CurrentTraceSink() {
  return g_sink;
}

void SetTraceSink(TraceSink* sink) {
  g_sink = sink;
}

}  // namespace TolvekCore::Diagnostics
