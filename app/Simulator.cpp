/*
 * Plays the game without a window, one frame after another, and sums the run up as a line of JSON.
 * RunSimulator reads the options, then prepares the data folder, random seed, report and trace
 * before it creates a Simulation, whose Start loads a scene and whose Run steps it until a limit
 * or an outcome stops it. Each frame gathers input from a replay, a script, requested taps and the
 * bot, runs the world, then looks at the managers to see what changed. Time is simulated, so a run
 * does not wait for real time to pass.
 */
#include "app/Simulator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "app/LevelReport.h"
#include "app/Replay.h"
#include "app/SimOptions.h"
#include "app/SimTrace.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SaveRecord.h"
#include "engine/assets/Template.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/publisher/PublisherKit.h"
#include "engine/scene/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Random.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ManagerBase.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/StartupScenes.h"
#include "game/input/PlayerManager.h"
#include "game/wiring/GameScene.h"

namespace app {

namespace {

using nlohmann::ordered_json;
using TolvekCore::Helpers::Singleton;
using TolvekCore::Managers::GameManager;
using TolvekCore::Managers::LevelManager;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

// The step of each frame outside a replay, so 600 simulated seconds take about 36000 frames
// whatever the machine's speed.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr engine::Vector2Int kScreen{1080, 1920};
// Where --tap touches: the lower middle of the screen, where play is steered.
constexpr engine::Vector2 kTapPoint{540.0f, 1500.0f};

// Plays the level the command line names instead of the saved one, from the ordered phase: an
// index of the ordered list, or a level file played over and over.
class StartLevelChoice : public TolvekCore::Managers::ManagerBase {
 public:
  int level = 0;
  TolvekCore::Blueprint levelFile;
  // Start adds this to the secondary managers, and it does nothing if either manager it needs is
  // missing. A level file becomes the whole ordered list and the random one is emptied, so there
  // is no other level to move on to; the index then goes back to 0.
  void StartInitialization() override {
    auto* game = Singleton::Get<GameManager>();
    auto* levels = Singleton::Get<LevelManager>();
    if (!game || !levels) return;
    if (levelFile) {
      levels->levelList = {levelFile};
      levels->randomLevelList.clear();
      levels->playSpecificLevel = true;
      levels->levelToPlay = 0;
      level = 0;
    }
    game->GetCoreSaveData()->LevelIndex = level;
    game->GetCoreSaveData()->IsRandom = false;
    levels->CurrentLevelIndex = level;
    levels->IsRandom = false;
  }
};

enum class Outcome { None, Win, Fail };

}  // namespace
}  // namespace app

// A specialisation has to stand outside app and ahead of its first use, which is in OutcomeName;
// hence the break in the namespaces.
template <>
struct engine::EnumNames<app::Outcome> {
  static constexpr EnumName<app::Outcome> values[] = {
      {app::Outcome::None, "none"}, {app::Outcome::Win, "win"}, {app::Outcome::Fail, "fail"}};
};

namespace app {
namespace {

std::string_view OutcomeName(Outcome outcome) {
  return engine::EnumToName(outcome);
}

class Simulation {
 public:
  // _assets reads _options and not the parameter, which has been moved from by then; this relies
  // on _options being declared before _assets.
  Simulation(SimOptions options, std::optional<engine::InputScript> script,
             std::optional<Replay> replay)
      : _options(std::move(options)),
        _script(std::move(script)),
        _replay(std::move(replay)),
        _assets(_options.assetsDir.empty() ? GameAssetsFolder() : _options.assetsDir) {}

