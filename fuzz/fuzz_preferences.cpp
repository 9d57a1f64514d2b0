// Feeds arbitrary bytes to the preference store's reader; whatever it accepts must write back to
// text that reads again to the same text.
#include <cstdlib>

#include "engine/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::PreferenceStore store("");  // no file: nothing is read or written
  if (!store.LoadText(text)) return 0;
  const std::string written = store.ToText();
  engine::PreferenceStore again("");
  if (!again.LoadText(written) || again.ToText() != written) std::abort();
  return 0;
}
