/*
 * Turns save records into JSON text and back, with one Write and one Read overload per record
 * type. Write builds an object in a fixed field order and Finish adds the byte order mark. Read
 * goes through ReadObject, which parses the text and hands a FieldReader to the record's own field
 * list. A missing key leaves the field as the caller had it and an unknown key is ignored, but a
 * value of the wrong kind makes Read return false. The record may then hold a mix of old and new
 * values.
 */
#include "game/flow/SaveRecordFormat.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace TolvekCore::Managers::SaveRecordFormat {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using TolvekGame::InGame::UpgradeSystem::StringToInt;
using TolvekGame::InGame::UpgradeSystem::UpgradeSave;

// Finish writes this mark in front of the object, and ReadObject accepts text with or without it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The shortest decimal that reads back as the same float, so 0.1f is written "0.1".
double ShortestDecimal(float value) {
  char text[32];
  // Nine significant digits are enough for any finite float to read back exactly, so the loop
  // stops there. 0.1f already matches at 6 digits, while 16777216 needs 8. Converting the float
  // straight to double would put 0.10000000149011612 in the file.
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return std::strtod(text, nullptr);
}

// ordered_json keeps insertion order, so fields appear in the order the Write functions assign
// them and equal records give equal text.
std::string Finish(const ordered_json& object) {
  return std::string(kByteOrderMark) + object.dump();
}

ordered_json StringToIntList(const std::vector<StringToInt>& list) {
  ordered_json array = ordered_json::array();
  // Each entry becomes an object with "Key" and "Value", the names that ReadStringToInt looks up;
  // change them together.
  for (const StringToInt& entry : list)
    array.push_back({{"Key", entry.Key}, {"Value", entry.Value}});
  return array;
}

// Reads fields of one JSON object; any value of the wrong kind marks the whole text unreadable.
class FieldReader {
 public:
  // Keeps a reference only, so the JSON object must outlive the reader.
  explicit FieldReader(const json& object) : _object(object) {}

  // Meant to be checked once after all fields are read, since a failure is remembered.
  bool Ok() const { return _ok; }

  void Int(const char* key, int32_t& out) {
    const json* value = Find(key);
    if (!value) return;
    double number = 0.0;
    if (value->is_number_integer() || value->is_number_unsigned()) {
      number = value->get<double>();
    } else if (value->is_number_float()) {
      // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
      number = std::trunc(value->get<double>());
    } else {
      _ok = false;
      return;
    }
    // Limited before the cast, because casting a double outside the range of int32_t is undefined.
    // 3000000000 becomes 2147483647, and a double holds both limits exactly.
    number = std::clamp(number, static_cast<double>(std::numeric_limits<int32_t>::min()),
                        static_cast<double>(std::numeric_limits<int32_t>::max()));
    out = static_cast<int32_t>(number);
  }

  // A count never goes below 0.
  void Count(const char* key, int32_t& out) {
    Int(key, out);
    // Also applies when the key is missing, so a negative value already in the field becomes 0
    // too.
    out = std::max(out, 0);
  }

  void Float(const char* key, float& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_number()) {
      _ok = false;
      return;
    }
    // Keeps the cast within float's range: 1e300 becomes FLT_MAX.
    out = static_cast<float>(std::clamp(value->get<double>(), -static_cast<double>(FLT_MAX),
                                        static_cast<double>(FLT_MAX)));
  }

  void Bool(const char* key, bool& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_boolean()) {
      _ok = false;
      return;
    }
    out = value->get<bool>();
  }

  void String(const char* key, std::string& out) {
    const json* value = Find(key);
    if (!value) return;
    ReadString(*value, out);
  }

  void StringList(const char* key, std::vector<std::string>& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_array()) {
      _ok = false;
      return;
    }
    // The saved array replaces the list instead of adding to it. A missing key returns earlier and
    // keeps the old entries.
    out.clear();
    // A bad element marks the text unreadable, but the loop still goes through the rest.
    for (const json& element : *value) ReadString(element, out.emplace_back());
  }

  // Elements are objects read by `readElement`; a repeated key keeps its first entry.
  template <typename T, typename ReadElement, typename KeyOf>
  void KeyedList(const char* key, std::vector<T>& out, ReadElement readElement, KeyOf keyOf) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_array()) {
      _ok = false;
      return;
    }
    out.clear();
    std::unordered_set<std::string> seen;
    for (const json& element : *value) {
      if (!element.is_object()) {
        _ok = false;
        return;
      }
      // Every element gets its own reader, so its failure has to be passed up to this one by hand.
      FieldReader fields(element);
      T entry;
      readElement(fields, entry);
      if (!fields.Ok()) {
        _ok = false;
        return;
      }
      // The insert succeeds only for a key not seen before. Two entries with key "A" and values 3
      // and 5 leave just the one with 3, and the order of the file is kept.
      if (seen.insert(keyOf(entry)).second) out.push_back(std::move(entry));
    }
  }

 private:
  const json* Find(const char* key) const {
    // The pointer refers into the parsed object and gets no copy; nullptr means the key is absent,
    // which callers treat as "keep the current value".
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
  }

  void ReadString(const json& value, std::string& out) {
    if (value.is_string()) {
      out = value.get<std::string>();
    } else if (value.is_null()) {
      out.clear();
    } else {
      _ok = false;
    }
  }

  const json& _object;
  // Goes from true to false and never back, so a later good field cannot hide an earlier bad one.
  bool _ok = true;
};

void ReadStringToInt(FieldReader& fields, StringToInt& entry) {
  fields.String("Key", entry.Key);
  fields.Int("Value", entry.Value);
}

