/*
 * Writes a run's events as JSON lines. Each notification builds a line stamped with frame and
 * time, adds its own fields and writes it out. A TraceSession owns the output: opening it sets the
 * log sink, HookGame adds the game's and the publisher kit's events, and the destructor undoes
 * these before closing the file.
 */
#include "app/SimTrace.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GameState.h"

namespace app {

using nlohmann::ordered_json;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateName;

// ordered_json keeps fields in the order they are added, so frame, time and type lead each line.
ordered_json SimTrace::Line(const char* type) const {
  int64_t frame = 0;
  double time = 0.0;
  _clock(frame, time);
  ordered_json line;
  line["frame"] = frame;
  line["time"] = time;
  line["type"] = type;
  return line;
}

void SimTrace::Write(const ordered_json& line) {
  // dump without an indent stays on one line and escapes line breaks inside strings, so the
  // newline added here ends the record.
  const std::string text = line.dump() + "\n";
  std::fwrite(text.data(), 1, text.size(), _out);
}

void SimTrace::MessagePublished(std::string_view className, const ordered_json& fields) {
  ordered_json line = Line("message");
  line["class"] = className;
  line["fields"] = fields;
  Write(line);
}

void SimTrace::GameStateChanged(int from, int to) {
  ordered_json line = Line("state");
  line["from"] = GameStateName(static_cast<GameState>(from));
  line["to"] = GameStateName(static_cast<GameState>(to));
  Write(line);
}

void SimTrace::ManagerEventRaised(std::string_view name) {
  ordered_json line = Line("event");
  line["name"] = name;
  Write(line);
}

void SimTrace::RecordWritten(std::string_view path, std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  ordered_json line = Line("save");
  line["path"] = path;
  // Nested as JSON instead of as a quoted string. The text must be valid JSON: parse throws
  // otherwise.
  line["record"] = ordered_json::parse(text.begin(), text.end());
  Write(line);
}

void SimTrace::LevelLoaded(int index, std::string_view listName) {
  ordered_json line = Line("level");
  line["index"] = index;
  line["list"] = listName;
  Write(line);
}

void SimTrace::LogLine(std::string_view level, std::string_view title, std::string_view message) {
  // The log level serves as the line's type; the copy gives Line the terminated string it needs.
  ordered_json line = Line(std::string(level).c_str());
  line["title"] = title;
  line["message"] = message;
  Write(line);
}

void SimTrace::PublisherLevelEvent(const engine::publisher::LevelEvent& event) {
  ordered_json line = Line("publisher");
  line["event"] = engine::publisher::LevelEventName(event.kind);
  line["level"] = event.levelIndex;
  Write(line);
}

std::unique_ptr<TraceSession> TraceSession::Open(const std::string& path, SimTrace::Clock clock,
                                                 std::string* error) {
  std::FILE* file = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = "cannot write " + path;
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it. The session stays at one heap
  // address, which the pointers handed out below and in HookGame rely on.
  std::unique_ptr<TraceSession> session(new TraceSession(file, std::move(clock)));
  // What reaches standard error reaches the trace too, from the first stored file read on.
  engine::Log::SetSink([trace = &session->_trace](engine::LogLevel level, std::string_view title,
                                                  std::string_view message) {
    engine::Log::WriteToStandardError(level, title, message);
    if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error) {
      trace->LogLine(level == engine::LogLevel::Error ? "error" : "warning", title, message);
    }
  });
  return session;
}

void TraceSession::HookGame() {
  TolvekCore::Diagnostics::SetTraceSink(&_trace);
  engine::publisher::PublisherKit::Shared().OnLevelEvent.Add(
      [this](const engine::publisher::LevelEvent& event) { _trace.PublisherLevelEvent(event); });
}

TraceSession::~TraceSession() {
  // The hooks go first: they point into this session, and a later event would write to a closed
  // file. Standard output is not the session's to close.
  TolvekCore::Diagnostics::SetTraceSink(nullptr);
  engine::publisher::PublisherKit::Shared().OnLevelEvent.RemoveAll();
  engine::Log::SetSink({});
  if (_file != stdout) std::fclose(_file);
}

}  // namespace app
