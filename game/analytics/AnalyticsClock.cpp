/*
 * Supplies the current time from either the real clocks or replacements, and formats UTC times as
 * text. Both replacements live in one process-wide record without a lock, so `Replace` must not
 * run while another thread reads a clock. Formatting splits the time into days, second of the day
 * and fraction, rounding down at each split so that times before 1970 work too.
 */
#include "game/analytics/AnalyticsClock.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace TolvekCore::Analytics {

namespace {

struct Clocks {
  std::function<AnalyticsClock::Utc::time_point()> utc;
  std::function<AnalyticsClock::Monotonic::time_point()> monotonic;
};

Clocks& TheClocks() {
  static Clocks clocks;
  return clocks;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
  // Moves day 0 to 1 March of year 0, so a leap day falls at the end of the counted year.
  days += 719468;
  // An era is 400 years, or 146097 days; the adjustment makes the division round down for negative
  // days.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0. Day 0 of 1970 gives dayOfYear 306 and shiftedMonth 10, hence 1
  // January, and the year goes up by one because January and February belong to the next civil
  // year.
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

AnalyticsClock::Utc::time_point AnalyticsClock::UtcNow() {
  // Each clock falls back on its own, so a test may replace just one.
  return TheClocks().utc ? TheClocks().utc() : Utc::now();
}

AnalyticsClock::Monotonic::time_point AnalyticsClock::MonotonicNow() {
  return TheClocks().monotonic ? TheClocks().monotonic() : Monotonic::now();
}

void AnalyticsClock::Replace(std::function<Utc::time_point()> utc,
                             std::function<Monotonic::time_point()> monotonic) {
  TheClocks() = Clocks{std::move(utc), std::move(monotonic)};
}

std::string FormatUtc(AnalyticsClock::Utc::time_point time) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  constexpr int64_t kTicksPerSecond = 10000000;
  constexpr int64_t kSecondsPerDay = 86400;
  int64_t ticks = std::chrono::floor<Ticks>(time.time_since_epoch()).count();
  // Plain division rounds towards zero and would leave a negative fraction. Tick -1 gives second
  // -1 and fraction 9999999, then day -1 and second 86399: 1969-12-31T23:59:59.9999999Z.
  int64_t seconds =
      ticks >= 0 ? ticks / kTicksPerSecond : (ticks - kTicksPerSecond + 1) / kTicksPerSecond;
  int64_t fraction = ticks - seconds * kTicksPerSecond;
  int64_t days =
      seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay;
  int64_t secondOfDay = seconds - days * kSecondsPerDay;
  int64_t year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(days, year, month, day);
  char text[96];
  std::snprintf(text, sizeof text, "%04" PRId64 "-%02u-%02uT%02d:%02d:%02d.%07" PRId64 "Z", year,
                month, day, static_cast<int>(secondOfDay / 3600),
                static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60),
                fraction);
  return text;
}

}  // namespace TolvekCore::Analytics
