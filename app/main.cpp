// The game executable. Headless for now: the desktop and web platforms plug in here.
#include <cstdio>
#include <fstream>

#include "app/Options.h"
#include "app/SampleScene.h"
#include "engine/core/Log.h"
#include "engine/platform/HostLoop.h"
#include "engine/platform/NullPlatform.h"
#include "engine/time/Random.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<app::Options> options = app::ParseOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "swerveshot: %s\n%s", error.c_str(), app::Usage());
    return 2;
  }
  if (!options->headless) {
    std::fprintf(stderr, "swerveshot: this build has no window yet; run with --headless\n");
    return 2;
  }
  engine::Log::SetEnabled(options->log);
  engine::Random::Shared().InitState(options->seed);

  engine::NullPlatform platform(options->screen);
  if (!options->inputScript.empty()) {
    std::optional<engine::InputScript> script =
        engine::InputScript::Load(options->inputScript, &error);
    if (!script) {
      std::fprintf(stderr, "swerveshot: %s\n", error.c_str());
      return 2;
    }
    platform.SetScript(std::move(*script));
  }

  engine::World world;
  app::RegisterSampleScene(world);
  if (!world.LoadSceneNow(options->scene)) return 2;

  engine::HostLoop loop(world, platform);
  engine::InputScript recording;
  if (!options->recordPath.empty()) loop.SetRecording(&recording);
  loop.Run(options->frames);

  if (!options->recordPath.empty()) {
    std::ofstream out(options->recordPath, std::ios::binary | std::ios::trunc);
    out << recording.ToText();
    if (!out) {
      std::fprintf(stderr, "swerveshot: cannot write %s\n", options->recordPath.c_str());
      return 1;
    }
  }
  return 0;
}