  // False with a message when the game's files cannot be read.
  bool Start(std::string* error) {
    RegisterGame(_world, _assets);
    if (_options.level || !_options.levelFile.empty()) {
      auto container = _assets.Load<TolvekCore::Managers::ManagerContainer>(
          TolvekGame::kManagerContainerPath, error);
      if (!container) return false;
      TolvekCore::Blueprint levelFile;
      if (!_options.levelFile.empty()) {
        std::shared_ptr<const engine::Template> level;
        std::error_code code;
        if (!std::filesystem::is_regular_file(_options.levelFile, code)) {
          *error = _options.levelFile + (std::filesystem::exists(_options.levelFile, code)
                                             ? ": not a level file"
                                             : ": no such file");
          return false;
        }
        std::string text;
        if (engine::AtomicFile::Read(_options.levelFile, text) !=
            engine::AtomicFile::ReadResult::Ok) {
          *error = _options.levelFile + ": cannot be read";
          return false;
        }
        try {
          level = _assets.ParseTemplate(_options.levelFile, text);
        } catch (const std::exception& e) {
          *error = e.what();
          return false;
        }
        levelFile = TolvekCore::Blueprint(level);
      }
      // Captured by value, because the set-up may run after Start's locals are gone. Without
      // --level the index is 0, and a level file resets it to 0 anyway.
      container->initializeSecondaryManagers.push_back(TolvekCore::Blueprint::Of<StartLevelChoice>(
          "StartLevelChoice", [level = _options.level.value_or(0), levelFile](StartLevelChoice& c) {
            c.level = level;
            c.levelFile = levelFile;
          }));
    }
    if (_replay) {
      // The size is set before the scene loads, so that what is built then sees the right screen.
      // A replay without frames falls back to 1080 by 1920.
      _world.GetInput().SetScreenSize(_replay->frames.empty() ? kScreen
                                                              : _replay->frames[0].screen);
      if (!_world.HasScene(_replay->scene)) {
        *error = "the replay starts at a scene this program does not have: " + _replay->scene;
        return false;
      }
      return _world.LoadSceneNow(_replay->scene);
    }
    _world.GetInput().SetScreenSize(kScreen);
    return _world.LoadSceneNow(_options.intro ? TolvekGame::kLogoSceneName
                                              : TolvekGame::kGameSceneName);
  }

  void Run() {
    while (!_stopped) {
      // Limits are tested before the frame: --frames 0 runs none, and the time may pass maxSeconds
      // by up to one step. The replay test also keeps RunFrame's index inside the recorded frames.
      if (_options.frames && _frame >= *_options.frames) break;
      if (_replay && _frame >= static_cast<int64_t>(_replay->frames.size())) break;
      if (_world.GetClock().Time() >= _options.maxSeconds) break;
      RunFrame();
    }
  }

  // A level failed to build (its error was logged): the run stopped there.
  bool LevelFailedToLoad() const { return _levelFailedToLoad; }
  int64_t Frame() const { return _frame; }
  LevelReport& Report() { return _report; }
  // The money the level in play has earned so far, as the screen shows it.
  static double LevelMoney() {
    auto* score = Singleton::Get<TolvekCore::Managers::ScoreManager>();
    return score && score->LevelScore() ? score->LevelScore()->Value() : 0.0;
  }
  double Time() const { return _world.GetClock().Time(); }

  // The keys are present whatever is missing: a value that cannot be read is null, or "none" for
  // the state. It reads live managers, so it has to be called before the world goes.
  ordered_json Summary() const {
    ordered_json summary;
    summary["outcome"] = OutcomeName(_lastOutcome);
    summary["frames"] = _frame;
    summary["seconds"] = Time();
    summary["levelsEnded"] = _levelsEnded;
    auto* game = Singleton::Get<GameManager>();
    if (game) {
      engine::FieldContext context{false, nullptr, nullptr};
      summary["core"] = engine::WriteValue(*game->GetCoreSaveData(), context);
    } else {
      summary["core"] = nullptr;
    }
    summary["money"] =
        game && game->gameScore ? ordered_json(game->gameScore->Value()) : ordered_json();
    GameStateHandler* state = GameStateHandler::Instance();
    summary["state"] = state ? TolvekCore::Utility::GameStateName(state->CurrentState()) : "none";
    // Where the runner stands (its root) and where steering put its model, or null without one.
    if (auto* player = TolvekGame::Player::PlayerManager::Instance()) {
      const engine::Vector3 p = player->GetTransform().Position();
      const engine::Vector3 model = player->model ? player->model->GetTransform().Position() : p;
      summary["player"] = {{"position", {p.x, p.y, p.z}},
                           {"model", {model.x, model.y, model.z}},
                           {"distance", player->CurrentDistance()},
                           {"speed", player->CurrentSpeed()}};
    } else {
      summary["player"] = nullptr;
    }
    return summary;
  }

