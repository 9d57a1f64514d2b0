// Feeds arbitrary bytes to the analytics outbox as the file an earlier run left: whatever it
// keeps stays within its bounds, and a post added afterwards is saved and read back.
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/publisher/KitStorage.h"
#include "game/analytics/Outbox.h"

using TolvekCore::Analytics::Outbox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    return true;
  }();
  (void)quiet;
  engine::publisher::MemoryKitStorage storage;
  storage.WriteFile(Outbox::kFileName, std::string_view(reinterpret_cast<const char*>(data), size));
  size_t kept = 0;
  {
    Outbox outbox(storage);
    if (outbox.Count() > Outbox::kMaxPosts) std::abort();
    outbox.Add({"/events", "{}"});
    kept = outbox.Count();
  }
  Outbox reread(storage);
  if (reread.Count() != kept) std::abort();
  return 0;
}
