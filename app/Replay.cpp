/*
 * Turns a recorded run into JSON lines and back. Parse takes the first line that is not blank as
 * the start, then lets each frame line append a step and each event line attach to the newest
 * frame; ToText writes the same order. The screen size is a running value on both sides, stated
 * only where it changes. SnapshotData fills the data that goes into the start line, and
 * RestoreData writes it out to a folder. The parsing helpers phrase `why` to follow "line N",
 * which Parse puts in front.
 */
#include "app/Replay.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace app {

namespace {

using nlohmann::json;

// Needs exactly two JSON integers, so 540.0 is refused. When a size is zero or negative, `out` has
// already been overwritten by the time this returns false.
bool ReadScreen(const json& value, engine::Vector2Int& out) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
      !value[1].is_number_integer()) {
    return false;
  }
  out = {value[0].get<int>(), value[1].get<int>()};
  return out.x > 0 && out.y > 0;
}

// A data file's name: a plain name in the folder, nothing that leads out of it.
bool PlainFileName(const std::string& name) {
  // Both slashes are refused on every platform, so a replay is held to one rule wherever it is
  // played. A NUL is refused because C file calls would end the name there. RestoreData relies on
  // this when it joins names to its folder.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// Checks the start line; `why` says what is wrong.
bool ParseStart(const json& line, Replay& replay, engine::Vector2Int& screen, std::string& why) {
  // The `contains` test has to come first: reading a missing key with [] on a const object is
  // undefined.
  if (!line.is_object() || !line.contains("replay")) {
    why = "is not the start of a replay (a {\"replay\": 1, ...} line)";
    return false;
  }
  if (line["replay"] != Replay::kVersion) {
    why = "is a replay of another version (this program plays version " +
          std::to_string(Replay::kVersion) + ")";
    return false;
  }
  const auto seed = line.find("seed");
  // The parser stores an integer as unsigned only when it has no minus sign, so 1 passes while -1
  // and 1.0 do not.
  if (seed == line.end() || !seed->is_number_unsigned()) {
    why = "needs a non-negative integer \"seed\"";
    return false;
  }
  replay.seed = seed->get<uint64_t>();
  const auto firstScreen = line.find("screen");
  if (firstScreen == line.end() || !ReadScreen(*firstScreen, screen)) {
    why = "needs a \"screen\" of two positive integers";
    return false;
  }
  const auto scene = line.find("scene");
  if (scene == line.end() || !scene->is_string() || scene->get<std::string>().empty()) {
    why = "needs the name of the first \"scene\"";
    return false;
  }
  replay.scene = scene->get<std::string>();
  const auto data = line.find("data");
  // "data" may be left out; the replay then starts with no files.
  if (data != line.end()) {
    if (!data->is_object()) {
      why = "has a \"data\" that is not an object of file texts";
      return false;
    }
    for (const auto& [name, text] : data->items()) {
      if (!PlainFileName(name) || !text.is_string()) {
        why = "has a data file \"" + name + "\" that is not a plain name with a text";
        return false;
      }
      replay.data.emplace_back(name, text.get<std::string>());
    }
  }
  return true;
}

// Expects an object with "frame" and "dt", which Parse has tested. Frame numbers run from 0
// without gaps or repeats: with two frames stored, the next line must say 2.
bool ParseFrame(const json& line, Replay& replay, engine::Vector2Int& screen, std::string& why) {
  const auto frame = line.find("frame");
  if (!frame->is_number_integer() ||
      frame->get<int64_t>() != static_cast<int64_t>(replay.frames.size())) {
    why = "is frame " + frame->dump() + " where frame " + std::to_string(replay.frames.size()) +
          " comes next";
    return false;
  }
  const json& dt = line["dt"];
  if (!dt.is_number() || !(dt.get<double>() >= 0.0) || dt.get<double>() > 60.0) {
    why = "needs a \"dt\" of 0 to 60 seconds";
    return false;
  }
  // Without a "screen" the frame takes the size carried over from earlier lines. If frame 1
  // changes 540x960 to 600x960, frame 2 is stored as 600x960 too, so each step holds a full size.
  const auto changed = line.find("screen");
  if (changed != line.end() && !ReadScreen(*changed, screen)) {
    why = "has a \"screen\" that is not two positive integers";
    return false;
  }
  replay.frames.push_back({dt.get<float>(), screen});
  return true;
}

}  // namespace