// Parses the text and reads its object with `readFields`.
template <typename ReadFields>
bool ReadObject(std::string_view text, ReadFields readFields) {
  // On text shorter than the mark, substr gives a shorter view that does not match, so nothing is
  // removed.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  // The final false turns off parse exceptions. Broken text then yields a discarded value, which
  // the object check rejects just as it does an array or a bare number.
  json object = json::parse(text.begin(), text.end(), nullptr, false);
  if (!object.is_object()) return false;
  FieldReader fields(object);
  readFields(fields);
  return fields.Ok();
}

}  // namespace

std::string Write(const CoreSaveData& record) {
  ordered_json object;
  object["LevelNumber"] = record.LevelNumber;
  object["LevelIndex"] = record.LevelIndex;
  object["IsRandom"] = record.IsRandom;
  // Both floats in this record go through ShortestDecimal to stay short and still read back
  // unchanged.
  object["HighDistance"] = ShortestDecimal(record.HighDistance);
  object["LevelEndCompleteCount"] = record.LevelEndCompleteCount;
  object["Score"] = ShortestDecimal(record.Score);
  return Finish(object);
}

std::string Write(const UpgradeSaveData& record) {
  ordered_json upgrades = ordered_json::array();
  for (const UpgradeSave& entry : record.UpgradeList) {
    upgrades.push_back({{"UpgradeKey", entry.UpgradeKey}, {"UpgradeLevel", entry.UpgradeLevel}});
  }
  ordered_json object;
  object["UpgradeList"] = upgrades;
  object["UpgradeButtonSaveList"] = StringToIntList(record.UpgradeButtonSaveList);
  object["ArrowLevel"] = record.ArrowLevel;
  object["BulletPowerDamageLevel"] = record.BulletPowerDamageLevel;
  object["LastUpgradedTapeIndex"] = record.LastUpgradedTapeIndex;
  object["BulletPowerDamageSaveList"] = StringToIntList(record.BulletPowerDamageSaveList);
  return Finish(object);
}

std::string Write(const StoreSaveData& record) {
  ordered_json object;
  object["CostumeList"] = record.CostumeList;
  object["CurrentCostume"] = record.CurrentCostume;
  object["AccessoryList"] = record.AccessoryList;
  object["CurrentAccessory"] = record.CurrentAccessory;
  object["LastUnlockedCosmeticLevel"] = record.LastUnlockedCosmeticLevel;
  return Finish(object);
}

std::string Write(const ZoneSaveData&) {
  // The record contributes no fields, so the text is the mark followed by {}.
  return Finish(ordered_json::object());
}

std::string Write(const RemoteSaveData&) {
  return Finish(ordered_json::object());
}

bool Read(std::string_view text, CoreSaveData& record) {
  return ReadObject(text, [&](FieldReader& fields) {
    fields.Count("LevelNumber", record.LevelNumber);
    // Read without a lower limit, so it can come back negative; LevelManager clamps the index when
    // it picks a template.
    fields.Int("LevelIndex", record.LevelIndex);
    fields.Bool("IsRandom", record.IsRandom);
    fields.Float("HighDistance", record.HighDistance);
    fields.Count("LevelEndCompleteCount", record.LevelEndCompleteCount);
    fields.Float("Score", record.Score);
  });
}

bool Read(std::string_view text, UpgradeSaveData& record) {
  // Returns the key by value, so the set of seen keys does not depend on the entry, which is moved
  // into the list afterwards.
  auto byKey = [](const StringToInt& entry) { return entry.Key; };
  return ReadObject(text, [&](FieldReader& fields) {
    // An upgrade with a negative level comes back at 0, but an entry of the wrong kind rejects the
    // whole text.
    fields.KeyedList(
        "UpgradeList", record.UpgradeList,
        [](FieldReader& element, UpgradeSave& entry) {
          element.String("UpgradeKey", entry.UpgradeKey);
          element.Count("UpgradeLevel", entry.UpgradeLevel);
        },
        [](const UpgradeSave& entry) { return entry.UpgradeKey; });
    fields.KeyedList("UpgradeButtonSaveList", record.UpgradeButtonSaveList, ReadStringToInt, byKey);
    fields.Int("ArrowLevel", record.ArrowLevel);
    fields.Int("BulletPowerDamageLevel", record.BulletPowerDamageLevel);
    fields.Count("LastUpgradedTapeIndex", record.LastUpgradedTapeIndex);
    fields.KeyedList("BulletPowerDamageSaveList", record.BulletPowerDamageSaveList, ReadStringToInt,
                     byKey);
  });
}

bool Read(std::string_view text, StoreSaveData& record) {
  return ReadObject(text, [&](FieldReader& fields) {
    // Unlike the keyed upgrade lists, the costume and accessory lists keep repeated names.
    fields.StringList("CostumeList", record.CostumeList);
    fields.String("CurrentCostume", record.CurrentCostume);
    fields.StringList("AccessoryList", record.AccessoryList);
    fields.String("CurrentAccessory", record.CurrentAccessory);
    fields.Int("LastUnlockedCosmeticLevel", record.LastUnlockedCosmeticLevel);
  });
}

bool Read(std::string_view text, ZoneSaveData&) {
  // Any JSON object is accepted whatever it contains; other text still returns false.
  return ReadObject(text, [](FieldReader&) {});
}

bool Read(std::string_view text, RemoteSaveData&) {
  return ReadObject(text, [](FieldReader&) {});
}

}  // namespace TolvekCore::Managers::SaveRecordFormat
