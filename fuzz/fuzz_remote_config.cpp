// Feeds arbitrary bytes to the remote-configuration reader and asks for keys of every type: a
// value is either absent (the default) or of the asked type, never a crash.
#include <cmath>
#include <cstdlib>

#include "engine/publisher/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  bool valid = false;
  engine::publisher::RemoteConfig config = engine::publisher::RemoteConfig::Parse(text, &valid);
  if (!valid && config.Count() != 0) std::abort();
  for (std::string_view key : {"a", "b", "v0_level_loop", "", "\xff"}) {
    config.GetString(key, "default");
    if (!std::isfinite(config.GetFloat(key, 0.5f))) std::abort();
    config.GetInt(key, 7);
    config.GetLong(key, 7);
    config.GetBool(key, true);
  }
  return 0;
}
