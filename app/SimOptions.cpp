#include "app/SimOptions.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/ParseInteger.h"

namespace app {

namespace {

// Floating-point from_chars is missing from the web toolchain's library.
bool ParseSeconds(std::string_view text, double& out) {
  std::string copy(text);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return !copy.empty() && end == copy.c_str() + copy.size() && std::isfinite(out) && out >= 0.0;
}

bool ParseUntil(std::string_view text, SimOptions::Until& out) {
  if (text == "win") {
    out = SimOptions::Until::Win;
  } else if (text == "fail") {
    out = SimOptions::Until::Fail;
  } else if (text == "end") {
    out = SimOptions::Until::End;
  } else {
    return false;
  }
  return true;
}

}  // namespace

const char* SimUsage() {
  return "usage: swerveshot sim [--assets DIR] [--data-dir DIR] [--seed S]\n"
         "                      [--level N | --level-file PATH]\n"
         "                      [--frames N | --until win|fail|end] [--max-seconds S]\n"
         "                      [--levels K] [--input FILE] [--tap] [--win-after S]\n"
         "                      [--trace FILE|-] [--intro]\n";
}

std::optional<SimOptions> ParseSimOptions(int argc, char** argv, std::string* error) {
  SimOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view v;
    auto value = [&] {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--assets") {
      ok = value() && !v.empty();
      o.assetsDir = v;
    } else if (arg == "--data-dir") {
      ok = value() && !v.empty();
      o.dataDir = v;
    } else if (arg == "--seed") {
      ok = value() && ParseInteger(v, o.seed);
    } else if (arg == "--level") {
      int level = 0;
      ok = value() && ParseInteger(v, level) && level >= 0;
      o.level = level;
    } else if (arg == "--level-file") {
      ok = value() && !v.empty();
      o.levelFile = v;
    } else if (arg == "--frames") {
      int64_t frames = 0;
      ok = value() && ParseInteger(v, frames) && frames >= 0;
      o.frames = frames;
    } else if (arg == "--until") {
      SimOptions::Until until{};
      ok = value() && ParseUntil(v, until);
      o.until = until;
    } else if (arg == "--max-seconds") {
      ok = value() && ParseSeconds(v, o.maxSeconds);
    } else if (arg == "--levels") {
      int levels = 0;
      ok = value() && ParseInteger(v, levels) && levels > 0;
      o.levels = levels;
    } else if (arg == "--input") {
      ok = value();
      o.inputScript = v;
    } else if (arg == "--tap") {
      o.tap = true;
    } else if (arg == "--win-after") {
      double seconds = 0.0;
      ok = value() && ParseSeconds(v, seconds);
      o.winAfter = seconds;
    } else if (arg == "--trace") {
      ok = value() && !v.empty();
      o.tracePath = v;
    } else if (arg == "--intro") {
      o.intro = true;
    } else {
      if (error) *error = "unknown option '" + std::string(arg) + "'";
      return std::nullopt;
    }
    if (!ok) {
      if (error) *error = "option '" + std::string(arg) + "' needs a valid value";
      return std::nullopt;
    }
  }
  if (!o.frames && !o.until && !o.levels) o.until = SimOptions::Until::End;
  return o;
}

}  // namespace app