 private:
  // The order matters: input is gathered under the current frame number and handed over before the
  // world runs. _frame goes up after that, so what the world raises while running is traced under
  // the number its input had, and WatchGame sees the state and time the frame left behind.
  void RunFrame() {
    _events.clear();
    float seconds = kFrameSeconds;
    if (_replay) {
      const engine::FrameStep& step = _replay->frames[static_cast<size_t>(_frame)];
      for (const engine::InputEvent& e : _replay->input.EventsAt(_frame)) _events.push_back(e);
      _world.GetInput().SetScreenSize(step.screen);
      seconds = step.seconds;
    }
    if (_script) {
      for (const engine::InputEvent& e : _script->EventsAt(_frame)) _events.push_back(e);
    }
    AddRequestedInput();
    if (_options.autoplay) _autoplay.AddInput(_world, _frame, _events);
    _world.GetInput().BeginFrame(_events);
    _world.RunFrame(seconds);
    ++_frame;
    WatchGame();
  }

  void AddRequestedInput() {
    // The finger lifts one frame after it went down: a Down in frame 120 gets its Up in 121, even
    // if the level changed between.
    if (_tapUpPending) {
      _events.push_back({_frame, engine::InputEventType::Up, kTapPoint.x, kTapPoint.y});
      _tapUpPending = false;
    }
    auto* level = _level.Get();
    GameStateHandler* state = GameStateHandler::Instance();
    // The tap waits until the screen takes it: a level loads under the fader's cover.
    if (_options.tap && !_options.autoplay && level && !_tapped && state &&
        state->CurrentState() == GameState::Init &&
        !engine::ui::UISystem::GetOrAdd(_world).IsPointOverUI(kTapPoint)) {
      _events.push_back({_frame, engine::InputEventType::Down, kTapPoint.x, kTapPoint.y});
      _tapUpPending = true;
      _tapped = true;
    }
    // Pressed once a level. The small allowance covers rounding in the summed frame times: with a
    // first touch at 1.0 and --win-after 2, a clock reading of 2.9999995 already counts.
    if (_options.winAfter && _firstTouchTime && !_winPressed &&
        Time() - *_firstTouchTime >= *_options.winAfter - 1e-6) {
      engine::InputEvent key{_frame, engine::InputEventType::Key};
      key.key = engine::Key::N;
      _events.push_back(key);
      _winPressed = true;
    }
  }

  // Follows the managers and the level after each frame: hooks the game manager's win and fail
  // lists, notices a new level and its first tap, and acts on a level's end.
  void WatchGame() {
    auto* game = Singleton::Get<GameManager>();
    // Compared by object, so a new game manager is hooked and the same one is not hooked twice in
    // a row. The listeners just note the outcome; acting on it waits until the world's frame is
    // over, instead of changing levels in the middle of it.
    if (game && _hooked.Get() != game) {
      _hooked = game;
      game->OnLevelWinStarted.Add([this] { _ended = Outcome::Win; });
      game->OnLevelFailStarted.Add([this] { _ended = Outcome::Fail; });
    }
    auto* levels = Singleton::Get<LevelManager>();
    if (levels && levels->LastLoadFailed()) {
      _levelFailedToLoad = true;
      _stopped = true;
      return;
    }
    engine::GameObject* current = levels ? levels->CurrentLevel() : nullptr;
    // A different level object starts the tap, the N key and the touch time afresh. The current
    // level may also be null, and then nothing is reported as loaded.
    if (current != _level.Get()) {
      _level = current;
      _tapped = false;
      _winPressed = false;
      _firstTouchTime.reset();
      if (current) {
        const bool random = levels->IsRandom && !levels->RandomLevelList().empty();
        const int count = static_cast<int>(random ? levels->RandomLevelList().size()
                                                  : levels->LevelList().size());
        // The index is held to the list: 12 in a list of 10 is reported as 9. With an empty list
        // count - 1 is -1, and max lifts it to 0, because clamp needs an upper bound that is not
        // below its lower one.
        _report.LevelLoaded(*current, random ? "randomLevelList" : "levelList",
                            std::clamp(levels->CurrentLevelIndex, 0, std::max(count - 1, 0)),
                            Time());
      }
    }
    if (current && !_firstTouchTime) {
      auto* level = current->GetComponent<TolvekGame::InGame::Level>();
      if (level && level->IsFirstTouched) {
        _firstTouchTime = Time();
        _report.FirstTouch(Time());
      }
    }
    if (_ended != Outcome::None) LevelEnded(*game);
  }

