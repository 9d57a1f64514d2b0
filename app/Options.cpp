/*
 * Turns argv into an Options value. ParseOptions hands CommandLine a callback that matches one
 * option at a time, draws that option's value from the same CommandLine object and answers whether
 * it was good. The two helpers here check the form and range of a value, and an option that is not
 * given keeps the default from the struct.
 */
#include "app/Options.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace app {

namespace {

// Splits at the first 'x' and needs a positive whole number on each side: "540x960" passes, while
// "540x960x2" fails because "960x2" is not an integer. On failure `out` may already be partly
// written.
bool ParseScreen(std::string_view text, engine::Vector2Int& out) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseInteger(text.substr(0, x), out.x) && ParseInteger(text.substr(x + 1), out.y) &&
         out.x > 0 && out.y > 0;
}

// "0.012,0.02,0.031": each a length of 0 to 1 s.
bool ParseFrameSeconds(std::string_view text, std::vector<float>& out) {
  // Starts from an empty list, so a repeated option replaces the earlier lengths instead of adding
  // to them.
  out.clear();
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string part(text.substr(0, comma));
    char* end = nullptr;
    const float seconds = std::strtof(part.c_str(), &end);
    // The number must use up its whole part, so "0.02s" fails, as does the empty part in
    // "0.012,,0.02". The range test is written as a negation so that NaN, which strtof accepts, is
    // refused too.
    if (part.empty() || end != part.c_str() + part.size() || !(seconds > 0.0f && seconds <= 1.0f)) {
      return false;
    }
    out.push_back(seconds);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return !out.empty();
}

}  // namespace

const char* Usage() {
  return "usage: swerveshot [--headless] [--frames N] [--seed S] [--screen WxH]\n"
         "                  [--scene NAME] [--input FILE] [--record FILE] [--trace FILE|-]\n"
         "                  [--frame-seconds S,S,...] [--log] [--screenshot FILE]\n"
         "                  [--data-dir DIR] [--help] [--version]\n"
         "       swerveshot sim --help   (the headless level simulator)\n"
         "       swerveshot levels --help   (level check and pictures)\n"
         "  --scene starts at that scene instead of the game's logo (\"Sample\": the engine's "
         "sample).\n"
         "  --screenshot writes a PNG of the last frame (--frames N, 1 when not given); headless,\n"
         "  it renders off-screen.\n"
         "  --record writes the run as a replay (`swerveshot sim --replay FILE` plays it back);\n"
         "  --frame-seconds gives headless frames these lengths in turn.\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
  using Option = CommandLine::Option;
  Options o;
  CommandLine line(argc, argv);
  std::string_view v;
  // Holds `line` by reference because an option's value is the next thing to take from it; `v` is
  // filled by Value before the parser to the right of && reads it.
  auto read = [&](std::string_view arg) {
    if (arg == "--headless") return CommandLine::Flag(o.headless);
    if (arg == "--log") return CommandLine::Flag(o.log);
    if (arg == "--frames") {
      // Zero frames is allowed. A negative count is refused, which keeps the default of -1 as the
      // mark for a run without a limit.
      return CommandLine::Checked(line.Value(v) && ParseInteger(v, o.frames) && o.frames >= 0);
    }
    // The seed is unsigned, so a value with a minus sign does not parse.
    if (arg == "--seed") return CommandLine::Checked(line.Value(v) && ParseInteger(v, o.seed));
    if (arg == "--screen") {
      engine::Vector2Int screen;
      bool good = line.Value(v) && ParseScreen(v, screen);
      o.screen = screen;
      return CommandLine::Checked(good);
    }
    if (arg == "--scene") return line.Text(o.scene);
    if (arg == "--input") return line.Text(o.inputScript, true);
    if (arg == "--screenshot") return line.Text(o.screenshotPath);
    if (arg == "--data-dir") return line.Text(o.dataDir);
    if (arg == "--record") return line.Text(o.recordPath);
    if (arg == "--trace") return line.Text(o.tracePath);
    if (arg == "--frame-seconds") {
      return CommandLine::Checked(line.Value(v) && ParseFrameSeconds(v, o.frameSeconds));
    }
    return Option::Unknown;
  };
  if (!line.Parse(read, error)) return std::nullopt;
  return o;
}

}  // namespace app
