/*
 * Filters log lines by level and passes them to one destination, either the installed sink or
 * standard error. Write asks Accepts first and then calls Emit, while Alert goes straight to Emit.
 * The switch, the minimum level and the sink live in a single state object shared by the whole
 * program.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

namespace {

struct LogState {
  bool enabled = false;
  LogLevel minimum = LogLevel::Debug;
  Log::Sink sink;
};

// Created on first use, so code that logs while other globals are still being initialised finds it
// ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enum.
  return "?";
}

const char* LevelColour(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "\033[90m";
    case LogLevel::Info:
      return "\033[36m";
    case LogLevel::Warning:
      return "\033[33m";
    case LogLevel::Error:
      return "\033[31m";
  }
  return "";
}

}  // namespace

void Log::WriteToStandardError(LogLevel level, std::string_view title, std::string_view message) {
  // Checked once per run: colour codes go to a terminal but not into a file or pipe.
  static const bool colour = isatty(fileno(stderr)) != 0;
  if (colour) {
    // A string_view need not end in a null character, so each is printed with its length, which
    // printf expects as an int.
    std::fprintf(stderr, "%s[%s] %.*s:\033[0m %.*s\n", LevelColour(level), LevelName(level),
                 static_cast<int>(title.size()), title.data(), static_cast<int>(message.size()),
                 message.data());
  } else {
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(title.size()),
                 title.data(), static_cast<int>(message.size()), message.data());
  }
}

void Log::SetEnabled(bool enabled) {
  State().enabled = enabled;
}
bool Log::Enabled() {
  return State().enabled;
}
void Log::SetMinimumLevel(LogLevel level) {
  State().minimum = level;
}
void Log::SetSink(Sink sink) {
  State().sink = std::move(sink);
}

bool Log::Accepts(LogLevel level) {
  const LogState& s = State();
  // Tested before the switch and the minimum, so neither can silence an error. With logging on and
  // the minimum at Warning, Info is dropped.
  if (level == LogLevel::Error) return true;
  return s.enabled && level >= s.minimum;
}

namespace {
// Does no filtering of its own; whoever calls it has already decided that the line is written.
void Emit(LogLevel level, std::string_view title, std::string_view message) {
  const LogState& s = State();
  if (s.sink) {
    s.sink(level, title, message);
  } else {
    Log::WriteToStandardError(level, title, message);
  }
}
}  // namespace

void Log::Alert(std::string_view title, std::string_view message) {
  Emit(LogLevel::Warning, title, message);
}

void Log::Write(LogLevel level, std::string_view title, std::string_view message) {
  if (Accepts(level)) Emit(level, title, message);
}

}  // namespace engine
