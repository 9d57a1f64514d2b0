#include "app/Options.h"

#include <cstring>
#include <string_view>

#include "app/CommandLine.h"

namespace app {

namespace {

bool ParseScreen(std::string_view text, engine::Vector2Int& out) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseInteger(text.substr(0, x), out.x) && ParseInteger(text.substr(x + 1), out.y) &&
         out.x > 0 && out.y > 0;
}

}  // namespace

const char* Usage() {
  return "usage: swerveshot [--headless] [--frames N] [--seed S] [--screen WxH]\n"
         "                  [--scene NAME] [--input FILE] [--record FILE] [--log]\n"
         "                  [--screenshot FILE] [--data-dir DIR] [--help] [--version]\n"
         "       swerveshot sim --help   (the headless level simulator)\n"
         "       swerveshot levels --help   (level check and pictures)\n"
         "  --scene starts at that scene instead of the game's logo (\"Sample\": the engine's "
         "sample).\n"
         "  --screenshot writes a PNG of the last frame (--frames N, 1 when not given); headless,\n"
         "  it renders off-screen.\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
  using Option = CommandLine::Option;
  Options o;
  CommandLine line(argc, argv);
  std::string_view v;
  auto read = [&](std::string_view arg) {
    if (arg == "--headless") return CommandLine::Flag(o.headless);
    if (arg == "--log") return CommandLine::Flag(o.log);
    if (arg == "--frames") {
      return CommandLine::Checked(line.Value(v) && ParseInteger(v, o.frames) && o.frames >= 0);
    }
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
    if (arg == "--record") return line.Text(o.recordPath, true);
    return Option::Unknown;
  };
  if (!line.Parse(read, error)) return std::nullopt;
  return o;
}

}  // namespace app
