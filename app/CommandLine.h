#pragma once
// Reading a command line: options in order, each with its value, and one message per failure.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "game/analytics/ApplicationVersion.h"

namespace app {

template <typename T>
bool ParseInteger(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// `--help` or `-h` prints `usage` on standard output, `--version` the program's name and version;
// either answers the whole run, which then ends with 0. Nothing when neither is given.
inline std::optional<int> AnswerHelpOrVersion(int argc, char** argv, int first, const char* program,
                                              const char* usage) {
  for (int i = first; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(usage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("%s %s\n", program, TolvekCore::Utility::kApplicationVersion);
      return 0;
    }
  }
  return std::nullopt;
}

class CommandLine {
 public:
  enum class Option { Good, BadValue, Unknown };
  static Option Checked(bool good) { return good ? Option::Good : Option::BadValue; }

  CommandLine(int argc, char** argv, int first = 1) : _argc(argc), _argv(argv), _next(first) {}

  // The argument after the current option, as its value.
  bool Value(std::string_view& out) {
    if (_next >= _argc) return false;
    out = _argv[_next++];
    return true;
  }
  // The current option's value as text; empty only if allowed.
  Option Text(std::string& out, bool mayBeEmpty = false) {
    std::string_view v;
    bool good = Value(v) && (mayBeEmpty || !v.empty());
    out = v;
    return Checked(good);
  }
  static Option Flag(bool& out) {
    out = true;
    return Option::Good;
  }

  // Hands every option to `read(name)`, which takes its value through Value(); false, with
  // `error` set, at the first unknown option or bad value.
  template <typename Read>
  bool Parse(Read read, std::string* error) {
    while (_next < _argc) {
      std::string_view name = _argv[_next++];
      Option result = read(name);
      if (result == Option::Good) continue;
      if (error) {
        *error = result == Option::Unknown
                     ? "unknown option '" + std::string(name) + "'"
                     : "option '" + std::string(name) + "' needs a valid value";
      }
      return false;
    }
    return true;
  }

 private:
  int _argc;
  char** _argv;
  int _next;
};

}  // namespace app
