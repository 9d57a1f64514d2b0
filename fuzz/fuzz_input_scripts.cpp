// Feeds arbitrary bytes to the input-script reader; whatever it accepts must write back to text
// that reads again to the same events.
#include <cstdlib>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<engine::InputScript> script = engine::InputScript::Parse(text, nullptr);
  if (!script) return 0;
  const std::string written = script->ToText();
  std::optional<engine::InputScript> again = engine::InputScript::Parse(written, nullptr);
  if (!again || again->ToText() != written) std::abort();
  return 0;
}
