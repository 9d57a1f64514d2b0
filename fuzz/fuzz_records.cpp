// Feeds arbitrary bytes to the save-record reader; whatever it accepts must write back to text
// that reads again to the same text.
#include <cstdlib>

#include "engine/assets/SaveRecord.h"
#include "fuzz/FuzzTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::Record record;
  if (!engine::RecordFromText(text, record)) return 0;
  std::string written = engine::RecordToText(record);
  fuzz::Record again;
  if (!engine::RecordFromText(written, again) || engine::RecordToText(again) != written)
    std::abort();
  return 0;
}
