/*
 * Reads and writes input recordings as JSON lines and finds the events of a given frame. Load
 * reads a file and passes its text to Parse, which checks one line at a time and adds the good
 * events; the first bad line fails the whole script. Add keeps the events sorted by frame, which
 * the binary search in EventsAt relies on. ToText writes them back through FormatLine, in frame
 * order and not in the order of the source text.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/JsonLimits.h"
#include "engine/input/Input.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

template <>
struct EnumNames<InputEventType> {
  static constexpr EnumName<InputEventType> values[] = {{InputEventType::Down, "down"},
                                                        {InputEventType::Move, "move"},
                                                        {InputEventType::Up, "up"},
                                                        {InputEventType::Key, "key"}};
};

namespace {

// An event line is one flat object; its depth limit is the stored files'.
constexpr JsonLimits kLineLimits{0, kStoredFileLimits.maxDepth};

std::string_view TypeName(InputEventType t) {
  return EnumToName(t);
}

std::optional<InputEventType> TypeFromName(std::string_view name) {
  return EnumFromName<InputEventType>(name);
}

// 12 prints as 12 and 12.5 as 12.5, while 0.1f widens to double first and prints as
// 0.10000000149011612, which reads back as the same float.
std::string Number(float v) {
  // Whole pixels print as integers; anything else (far beyond any screen too, where converting
  // to an integer would overflow) as the shortest round-trip form.
  if (std::fabs(v) < 1e15f && v == std::trunc(v)) {
    return std::to_string(static_cast<int64_t>(v));
  }
  return nlohmann::json(v).dump();
}

bool ReadNumber(const nlohmann::json& line, const char* key, float& out, std::string& why) {
  auto it = line.find(key);
  // A number past the float range would become infinite, which the script cannot write back.
  if (it == line.end() || !it->is_number() || !std::isfinite(it->get<float>())) {
    why = std::string("needs a number \"") + key + "\"";
    return false;
  }
  out = it->get<float>();
  return true;
}

// Fills `e` field by field and stops at the first problem, with `why` phrased to follow "line N ".
// On failure `e` may be half filled, so the caller drops it.
bool ParseEvent(const nlohmann::json& line, InputEvent& e, std::string& why) {
  if (!line.is_object()) {
    why = "is not a JSON object";
    return false;
  }
  auto frame = line.find("frame");
  // A fraction such as 12.5 is no integer and is refused, as is an unsigned value above the int64
  // range, which turns negative when read as int64_t.
  if (frame == line.end() || !frame->is_number_integer() || frame->get<int64_t>() < 0) {
    why = "needs a non-negative integer \"frame\"";
    return false;
  }
  e.frame = frame->get<int64_t>();
  auto type = line.find("type");
  std::optional<InputEventType> t;
  if (type != line.end() && type->is_string()) t = TypeFromName(type->get<std::string>());
  if (!t) {
    why = "needs \"type\": \"down\", \"move\", \"up\" or \"key\"";
    return false;
  }
  e.type = *t;
  if (e.type == InputEventType::Key) {
    auto key = line.find("key");
    if (key == line.end() || !key->is_string() ||
        (e.key = KeyFromName(key->get<std::string>())) == Key::Unknown) {
      why = "needs a known \"key\"";
      return false;
    }
    return true;
  }
  if (!ReadNumber(line, "x", e.x, why) || !ReadNumber(line, "y", e.y, why)) return false;
  auto finger = line.find("finger");
  if (finger != line.end()) {
    if (!finger->is_number_integer() || finger->get<int64_t>() < 0) {
      why = "has a \"finger\" that is not a non-negative integer";
      return false;
    }
    // Compared as 64-bit before the cast to int, so a huge number cannot wrap into a valid slot.
    if (finger->get<int64_t>() >= Input::kMaxFingers) {
      why = "has a \"finger\" beyond the " + std::to_string(Input::kMaxFingers) +
            " finger slots (0 to " + std::to_string(Input::kMaxFingers - 1) + ")";
      return false;
    }
    e.finger = static_cast<int>(finger->get<int64_t>());
  }
  return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
  InputScript script;
  size_t lineNumber = 0;
  size_t start = 0;
  // start may equal the size: that pass sees the empty rest after a final newline, or an empty
  // text, and skips it as blank.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Blank lines are skipped but still counted, so the number in an error matches the file. A
    // lone carriage return counts as blank, which covers files with CRLF line ends.
    if (raw.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    // One event is a flat object; deeper text is refused before the parser copies it.
    nlohmann::json line = CheckJsonLimits(raw, kLineLimits).empty()
                              ? nlohmann::json::parse(raw, nullptr, false)
                              : nlohmann::json(nlohmann::json::value_t::discarded);
    InputEvent e;
    std::string why;
    if (line.is_discarded()) {
      why = "is not valid JSON";
    } else if (ParseEvent(line, e, why)) {
      script.Add(e);
      continue;
    }
    if (error) *error = "line " + std::to_string(lineNumber) + " " + why;
    return std::nullopt;
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
  std::error_code code;
  // With an error code the check does not throw; if it fails, the read below decides the outcome.
  if (std::filesystem::is_directory(path, code)) {
    if (error) *error = path + ": is a folder, not an input script";
    return std::nullopt;
  }
  std::string text;
  if (AtomicFile::ReadResult read = AtomicFile::Read(path, text);
      read != AtomicFile::ReadResult::Ok) {
    if (error)
      *error =
          path + (read == AtomicFile::ReadResult::Missing ? ": no such file" : ": cannot be read");
    return std::nullopt;
  }
  std::string why;
  auto script = Parse(text, &why);
  if (!script && error) *error = path + ": " + why;
  return script;
}

std::string InputScript::FormatLine(const InputEvent& e) {
  std::string s = "{\"frame\": " + std::to_string(e.frame) + ", \"type\": \"" +
                  std::string(TypeName(e.type)) + "\"";
  if (e.type == InputEventType::Key) {
    s += ", \"key\": \"" + std::string(KeyName(e.key)) + "\"}";
    return s;
  }
  s += ", \"x\": " + Number(e.x) + ", \"y\": " + Number(e.y);
  // Finger 0 is left out because that is the default when the line is parsed.
  if (e.finger != 0) s += ", \"finger\": " + std::to_string(e.finger);
  s += "}";
  return s;
}

void InputScript::Add(const InputEvent& e) {
  // upper_bound places the event after those with the same frame, so ties keep their arrival
  // order: adding 5 to 3, 5, 5, 9 inserts before the 9.
  auto at = std::upper_bound(_events.begin(), _events.end(), e.frame,
                             [](int64_t f, const InputEvent& x) { return f < x.frame; });
  _events.insert(at, e);
}

std::span<const InputEvent> InputScript::EventsAt(int64_t frame) const {
  auto lo = std::lower_bound(_events.begin(), _events.end(), frame,
                             [](const InputEvent& x, int64_t f) { return x.frame < f; });
  auto hi = std::upper_bound(lo, _events.end(), frame,
                             [](int64_t f, const InputEvent& x) { return f < x.frame; });
  // With no match both bounds meet and the span is empty. It points into _events, so a later Add
  // can invalidate it.
  return {_events.data() + (lo - _events.begin()), static_cast<size_t>(hi - lo)};
}

std::string InputScript::ToText() const {
  std::string text;
  for (const InputEvent& e : _events) {
    text += FormatLine(e);
    text += '\n';
  }
  return text;
}

}  // namespace engine
