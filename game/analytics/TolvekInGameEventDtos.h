#pragma once
// The records of the studio analytics client, their texts on the wire and the body of one post.
#include <string>
#include <vector>

#include "game/analytics/AnalyticsClock.h"

namespace TolvekCore::Analytics {

using EventTime = AnalyticsClock::Utc::time_point;

constexpr const char* kEventFieldSeparator = "#!!#";

struct TolvekInGameOneTimeEventDto {
  std::string Key;
  std::string Value;
  EventTime DateTime;
  std::string StartDescription;

  // Key, Value, DateTime, StartDescription joined by the separator.
  std::string ToText() const;
};

struct TolvekInGameSpanningEventDto {
  std::string Key;
  std::string StartValue;
  std::string EndValue;
  EventTime StartDateTime;
  EventTime EndDateTime;
  std::string StartDescription;
  std::string EndDescription;

  // Key, StartValue, StartDateTime, EndValue, EndDateTime, StartDescription, EndDescription.
  std::string ToText() const;
};

struct TolvekInGameEventDto {
  static constexpr const char* OsTypeAndroid = "android";
  static constexpr const char* OsTypeIos = "ios";

  std::string AppId;
  std::string UserId;
  int32_t Level = 0;
  std::string OsType = OsTypeAndroid;
  std::vector<std::string> OneTimeEvents;
  std::vector<std::string> SpanningEvents;

  // The JSON body, keys in declaration order.
  std::string ToJson() const;
};

}  // namespace TolvekCore::Analytics
