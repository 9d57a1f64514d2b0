/*
 * Turns event records into separator-joined texts, and a batch of them into its JSON body. The
 * texts are positional, so the order of the arguments to Joined is the wire format.
 */
#include "game/analytics/TolvekInGameEventDtos.h"

#include <nlohmann/json.hpp>

namespace TolvekCore::Analytics {

namespace {

template <typename... Fields>
std::string Joined(const Fields&... fields) {
  std::string text;
  bool first = true;
  auto append = [&](const std::string& field) {
    // An empty field still gets its separator, which keeps positions fixed: the fields a, empty, b
    // give "a#!!##!!#b".
    if (!first) text += kEventFieldSeparator;
    text += field;
    first = false;
  };
  (append(fields), ...);
  return text;
}

}  // namespace

std::string TolvekInGameOneTimeEventDto::ToText() const {
  return Joined(Key, Value, FormatUtc(DateTime), StartDescription);
}

std::string TolvekInGameSpanningEventDto::ToText() const {
  return Joined(Key, StartValue, FormatUtc(StartDateTime), EndValue, FormatUtc(EndDateTime),
                StartDescription, EndDescription);
}

std::string TolvekInGameEventDto::ToJson() const {
  // ordered_json keeps the insertion order; the plain json type would sort the keys by name.
  nlohmann::ordered_json body;
  body["AppId"] = AppId;
  body["UserId"] = UserId;
  body["Level"] = Level;
  body["OsType"] = OsType;
  body["OneTimeEvents"] = OneTimeEvents;
  body["SpanningEvents"] = SpanningEvents;
  // Texts come from other code and may hold invalid UTF-8: replace it rather than throw.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace TolvekCore::Analytics
