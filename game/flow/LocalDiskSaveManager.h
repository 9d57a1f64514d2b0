#pragma once
// Reads and writes one save record at one path of the persistent data folder.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/core/TraceSink.h"
#include "game/flow/RecordFile.h"
#include "game/flow/SaveRecordFormat.h"

namespace TolvekCore::Managers {

class LocalDiskSaveManager {
 public:
  explicit LocalDiskSaveManager(std::string path) : _path(std::move(path)) {}

  std::string GetInGameSaveDataPath() const { return RecordFile::PersistentDataFolder() + _path; }

  // Nothing when there is no file. A file that does not parse is moved aside with one warning and
  // its backup is used if that parses; otherwise nothing, so the caller starts from defaults.
  template <typename T>
  std::optional<T> Load() const;

  template <typename T>
  void Save(const T& data) const;

 private:
  std::string _path;
};

template <typename T>
std::optional<T> LocalDiskSaveManager::Load() const {
  const std::string path = GetInGameSaveDataPath();
  std::optional<std::string> text = RecordFile::ReadWhole(path);
  if (!text) return std::nullopt;
  if (std::optional<T> record = SaveRecordFormat::Parse<T>(*text)) return record;
  const std::string aside = RecordFile::MoveAside(path);
  std::optional<std::string> backup = RecordFile::ReadWhole(RecordFile::BackupPath(path));
  std::optional<T> restored = backup ? SaveRecordFormat::Parse<T>(*backup) : std::nullopt;
  engine::Log::Warning("Save", path + " could not be read; moved to " + aside +
                                   (restored ? ", using its backup" : ", starting from defaults"));
  return restored;
}

template <typename T>
void LocalDiskSaveManager::Save(const T& data) const {
  const std::string text = SaveRecordFormat::Write(data);
  const std::string path = GetInGameSaveDataPath();
  if (!RecordFile::WriteWhole(path, text)) engine::Log::Error("Save", "cannot write " + path);
  if (Diagnostics::TraceSink* sink = Diagnostics::CurrentTraceSink())
    sink->RecordWritten(_path, text);
}

}  // namespace TolvekCore::Managers
