/*
 * Scans the text once without parsing it, counting open brackets and tracking whether it is inside
 * a string, and stops at the first limit passed.
 */
#include "engine/core/JsonLimits.h"

namespace engine {

std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
  if (limits.maxBytes != 0 && text.size() > limits.maxBytes) {
    return "larger than " + std::to_string(limits.maxBytes) + " bytes";
  }
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so an escaped quote does not end the string and bring its
        // brackets into the count.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limits.maxDepth) {
        return "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}

}  // namespace engine
