#pragma once
// Records what the game reports to its trace as short lines ("event OnLevelWinStarted",
// "save /CoreSaveFile.tolvek", "state 0>1", "message FirstTouchREvent", "level levelList 2"),
// so that a test can compare orders. Installed for its lifetime.
#include <string>
#include <vector>

#include "game/core/TraceSink.h"

namespace game_testing {

class TraceRecorder final : public TolvekCore::Diagnostics::TraceSink {
 public:
  TraceRecorder() { TolvekCore::Diagnostics::SetTraceSink(this); }
  ~TraceRecorder() override { TolvekCore::Diagnostics::SetTraceSink(nullptr); }
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  void MessagePublished(std::string_view className, const nlohmann::ordered_json&) override {
    lines.push_back("message " + std::string(className));
  }
  void GameStateChanged(int from, int to) override {
    lines.push_back("state " + std::to_string(from) + ">" + std::to_string(to));
  }
  void ManagerEventRaised(std::string_view name) override {
    lines.push_back("event " + std::string(name));
  }
  void RecordWritten(std::string_view path, std::string_view) override {
    lines.push_back("save " + std::string(path));
  }
  void LevelLoaded(int index, std::string_view listName) override {
    lines.push_back("level " + std::string(listName) + " " + std::to_string(index));
  }

  // The recorded lines that begin with `prefix`.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  }

  std::vector<std::string> lines;
};

}  // namespace game_testing