  // Clearing _ended first makes one ending count once. The report takes the score before a button
  // is pressed, since the press moves the game on.
  void LevelEnded(GameManager& game) {
    const Outcome outcome = _ended;
    _ended = Outcome::None;
    _lastOutcome = outcome;
    ++_levelsEnded;
    _report.LevelEnded(OutcomeName(outcome), Time(), LevelMoney());
    if (_options.until) {
      // End accepts either outcome. For the others the two comparisons must agree: with --until
      // fail, a fail gives false == false and stops, while a win gives false == true and goes on.
      const bool reached = *_options.until == SimOptions::Until::End ||
                           (*_options.until == SimOptions::Until::Win) == (outcome == Outcome::Win);
      if (reached) _stopped = true;
    }
    if (_options.levels && _levelsEnded >= *_options.levels) _stopped = true;
    // Pressing on to another level is left to --levels runs. With --until win alone, a fail is
    // counted and the run goes on without a button press from here.
    if (_stopped || !_options.levels) return;
    // As the result screen's button would.
    if (outcome == Outcome::Win) {
      game.NextLevelButtonClicked();
    } else {
      game.RestartLevelClicked();
    }
  }

  SimOptions _options;
  std::optional<engine::InputScript> _script;
  std::optional<Replay> _replay;
  engine::AssetLibrary _assets;
  // Before the world, which holds the report's door listeners: the world goes first.
  LevelReport _report;
  Autoplay _autoplay;
  engine::World _world;
  std::vector<engine::InputEvent> _events;
  int64_t _frame = 0;
  bool _stopped = false;
  bool _levelFailedToLoad = false;

  engine::Handle<GameManager> _hooked;
  engine::Handle<engine::GameObject> _level;
  bool _tapped = false;
  bool _tapUpPending = false;
  bool _winPressed = false;
  std::optional<double> _firstTouchTime;
  Outcome _ended = Outcome::None;
  Outcome _lastOutcome = Outcome::None;
  int _levelsEnded = 0;
};

// A fresh folder under the system's temporary one, removed with what it holds when done.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code code;
    // The process id keeps runs side by side apart. A folder left by an earlier process with the
    // same id is cleared first, so the replay starts from its own data.
    _path = std::filesystem::temp_directory_path(code) /
            ("swerveshot-replay-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::remove_all(_path, code);
  }
  ~ScratchFolder() {
    std::error_code code;
    std::filesystem::remove_all(_path, code);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string Path() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

int Fail(const std::string& message, int code) {
  std::fprintf(stderr, "swerveshot sim: %s\n", message.c_str());
  return code;
}

}  // namespace

// Returns 0 for a finished run, won or lost, 1 when the game does not start or a level fails to
// load, and 2 for options, folders and files turned down here.
int RunSimulator(int argc, char** argv) {
  if (std::optional<int> answered =
          AnswerHelpOrVersion(argc, argv, 1, "swerveshot sim", SimUsage())) {
    return *answered;
  }
  std::string error;
  std::optional<SimOptions> options = ParseSimOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "swerveshot sim: %s\n%s", error.c_str(), SimUsage());
    return 2;
  }
  std::error_code code;
  if (!options->assetsDir.empty() && !std::filesystem::is_directory(options->assetsDir, code)) {
    return Fail("no assets folder at " + options->assetsDir, 2);
  }
  std::optional<Replay> replay;
  std::optional<ScratchFolder> scratch;
  if (!options->replayPath.empty()) {
    replay = Replay::Load(options->replayPath, &error);
    if (!replay) return Fail(error, 2);
    // Played from the data the run started with, in a folder of its own unless one is named.
    if (options->dataDir.empty()) {
      scratch.emplace();
      options->dataDir = scratch->Path();
    }
    // The recorded seed replaces --seed, since another would send the random choices elsewhere.
    options->seed = replay->seed;
  }
  if (!options->dataDir.empty()) engine::DataFolder::SetPath(options->dataDir);
  if (!engine::DataFolder::Ensure(engine::DataFolder::Path(), &error)) return Fail(error, 2);
  // The data goes in before the game is created, so that it finds the recorded save and not what
  // the folder held.
  if (replay && !replay->RestoreData(engine::DataFolder::Path(), &error)) return Fail(error, 2);
  engine::Random::Shared().InitState(options->seed);

