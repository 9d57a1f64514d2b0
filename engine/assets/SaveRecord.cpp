/*
 * Converts between a record's JSON object and its stored text.
 */
#include "engine/assets/SaveRecord.h"

#include "engine/core/JsonLimits.h"

namespace engine::detail {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

std::string RecordJsonToText(const Json& object) {
  // An indent of -1 keeps the output on one line, and `replace` substitutes U+FFFD for invalid
  // UTF-8 where the default handler would throw.
  return std::string(kByteOrderMark) + object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool RecordTextToJson(std::string_view text, Json& object, std::string* error) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  // Checked on the raw text, so input past the limits never reaches the parser.
  if (std::string problem = CheckJsonLimits(text, kStoredFileLimits); !problem.empty()) {
    if (error) *error = problem;
    return false;
  }
  try {
    object = Json::parse(text);
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  if (!object.is_object()) {
    if (error) *error = "a record is a JSON object";
    return false;
  }
  return true;
}

}  // namespace engine::detail