std::optional<Replay> Replay::Parse(std::string_view text, std::string* error) {
  Replay replay;
  engine::Vector2Int screen;
  bool started = false;
  size_t lineNumber = 0;
  // `start` moves past the newline, so the last line leaves it at size + 1 and ends the loop. A
  // text that ends in a newline gives one more empty line, which is skipped.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    // Blank lines are counted before they are skipped, so the number in an error matches the file.
    ++lineNumber;
    if (raw.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    std::string why;
    // The limits are tested on the raw text before it is parsed. A line beyond them becomes a
    // discarded value, the same result the non-throwing parse gives for bad JSON, so both end in
    // one message.
    const json line = engine::CheckJsonLimits(raw, engine::kStoredFileLimits).empty()
                          ? json::parse(raw, nullptr, false)
                          : json(json::value_t::discarded);
    if (line.is_discarded()) {
      why = "is not valid JSON";
    } else if (!started) {
      started = ParseStart(line, replay, screen, why);
    } else if (line.is_object() && line.contains("dt") && line.contains("frame")) {
      ParseFrame(line, replay, screen, why);
    } else {
      std::optional<engine::InputScript> event = engine::InputScript::Parse(raw, &why);
      if (event) {
        for (const engine::InputEvent& e : event->Events()) {
          // An event must belong to the newest frame: after the lines of frames 0 and 1 the size
          // is 2, so only frame 1 fits. An event before the first frame line fits none.
          if (e.frame + 1 != static_cast<int64_t>(replay.frames.size())) {
            why = "is an event of frame " + std::to_string(e.frame) + " after the line of frame " +
                  std::to_string(static_cast<int64_t>(replay.frames.size()) - 1);
            break;
          }
          replay.input.Add(e);
        }
      } else {
        why = why.substr(why.find(' ', why.find(' ') + 1) + 1);  // drop its own "line 1 "
      }
    }
    if (!why.empty()) {
      if (error) *error = "line " + std::to_string(lineNumber) + " " + why;
      return std::nullopt;
    }
  }
  if (!started) {
    if (error) *error = "is empty, not a replay";
    return std::nullopt;
  }
  return replay;
}

std::optional<Replay> Replay::Load(const std::string& path, std::string* error) {
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    if (error) {
      *error =
          path + (std::filesystem::exists(path, code) ? ": not a replay file" : ": no such file");
    }
    return std::nullopt;
  }
  std::string text;
  if (engine::AtomicFile::Read(path, text) != engine::AtomicFile::ReadResult::Ok) {
    if (error) *error = path + ": cannot be read";
    return std::nullopt;
  }
  std::string why;
  std::optional<Replay> replay = Parse(text, &why);
  if (!replay && error) *error = path + ": " + why;
  return replay;
}

std::string Replay::ToText() const {
  nlohmann::ordered_json start;
  start["replay"] = kVersion;
  start["seed"] = seed;
  // A run without frames has no size of its own; 1x1 is written because Parse refuses a start line
  // without a positive screen.
  const engine::Vector2Int first = frames.empty() ? engine::Vector2Int{1, 1} : frames[0].screen;
  start["screen"] = {first.x, first.y};
  start["scene"] = scene;
  start["data"] = nlohmann::ordered_json::object();
  for (const auto& [name, contents] : data) start["data"][name] = contents;
  // dump() without an indent escapes newlines inside strings, so file contents of many lines still
  // take up a single line here.
  std::string text = start.dump() + "\n";
  engine::Vector2Int screen = first;
  for (size_t i = 0; i < frames.size(); ++i) {
    nlohmann::ordered_json line;
    line["frame"] = i;
    line["dt"] = frames[i].seconds;
    // Compared with the last size written, which begins as the start line's, so frame 0 never
    // repeats it.
    if (!(frames[i].screen == screen)) {
      screen = frames[i].screen;
      line["screen"] = {screen.x, screen.y};
    }
    text += line.dump() + "\n";
    for (const engine::InputEvent& e : input.EventsAt(static_cast<int64_t>(i))) {
      text += engine::InputScript::FormatLine(e) + "\n";
    }
  }
  return text;
}

void Replay::SnapshotData(const std::string& folder) {
  data.clear();
  std::error_code code;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    if (entry.is_regular_file(code)) files.push_back(entry.path());
  }
  // Sorted so that the same folder gives the same replay text whatever order the directory is read
  // in.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    std::string text;
    engine::AtomicFile::Read(file.string(), text);
    // dump() throws on invalid UTF-8. Trying it here drops that one file now, where ToText, which
    // catches nothing, would lose the whole replay later.
    try {
      (void)json(text).dump();  // only UTF-8 text goes into a JSON string
      data.emplace_back(file.filename().string(), text);
    } catch (const json::exception&) {
      engine::Log::Warning("Replay", file.filename().string() + " is not text; left out");
    }
  }
}

// Stops at the first write that fails and leaves the files written so far. Other files already in
// the folder are not removed.
bool Replay::RestoreData(const std::string& folder, std::string* error) const {
  for (const auto& [name, contents] : data) {
    if (!engine::AtomicFile::Write((std::filesystem::path(folder) / name).string(), contents,
                                   error)) {
      return false;
    }
  }
  return true;
}

}  // namespace app
