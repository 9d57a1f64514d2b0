/*
 * Turns the simulator's command line into a checked SimOptions. CommandLine walks the arguments
 * and calls back for each one; the callback stores the value and answers whether it was good, bad
 * or unknown, and a bad line gives no options at all. Rules that span several options, those for a
 * replay and the default stopping point, are applied after the walk, when everything given is
 * known.
 */
#include "app/SimOptions.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/CommandLine.h"

namespace app {

namespace {

// Floating-point from_chars is missing from the web toolchain's library.
bool ParseSeconds(std::string_view text, double& out) {
  // strtod needs a terminated string, which a view does not promise.
  std::string copy(text);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  // The end test refuses trailing text, so "10s" fails while "1e2" gives 100; the other tests
  // refuse empty text, "inf", "nan" and negative numbers. out is overwritten even on failure.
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
         "                      [--autoplay] [--report FILE] [--replay FILE]\n"
         "                      [--trace FILE|-] [--intro]\n"
         "                      [--help] [--version]\n";
}

std::optional<SimOptions> ParseSimOptions(int argc, char** argv, std::string* error) {
  using Option = CommandLine::Option;
  SimOptions o;
  CommandLine line(argc, argv);
  std::string_view v;
  bool maxSecondsGiven = false;
  auto read = [&](std::string_view arg) {
    if (arg == "--assets") return line.Text(o.assetsDir);
    if (arg == "--data-dir") return line.Text(o.dataDir);
    if (arg == "--level-file") return line.Text(o.levelFile);
    if (arg == "--input") return line.Text(o.inputScript, true);
    if (arg == "--trace") return line.Text(o.tracePath);
    if (arg == "--tap") return CommandLine::Flag(o.tap);
    if (arg == "--intro") return CommandLine::Flag(o.intro);
    if (arg == "--autoplay") return CommandLine::Flag(o.autoplay);
    if (arg == "--report") return line.Text(o.reportPath);
    if (arg == "--replay") return line.Text(o.replayPath);
    if (arg == "--seed") return CommandLine::Checked(line.Value(v) && ParseInteger(v, o.seed));
    if (arg == "--level") {
      int level = 0;
      bool good = line.Value(v) && ParseInteger(v, level) && level >= 0;
      // Stored before the result is acted on, here and in the cases like it below: a bad value
      // fails the parse, and the options are then dropped whole.
      o.level = level;
      return CommandLine::Checked(good);
    }
    if (arg == "--frames") {
      int64_t frames = 0;
      bool good = line.Value(v) && ParseInteger(v, frames) && frames >= 0;
      o.frames = frames;
      return CommandLine::Checked(good);
    }
    if (arg == "--until") {
      SimOptions::Until until{};
      bool good = line.Value(v) && ParseUntil(v, until);
      o.until = until;
      return CommandLine::Checked(good);
    }
    if (arg == "--max-seconds") {
      // Remembered apart, because the value alone cannot tell a given 600 from the default.
      maxSecondsGiven = true;
      return CommandLine::Checked(line.Value(v) && ParseSeconds(v, o.maxSeconds));
    }
    if (arg == "--levels") {
      int levels = 0;
      bool good = line.Value(v) && ParseInteger(v, levels) && levels > 0;
      o.levels = levels;
      return CommandLine::Checked(good);
    }
    if (arg == "--win-after") {
      double seconds = 0.0;
      bool good = line.Value(v) && ParseSeconds(v, seconds);
      o.winAfter = seconds;
      return CommandLine::Checked(good);
    }
    return Option::Unknown;
  };
  if (!line.Parse(read, error)) return std::nullopt;
  if (!o.replayPath.empty()) {
    // A replay is the whole run: its own start, frames and input.
    if (o.level || !o.levelFile.empty() || !o.inputScript.empty() || o.tap || o.winAfter ||
        o.autoplay || o.intro || o.levels) {
      if (error) {
        *error =
            "--replay plays the recorded run alone (without --level, --level-file, --input, "
            "--tap, --win-after, --autoplay, --intro or --levels)";
      }
      return std::nullopt;
    }
    // It runs to its last frame unless told to stop sooner.
    if (!maxSecondsGiven) o.maxSeconds = std::numeric_limits<double>::infinity();
    // Returns before the default below, so a replay goes on past its first level's end unless
    // --until says otherwise.
    return o;
  }
  // With no stopping point named, the run ends with its first level. Given --frames 600, until
  // stays empty and a level's end does not stop the run; maxSeconds still caps it.
  if (!o.frames && !o.until && !o.levels) o.until = SimOptions::Until::End;
  return o;
}

}  // namespace app
