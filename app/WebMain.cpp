// The game in a browser page: the web platform drives the same host loop from the page's
// animation frames. The page (app/web/index.html) waits for `Module.swerveshotFrames` to count
// frames. It starts at the game's logo scene; `?scene=NAME` in the address names another (the
// engine's sample is "Sample"), and `?renderScale=S` (0.25 to 1) the share of the device's
// pixels it draws. With `?record` the page records the run as a replay, and its "Save replay"
// button downloads it (`swerveshot sim --replay FILE` plays it back).
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/GameBoot.h"
#include "app/Replay.h"
#include "app/SampleScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/haptics/WebHaptics.h"
#include "engine/platform/HostLoop.h"
#include "engine/platform/WebPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Random.h"
#include "game/flow/StartupScenes.h"

// Lets the page (and the browser tests) see how many frames have run.
EM_JS(void, PublishFrameCount, (int frames), { Module.swerveshotFrames = frames; });
EM_JS(void, PublishRenderScale, (double scale), { Module.swerveshotRenderScale = scale; });

namespace {

// A phone's screen at its full pixel ratio costs the browser more to draw than a frame allows
// (a 3x screen has nine pixels for each CSS pixel); three quarters of them keep the picture sharp.
constexpr double kDefaultRenderScale = 0.75;

std::string Query(const char* name) {
  const std::string script =
      std::string("new URLSearchParams(location.search).get('") + name + "') || ''";
  return emscripten_run_script_string(script.c_str());
}

double RenderScaleFromAddress() {
  const std::string asked = Query("renderScale");
  if (asked.empty()) return kDefaultRenderScale;
  char* end = nullptr;
  double scale = std::strtod(asked.c_str(), &end);
  if (end == asked.c_str() || *end != '\0' || !std::isfinite(scale) || scale < 0.25 ||
      scale > 1.0) {
    engine::Log::Error("Web", "renderScale '" + asked + "' is not a number from 0.25 to 1; using " +
                                  std::to_string(kDefaultRenderScale));
    return kDefaultRenderScale;
  }
  return scale;
}

}  // namespace

// Copies the data folder to browser storage; writes that come while a copy runs are covered by
// one more copy after it. `Module.swerveshotPersisted` counts the finished copies.
EM_JS(void, PersistDataFolder, (), {
  if (Module.swerveshotPersisting) {
    Module.swerveshotPersistAgain = true;
    return;
  }
  Module.swerveshotPersisting = true;
  FS.syncfs(
      false, function done(error) {
        if (error) console.error('Data: cannot write browser storage: ' + error);
        if (Module.swerveshotPersistAgain) {
          Module.swerveshotPersistAgain = false;
          FS.syncfs(false, done);
          return;
        }
        Module.swerveshotPersisting = false;
        Module.swerveshotPersisted = (Module.swerveshotPersisted || 0) + 1;
      });
});

// Shows the page's "Save replay" button.
EM_JS(void, OfferReplayDownload, (), {
  const button = document.getElementById('replay');
  if (button) button.classList.remove('hidden');
});

// Hands the replay's text to the browser as a file download.
EM_JS(void, DownloadText, (const char* text, const char* name), {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([UTF8ToString(text)], {
    type:
      'application/x-ndjson'
  }));
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(
      function() { URL.revokeObjectURL(link.href); }, 10000);
});

namespace {

app::Replay& Recording() {
  static app::Replay replay;
  return replay;
}

}  // namespace

// Called by the page's "Save replay" button.
extern "C" EMSCRIPTEN_KEEPALIVE void swerveshot_save_replay() {
  const std::string text = Recording().ToText();
  DownloadText(text.c_str(), "swerveshot.replay");
}

int main() {
  engine::Log::SetEnabled(true);
  engine::Random::Shared().InitState(1);  // a replay recorded here says seed 1
  engine::DataFolder::SetPath("/data");   // mounted on browser storage by web/storage.js
  engine::AtomicFile::SetCommitObserver([](const std::string&) { PersistDataFolder(); });
  // Only looked up among the registered scenes.
  const std::string asked = Query("scene");
  const std::string scene = asked.empty() ? TolvekGame::kLogoSceneName : asked;
  const bool record =
      emscripten_run_script_int("new URLSearchParams(location.search).has('record') ? 1 : 0") != 0;
  if (record) {
    // From the saves as they are before the game reads them.
    Recording().seed = 1;
    Recording().scene = scene;
    Recording().SnapshotData(engine::DataFolder::Path());
  }
  static engine::WebPlatform platform("#canvas", RenderScaleFromAddress());
  PublishRenderScale(platform.RenderScale());
  static engine::AssetLibrary assets(app::GameAssetsFolder());  // read by the world's scenes
  static engine::World world;
  std::string error;
  std::unique_ptr<engine::RenderBackend> renderer;
  if (platform.HasGraphics()) renderer = engine::GlRenderer::Create(platform, &error);
  if (!renderer) engine::Log::Error("Web", "no renderer: " + error);
  world.AddSystem(std::make_unique<engine::RenderSystem>(world, std::move(renderer)));
  world.AddSystem(std::make_unique<engine::AudioSystem>(engine::OpenAudioBackend()));
  engine::Haptics::SetBackend(std::make_unique<engine::WebHapticBackend>());
  app::StartPublisherKitOnline(world);
  app::RegisterGame(world, assets);
  app::RegisterSampleScene(world);
  world.LoadSceneNow(scene);
  platform.onFocusChanged = [](bool focused) { world.NotifyApplicationFocus(focused); };
  platform.onQuit = [] { world.NotifyApplicationQuit(); };
  static engine::HostLoop loop(world, platform);
  if (record) {
    loop.SetRecording(&Recording().input, &Recording().frames);
    OfferReplayDownload();
  }
  engine::WebPlatform::RunLoop([] {
    loop.RunOneFrame();
    PublishFrameCount(static_cast<int>(loop.FramesRun()));
  });
  return 0;
}
