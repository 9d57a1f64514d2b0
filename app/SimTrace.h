#pragma once
// The simulator's trace: one JSON object a line for every bus message, game-state change, manager
// event list raised, save record written and level load, each stamped with the frame number and
// the game time.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/publisher/PublisherKit.h"
#include "game/core/TraceSink.h"

namespace app {

class SimTrace final : public TolvekCore::Diagnostics::TraceSink {
 public:
  using Clock = std::function<void(int64_t& frame, double& time)>;

  // Writes to `out` (left open); `clock` tells the moment of each line.
  SimTrace(std::FILE* out, Clock clock) : _out(out), _clock(std::move(clock)) {}

  void MessagePublished(std::string_view className, const nlohmann::ordered_json& fields) override;
  void GameStateChanged(int from, int to) override;
  void ManagerEventRaised(std::string_view name) override;
  void RecordWritten(std::string_view path, std::string_view text) override;
  void LevelLoaded(int index, std::string_view listName) override;
  // The publisher kit's level events.
  void PublisherLevelEvent(const engine::publisher::LevelEvent& event);
  // Warnings and errors the program wrote (stored data recovered, a file that would not load).
  void LogLine(std::string_view level, std::string_view title, std::string_view message);

 private:
  nlohmann::ordered_json Line(const char* type) const;
  void Write(const nlohmann::ordered_json& line);

  std::FILE* _out;
  Clock _clock;
};

// A run's trace from opening to closing: the file (or standard output for "-"), the log's
// warnings and errors from the moment it opens, and the game's flow and the publisher kit's level
// events once hooked. Destroying it unhooks everything and closes the file.
class TraceSession {
 public:
  // Null, with `error` set, when the file cannot be written.
  static std::unique_ptr<TraceSession> Open(const std::string& path, SimTrace::Clock clock,
                                            std::string* error);
  ~TraceSession();
  TraceSession(const TraceSession&) = delete;
  TraceSession& operator=(const TraceSession&) = delete;

  // Once the publisher kit has started.
  void HookGame();

 private:
  TraceSession(std::FILE* file, SimTrace::Clock clock)
      : _file(file), _trace(file, std::move(clock)) {}

  std::FILE* _file;
  SimTrace _trace;
};

}  // namespace app
