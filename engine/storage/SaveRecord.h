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
// unknown keys are ignored. Integers are written as integers, floats as the shortest decimal
// that reads back as the same float (0.1f as 0.1, 2.0f as 2.0).
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/storage/AtomicFile.h"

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

// Fills `record` from the text; on failure `record` is unchanged.
template <HasFields T>
bool RecordFromText(std::string_view text, T& record, std::string* error = nullptr) {
  Json object;
  if (!detail::RecordTextToJson(text, object, error)) return false;
  T candidate = record;
  try {
    FieldContext context{false, nullptr, nullptr};
    FieldReader reader(object, context);
    candidate.Fields(reader);
  } catch (const FieldError& e) {
    if (error) *error = e.what();
    return false;
  }
  record = std::move(candidate);
  return true;
}

enum class RecordLoad {
  Loaded,      // read from the file
  Missing,     // no file: the record keeps its values
  FromBackup,  // the file was unusable and was moved aside; the backup was read
  Defaults,    // the file was unusable and was moved aside; no usable backup either
};

namespace detail {
RecordLoad LoadRecordFile(const std::string& path,
                          bool (*apply)(std::string_view text, void* record, std::string* error),
                          void* record, void (*reset)(void* record));
}  // namespace detail

// Reads the record at `path` (a full path). A file that exists but cannot be read or parsed is
// never lost: it is moved aside with a timestamped name, the backup from the last save is used
// if it parses, otherwise the record is reset to its defaults, and one warning says which.
template <HasFields T>
RecordLoad LoadRecord(const std::string& path, T& record) {
  return detail::LoadRecordFile(
      path,
      [](std::string_view text, void* r, std::string* error) {
        return RecordFromText(text, *static_cast<T*>(r), error);
      },
      &record, [](void* r) { *static_cast<T*>(r) = T{}; });
}

// Writes the whole record atomically, keeping the previous file as the backup.
template <HasFields T>
bool SaveRecord(const std::string& path, const T& record, std::string* error = nullptr) {
  return AtomicFile::Write(path, RecordToText(record), error);
}

}  // namespace engine
