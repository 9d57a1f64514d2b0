#pragma once
// A switchable logger with levels and titled lines. Off by default: normal play writes nothing
// but errors and alerts.
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view title, std::string_view message)>;

  // When disabled, only errors are written.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  static void SetMinimumLevel(LogLevel level);
  // Replaces the destination (standard error by default); an empty sink restores the default.
  static void SetSink(Sink sink);

  static bool Accepts(LogLevel level);
  static void Write(LogLevel level, std::string_view title, std::string_view message);
  static void Debug(std::string_view title, std::string_view message) {
    Write(LogLevel::Debug, title, message);
  }
  static void Info(std::string_view title, std::string_view message) {
    Write(LogLevel::Info, title, message);
  }
  static void Warning(std::string_view title, std::string_view message) {
    Write(LogLevel::Warning, title, message);
  }
  static void Error(std::string_view title, std::string_view message) {
    Write(LogLevel::Error, title, message);
  }
  // A warning written even when logging is off: stored data that was recovered, set aside or
  // replaced by defaults, which whoever runs the program must hear about.
  static void Alert(std::string_view title, std::string_view message);
  // The default destination, for sinks that add a destination of their own.
  static void WriteToStandardError(LogLevel level, std::string_view title,
                                   std::string_view message);
};

}  // namespace engine
