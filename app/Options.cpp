#include "app/Options.h"

#include <cstring>
#include <string_view>

#include "app/ParseInteger.h"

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
         "                  [--screenshot FILE] [--data-dir DIR]\n"
         "  --screenshot writes a PNG of the last frame (--frames N, 1 when not given); headless,\n"
         "  it renders off-screen.\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    bool ok = true;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--log") {
      o.log = true;
    } else if (arg == "--frames") {
      ok = value(v) && ParseInteger(v, o.frames) && o.frames >= 0;
    } else if (arg == "--seed") {
      ok = value(v) && ParseInteger(v, o.seed);
    } else if (arg == "--screen") {
      engine::Vector2Int screen;
      ok = value(v) && ParseScreen(v, screen);
      o.screen = screen;
    } else if (arg == "--scene") {
      ok = value(v) && !v.empty();
      o.scene = v;
    } else if (arg == "--input") {
      ok = value(v);
      o.inputScript = v;
    } else if (arg == "--screenshot") {
      ok = value(v) && !v.empty();
      o.screenshotPath = v;
    } else if (arg == "--data-dir") {
      ok = value(v) && !v.empty();
      o.dataDir = v;
    } else if (arg == "--record") {
      ok = value(v);
      o.recordPath = v;
    } else {
      if (error) *error = "unknown option '" + std::string(arg) + "'";
      return std::nullopt;
    }
    if (!ok) {
      if (error) *error = "option '" + std::string(arg) + "' needs a valid value";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
