/*
 * Converts record objects to marked text and back, and loads a record file through plain function
 * pointers, so the recovery code need not be a template. The load tries the file, then its backup,
 * then the reset callback.
 */
#include "engine/storage/SaveRecord.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine::detail {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

std::string RecordJsonToText(const Json& object) {
  // Invalid UTF-8 in a string is written as the replacement character; by default dump would
  // throw.
  return std::string(kByteOrderMark) + object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool RecordTextToJson(std::string_view text, Json& object, std::string* error) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  try {
    object = Json::parse(text);
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  // Valid JSON such as `[1]` parses but is still refused here.
  if (!object.is_object()) {
    if (error) *error = "a record is a JSON object";
    return false;
  }
  return true;
}

RecordLoad LoadRecordFile(const std::string& path,
                          bool (*apply)(std::string_view text, void* record, std::string* error),
                          void* record, void (*reset)(void* record)) {
  std::string text;
  std::string problem;
  AtomicFile::ReadResult read = AtomicFile::Read(path, text);
  if (read == AtomicFile::ReadResult::Missing) return RecordLoad::Missing;
  if (read == AtomicFile::ReadResult::Ok && apply(text, record, &problem))
    return RecordLoad::Loaded;
  if (read == AtomicFile::ReadResult::Unreadable) problem = "cannot be read";

  // Moved before anything is saved again, since a save keeps the previous file as the backup and
  // would replace the good one.
  std::string moved = AtomicFile::MoveAside(path);
  std::string message = path + " is unusable (" + problem + "); " +
                        (moved.empty() ? "it could not be moved aside" : "moved to " + moved);
  std::string backup;
  std::string backupProblem;
  if (AtomicFile::Read(AtomicFile::BackupPath(path), backup) == AtomicFile::ReadResult::Ok &&
      apply(backup, record, &backupProblem)) {
    Log::Warning("Storage", message + "; using the backup");
    return RecordLoad::FromBackup;
  }
  // A refused text leaves the record as the caller passed it, hence the explicit reset.
  reset(record);
  Log::Warning("Storage", message + "; no usable backup, starting from defaults");
  return RecordLoad::Defaults;
}

}  // namespace engine::detail
