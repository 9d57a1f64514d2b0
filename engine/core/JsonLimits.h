#pragma once
// Limits on JSON text that comes from outside the program (stored files, level files, scripts,
// network answers). Parsed JSON is copied and destroyed recursively, so text nested deeper than
// the stack allows would crash the reader before it could say anything; and a store that grew
// huge would be rewritten whole on every save. Readers check text against a limit before
// parsing it and treat text past the limit as unreadable.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
  size_t maxBytes = 0;  // 0: no limit on the size
  int maxDepth = 256;   // arrays and objects nested inside one another
};

// Save records, preferences and the other small files of the data folder.
inline constexpr JsonLimits kStoredFileLimits{4u << 20, 256};
// Authored files: templates, levels, data assets.
inline constexpr JsonLimits kAuthoredFileLimits{16u << 20, 256};

// Empty when the text is within the limits, else what is wrong ("nested deeper than 256
// levels"). Only brackets outside strings count towards the depth.
std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits);

}  // namespace engine
