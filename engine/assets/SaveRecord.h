#pragma once
// Save records: plain structs whose declared fields are stored as one compact JSON object, keys
// in declaration order, UTF-8 with a leading byte-order mark:
//
//   struct CoreSaveData {
//     int LevelNumber = 0;
//     std::queue<int> PreviousLevelIndexList;  // not declared below, so never written
//     float Score = 0;
//     template <typename Visitor>
//     void Fields(Visitor& v) { v("LevelNumber", LevelNumber); v("Score", Score); }
//   };
//
// Reading accepts the file with or without the mark; missing keys keep the record's values and
// unknown keys are ignored. A file is outside input: text past `kStoredFileLimits` is no record.
// Integers are written as integers, floats as the shortest decimal that reads back as the same
// float (0.1f as 0.1, 2.0f as 2.0).
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredFile.h"

namespace engine {

namespace detail {
std::string RecordJsonToText(const Json& object);
// Parses a record file's text (mark optional) into a JSON object; false with a message.
bool RecordTextToJson(std::string_view text, Json& object, std::string* error);
}  // namespace detail

template <HasFields T>
std::string RecordToText(const T& record) {
  Json object = Json::object();
  FieldContext context{false, nullptr, nullptr};
  FieldWriter writer(object, context);
  const_cast<T&>(record).Fields(writer);
  return detail::RecordJsonToText(object);
}

namespace detail {
// Reads each field on its own: a value that cannot be read leaves its field as it was and is
// named in `badFields`, so one bad value does not cost the rest of the record.
class FieldByFieldReader {
 public:
  FieldByFieldReader(const Json& object, FieldContext& context, std::vector<std::string>& badFields)
      : _reader(object, context), _badFields(badFields) {}

  template <typename T>
  void operator()(std::string_view name, T& value) {
    T kept = value;
    try {
      _reader(name, value);
    } catch (const FieldError& e) {
      value = std::move(kept);
      _badFields.push_back(e.what());
    }
  }

 private:
  FieldReader _reader;
  std::vector<std::string>& _badFields;
};
}  // namespace detail

// Fills `record` from the text, keeping the good fields of a record with bad values: each field
// whose value cannot be read keeps the record's value and is named in `badFields`. False, with
// `record` unchanged, when the text is no record at all (not a JSON object, or past the limits).
template <HasFields T>
bool RecordFromTextKeepingGoodFields(std::string_view text, T& record,
                                     std::vector<std::string>& badFields,
                                     std::string* error = nullptr) {
  Json object;
  if (!detail::RecordTextToJson(text, object, error)) return false;
  FieldContext context{false, nullptr, nullptr};
  detail::FieldByFieldReader reader(object, context, badFields);
  record.Fields(reader);
  return true;
}

// Fills `record` from the text only when every field reads; otherwise `record` is unchanged.
template <HasFields T>
bool RecordFromText(std::string_view text, T& record, std::string* error = nullptr) {
  T candidate = record;
  std::vector<std::string> badFields;
  if (!RecordFromTextKeepingGoodFields(text, candidate, badFields, error)) return false;
  if (!badFields.empty()) {
    if (error) *error = badFields.front();
    return false;
  }
  record = std::move(candidate);
  return true;
}

// Reads the record at `path` (a full path). A file that exists but cannot be read or parsed is
// never lost: it is moved aside with a timestamped name, the backup from the last save is used
// if it parses, otherwise the record is reset to its defaults (an unusable backup is moved aside
// too). A value that cannot be read costs only its field, which keeps its default. Each of these
// recoveries writes one alert (shown even when logging is off) that names the file and fields.
template <HasFields T>
RecordLoad LoadRecord(const std::string& path, T& record) {
  return LoadStoredFile(
      path,
      [](std::string_view text, void* r, std::string* error, std::vector<std::string>& bad) {
        return RecordFromTextKeepingGoodFields(text, *static_cast<T*>(r), bad, error);
      },
      &record, [](void* r) { *static_cast<T*>(r) = T{}; });
}

// Writes the whole record atomically, keeping the previous file as the backup; a file that
// already holds the same bytes is left alone.
template <HasFields T>
bool SaveRecord(const std::string& path, const T& record, std::string* error = nullptr) {
  return AtomicFile::WriteIfChanged(path, RecordToText(record), error) !=
         AtomicFile::WriteResult::Failed;
}

}  // namespace engine
