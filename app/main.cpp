// The game executable: a desktop window by default; --headless runs without one (and renders
// off-screen only when a screenshot is asked for). It starts at the game's logo scene; --scene
// names another (the engine's sample is "Sample").
#include <cstdio>
#include <memory>
#include <string_view>

#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "app/LevelTools.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "app/SampleScene.h"
#include "app/SimTrace.h"
#include "app/Simulator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/HostLoop.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Random.h"
#include "game/flow/StartupScenes.h"
#ifdef SWERVESHOT_DESKTOP_GL
#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/platform/GlfwPlatform.h"
#include "engine/render/GlRenderer.h"
#endif

namespace {

constexpr engine::Vector2Int kPhoneScreen{1080, 1920};

int Fail(const std::string& message) {
  std::fprintf(stderr, "swerveshot: %s\n", message.c_str());
  return 2;
}

// The platform the options ask for: a window, an off-screen context, or nothing to draw on.
std::unique_ptr<engine::Platform> OpenPlatform(const app::Options& o, std::string* error) {
  engine::Vector2Int screen = o.screen.value_or(kPhoneScreen);
  if (o.headless && o.screenshotPath.empty()) return std::make_unique<engine::NullPlatform>(screen);
#ifdef SWERVESHOT_DESKTOP_GL
  if (o.headless) return engine::EglOffscreenPlatform::Create(screen, error);
  return engine::GlfwPlatform::Create(o.screen.value_or(engine::GlfwPlatform::kDefaultWindow),
                                      "Swerveshot", error);
#else
  *error = "this build runs only --headless, without screenshots";
  return nullptr;
#endif
}

engine::NullPlatform* FramesOf(engine::Platform& platform) {
  if (auto* null = dynamic_cast<engine::NullPlatform*>(&platform)) return null;
#ifdef SWERVESHOT_DESKTOP_GL
  if (auto* offscreen = dynamic_cast<engine::EglOffscreenPlatform*>(&platform)) {
    return &offscreen->Frames();
  }
#endif
  return nullptr;
}

std::unique_ptr<engine::RenderBackend> OpenRenderer(const engine::Platform& platform,
                                                    std::string* error) {
#ifdef SWERVESHOT_DESKTOP_GL
  if (platform.HasGraphics()) return engine::GlRenderer::Create(platform, error);
#endif
  (void)platform;
  (void)error;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "sim") return app::RunSimulator(argc - 1, argv + 1);
  if (argc > 1 && std::string_view(argv[1]) == "levels") {
    return app::RunLevelTools(argc - 1, argv + 1);
  }
  if (std::optional<int> answered =
          app::AnswerHelpOrVersion(argc, argv, 1, "swerveshot", app::Usage())) {
    return *answered;
  }
  std::string error;
  std::optional<app::Options> options = app::ParseOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "swerveshot: %s\n%s", error.c_str(), app::Usage());
    return 2;
  }
  engine::Log::SetEnabled(options->log);
  if (!options->dataDir.empty()) engine::DataFolder::SetPath(options->dataDir);
  if (!engine::DataFolder::Ensure(engine::DataFolder::Path(), &error)) return Fail(error);
  engine::Random::Shared().InitState(options->seed);
  if (!options->screenshotPath.empty() && options->frames < 0) options->frames = 1;
  if (!options->screenshotPath.empty() && options->frames == 0) {
    return Fail("--screenshot needs at least one frame");
  }

  std::unique_ptr<engine::Platform> platform = OpenPlatform(*options, &error);
  if (!platform) return Fail(error);
  std::optional<engine::InputScript> script;
  if (!options->inputScript.empty()) {
    script = engine::InputScript::Load(options->inputScript, &error);
    if (!script) return Fail(error);
  }
  if (!options->frameSeconds.empty()) {
    engine::NullPlatform* headless = FramesOf(*platform);
    if (!headless) return Fail("--frame-seconds paces only headless frames");
    headless->SetFrameSecondsCycle(options->frameSeconds);
  }
  // A replay starts from the data folder as it is now, before the game reads it.
  app::Replay replay;
  if (!options->recordPath.empty()) {
    replay.seed = options->seed;
    replay.scene = options->scene.empty() ? TolvekGame::kLogoSceneName : options->scene;
    replay.SnapshotData(engine::DataFolder::Path());
  }
  std::unique_ptr<engine::HostLoop> loop;
  engine::World* running = nullptr;
  std::unique_ptr<app::TraceSession> trace;
  if (!options->tracePath.empty()) {
    trace = app::TraceSession::Open(
        options->tracePath,
        [&loop, &running](int64_t& frame, double& time) {
          frame = loop ? loop->FramesRun() : 0;
          time = running ? running->GetClock().Time() : 0.0;
        },
        &error);
    if (!trace) return Fail(error);
  }

  engine::AssetLibrary assets(app::GameAssetsFolder());  // read by the world's scenes
  engine::World world;
  running = &world;
  std::unique_ptr<engine::RenderBackend> renderer = OpenRenderer(*platform, &error);
  if (platform->HasGraphics() && !renderer) return Fail("cannot build the renderer: " + error);
  engine::RenderSystem& render =
      world.AddSystem(std::make_unique<engine::RenderSystem>(world, std::move(renderer)));
  // Headless runs stay silent (sources fall back to the null device) and off the network, so
  // that the same options give the same run; a window plays sound when the machine has a device
  // and reports to the studio when the data folder or the environment has its settings.
  if (options->headless) {
    app::StartPublisherKitOffline();
  } else {
    world.AddSystem(std::make_unique<engine::AudioSystem>(engine::OpenAudioBackend()));
    app::StartPublisherKitOnline(world);
  }
  if (trace) trace->HookGame();
  app::RegisterGame(world, assets);
  app::RegisterSampleScene(world);
  if (!world.LoadSceneNow(options->scene.empty() ? TolvekGame::kLogoSceneName : options->scene)) {
    return 2;
  }

  loop = std::make_unique<engine::HostLoop>(world, *platform);
  if (script) loop->SetScript(&*script);
  if (!options->recordPath.empty()) loop->SetRecording(&replay.input, &replay.frames);
  if (options->screenshotPath.empty()) {
    loop->Run(options->frames);
  } else {
    loop->Run(options->frames - 1);
    render.RequestCapture();
    loop->RunOneFrame();
    if (!render.CapturedImage().WritePng(options->screenshotPath)) {
      return Fail("cannot write " + options->screenshotPath);
    }
  }
  trace.reset();

  if (!options->recordPath.empty()) {
    std::string writeError;
    if (!engine::AtomicFile::Write(options->recordPath, replay.ToText(), &writeError)) {
      std::fprintf(stderr, "swerveshot: cannot write %s: %s\n", options->recordPath.c_str(),
                   writeError.c_str());
      return 1;
    }
  }
  return 0;
}
