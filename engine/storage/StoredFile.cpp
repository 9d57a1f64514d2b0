/*
 * Loads a file under a size limit and falls back in order: the file, its backup, the defaults. The
 * caller's `apply` decides whether a text is usable and names single values it skipped, which are
 * reported without rejecting the rest. One message is built up along the recovery path and logged
 * once at its end.
 */
#include "engine/storage/StoredFile.h"

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

std::string ReadProblem(AtomicFile::ReadResult read) {
  return read == AtomicFile::ReadResult::TooLarge
             ? "larger than " + std::to_string(kStoredFileLimits.maxBytes) + " bytes"
             : "cannot be read";
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "; ") + part;
  return joined;
}

}  // namespace

RecordLoad LoadStoredFile(const std::string& path, ApplyStoredText apply, void* target,
                          void (*reset)(void* target)) {
  std::string text;
  std::string problem;
  std::vector<std::string> badValues;
  AtomicFile::ReadResult read = AtomicFile::Read(path, text, kStoredFileLimits.maxBytes);
  // Returns before the backup is looked at, so the target is untouched.
  if (read == AtomicFile::ReadResult::Missing) return RecordLoad::Missing;
  if (read == AtomicFile::ReadResult::Ok && apply(text, target, &problem, badValues)) {
    if (!badValues.empty()) {
      Log::Alert("Storage", path + ": " + Joined(badValues) + "; kept the default for those");
    }
    return RecordLoad::Loaded;
  }
  // After a refused text `problem` already holds the reason from `apply`; only a failed read needs
  // one here.
  if (read != AtomicFile::ReadResult::Ok) problem = ReadProblem(read);

  std::string moved = AtomicFile::MoveAside(path);
  std::string message = path + " is unusable (" + problem + "); " +
                        (moved.empty() ? "it could not be moved aside" : "moved to " + moved);
  const std::string backupPath = AtomicFile::BackupPath(path);
  std::string backup;
  std::string backupProblem;
  // The refused first text may have left names here that do not belong to the backup.
  badValues.clear();
  read = AtomicFile::Read(backupPath, backup, kStoredFileLimits.maxBytes);
  if (read == AtomicFile::ReadResult::Ok && apply(backup, target, &backupProblem, badValues)) {
    if (!badValues.empty()) message += "; the backup's " + Joined(badValues) + " kept the default";
    Log::Alert("Storage", message + "; using the backup");
    return RecordLoad::FromBackup;
  }
  reset(target);
  // Anything but Missing means the backup could not be read, was too large or was refused by
  // `apply`.
  if (read != AtomicFile::ReadResult::Missing) {
    // Kept, so that the next save's backup never replaces it.
    std::string movedBackup = AtomicFile::MoveAside(backupPath);
    message += "; the backup is unusable too (" +
               (movedBackup.empty() ? "it could not be moved aside" : "moved to " + movedBackup) +
               ")";
  }
  Log::Alert("Storage", message + "; starting from defaults");
  return RecordLoad::Defaults;
}

}  // namespace engine
