/*
 * Keeps typed values in a map and converts the whole map to and from JSON text. Loading parses
 * into a separate map and swaps it in only when every entry is valid, so a bad file changes
 * nothing. Setters and deletes change memory alone; nothing reaches the disk until Save. One mutex
 * guards the map and another puts saves in sequence; Save takes the save mutex first, then the map
 * mutex through ToText.
 */
#include "engine/storage/PreferenceStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/ShortestDecimal.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredFile.h"

namespace engine {

// The file is one JSON object: each key maps to {"int": n}, {"float": x} or {"string": "s"}, so
// that a float that happens to be whole reads back as a float.
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the variant's index(), so the order must match the alternatives of Value: int, float,
// string.
constexpr const char* kKindNames[] = {"int", "float", "string"};

// Accepts exactly one member whose name and JSON type agree; on false, `value` is left as it was.
bool ReadEntry(const Json& entry, std::variant<int, float, std::string>& value) {
  if (!entry.is_object() || entry.size() != 1) return false;
  // Keep the iterator alive: the key and value are read through it.
  auto only = entry.begin();
  const std::string& kind = only.key();
  const Json& stored = only.value();
  if (kind == "int" && stored.is_number_integer()) {
    long long n = stored.get<long long>();
    // The check runs on the wide type before narrowing: 3000000000 is refused, not wrapped to a
    // negative int.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(n);
  } else if (kind == "float" && (stored.is_number() || stored.is_null())) {
    // Non-finite floats are written as null by JSON writers.
    value = stored.is_null() ? std::numeric_limits<float>::quiet_NaN() : stored.get<float>();
  } else if (kind == "string" && stored.is_string()) {
    value = stored.get<std::string>();
  } else {
    return false;
  }
  return true;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string filePath) : _filePath(std::move(filePath)) {
  Load();
}

void PreferenceStore::Load() {
  // Moved aside, recovered from the backup or started empty as a save record would be.
  LoadStoredFile(
      _filePath,
      [](std::string_view text, void* store, std::string* error, std::vector<std::string>&) {
        return static_cast<PreferenceStore*>(store)->LoadText(text, error);
      },
      this, [](void* store) { static_cast<PreferenceStore*>(store)->DeleteAll(); });
}

bool PreferenceStore::LoadText(std::string_view text, std::string* error) {
  // Limits are checked on the raw text, so text that breaks them never reaches the parser.
  if (std::string problem = CheckJsonLimits(text, kStoredFileLimits); !problem.empty()) {
    if (error) *error = problem;
    return false;
  }
  // With exceptions off, malformed text gives a discarded value, which fails is_object() below.
  Json object = Json::parse(text, nullptr, false);
  std::map<std::string, Value> values;
  bool good = object.is_object();
  // A non-object starts at end(), since key() throws on arrays and plain values. The first bad
  // entry ends the loop and rejects the whole text.
  for (auto it = good ? object.begin() : object.end(); good && it != object.end(); ++it) {
    Value value;
    good = ReadEntry(it.value(), value);
    values.emplace(it.key(), std::move(value));
  }
  if (!good) {
    if (error) *error = "not a preference file";
    return false;
  }
  // Locked only for the swap, so other threads can use the old values during parsing.
  std::lock_guard lock(_mutex);
  _values = std::move(values);
  return true;
}

// Returns a copy made under the lock. Kinds are not converted: a key set with SetInt to 3 gives
// GetFloat its default, not 3.0.
template <typename T>
T PreferenceStore::Get(const std::string& key, T defaultValue) const {
  std::lock_guard lock(_mutex);
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

void PreferenceStore::Set(const std::string& key, Value value) {
  std::lock_guard lock(_mutex);
  // Replaces the kind along with the value, so SetFloat on an int key makes later GetInt calls
  // return their default.
  _values[key] = std::move(value);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  return Get(key, defaultValue);
}
float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  return Get(key, defaultValue);
}
std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
  return Get(key, defaultValue);
}
void PreferenceStore::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
  Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, std::string value) {
  Set(key, std::move(value));
}

bool PreferenceStore::HasKey(const std::string& key) const {
  std::lock_guard lock(_mutex);
  return _values.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(_mutex);
  _values.erase(key);
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(_mutex);
  _values.clear();
}

std::string PreferenceStore::ToText() const {
  Json object = Json::object();
  {
    std::lock_guard lock(_mutex);
    // The map iterates in key order and ordered_json keeps it, so equal contents give equal text
    // whatever order they were set in; Save's unchanged check relies on this.
    for (const auto& [key, value] : _values) {
      Json stored = std::visit(
          [](const auto& v) -> Json {
            // Stored directly, a float would widen to double and 0.1f would print as
            // 0.10000000149011612.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
              return ShortDouble(v);
            } else {
              return v;
            }
          },
          value);
      // The double braces build a one-member object, such as {"int": 5}, the shape ReadEntry
      // expects.
      object[key] = Json{{kKindNames[value.index()], std::move(stored)}};
    }
  }
  // Invalid UTF-8 in a key or string is written as the replacement character; the default handler
  // would throw.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool PreferenceStore::Save() {
  // One save at a time, so an older snapshot never lands after a newer one.
  std::lock_guard saving(_saveMutex);
  std::string error;
  // The map lock is released when ToText returns, so reads and sets are not held up by the disk.
  if (AtomicFile::WriteIfChanged(_filePath, ToText(), &error) == AtomicFile::WriteResult::Failed) {
    Log::Error("Storage", "cannot save preferences: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