  std::optional<engine::InputScript> script;
  if (!options->inputScript.empty()) {
    script = engine::InputScript::Load(options->inputScript, &error);
    if (!script) return Fail(error, 2);
  }

  // Opened first, so that a report that cannot be written stops the run before it starts.
  std::FILE* reportFile = nullptr;
  if (!options->reportPath.empty()) {
    reportFile = std::fopen(options->reportPath.c_str(), "wb");
    if (!reportFile) return Fail("cannot write " + options->reportPath, 2);
  }

  // Declared before the trace and so destroyed after it: the trace's clock holds a reference to
  // this pointer. Until the simulation exists the clock gives frame 0 and time 0.
  std::unique_ptr<Simulation> simulation;
  std::unique_ptr<TraceSession> trace;
  if (!options->tracePath.empty()) {
    trace = TraceSession::Open(
        options->tracePath,
        [&simulation](int64_t& frame, double& time) {
          frame = simulation ? simulation->Frame() : 0;
          time = simulation ? simulation->Time() : 0.0;
        },
        &error);
    if (!trace) {
      if (reportFile) std::fclose(reportFile);
      return Fail(error, 2);
    }
  }
  // The simulator never goes on the network: remote values come from the cached copy alone.
  StartPublisherKitOffline();
  simulation = std::make_unique<Simulation>(*options, std::move(script), std::move(replay));
  // Hooked after the kit's start, which HookGame needs, and before Start, so that the loading of
  // the first scene is traced too.
  if (trace) trace->HookGame();
  const bool started = simulation->Start(&error);
  if (started) simulation->Run();
  LevelReport& report = simulation->Report();
  report.RunStopped(simulation->Time(), Simulation::LevelMoney());
  const std::string summary = simulation->Summary().dump() + "\n";
  // Closed while the simulation still lives, so the world's teardown is not traced. With "--trace
  // -" this also keeps the summary after the trace's last line.
  trace.reset();
  bool reportWritten = true;
  if (reportFile) {
    const std::string text = report.ToJson().dump(2) + "\n";
    reportWritten = std::fwrite(text.data(), 1, text.size(), reportFile) == text.size();
    // fclose flushes what is buffered, so a full disk may show up here first. It stands on the
    // left of && so that the file is closed even after a short write.
    reportWritten = std::fclose(reportFile) == 0 && reportWritten;
  }
  if (!started) return Fail("cannot start the game: " + error, 1);
  // The level's own error has been written: a bad level file ends the run at once.
  if (simulation->LevelFailedToLoad()) return 1;
  if (options->autoplay || !options->reportPath.empty()) {
    for (const LevelResult& level : report.Levels()) {
      std::printf("%s\n", LevelReport::Line(level).c_str());
    }
  }
  if (!reportWritten) return Fail("cannot write " + options->reportPath, 2);
  std::fwrite(summary.data(), 1, summary.size(), stdout);
  return 0;
}

}  // namespace app
