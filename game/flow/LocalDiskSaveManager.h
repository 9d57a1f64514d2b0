#pragma once
// Reads and writes one save record at one path of the persistent data folder, through the
// engine's record storage: atomic writes that keep the previous file as a backup, and a file that
// does not parse moved aside (its backup used if that parses, else the defaults, with one
// warning). A save whose bytes match the file writes nothing (it is still traced as asked).
#include <optional>
#include <string>

#include "engine/assets/SaveRecord.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/core/TraceSink.h"

namespace TolvekCore::Managers {

class LocalDiskSaveManager {
 public:
  explicit LocalDiskSaveManager(std::string path) : _path(std::move(path)) {}

  std::string GetInGameSaveDataPath() const { return engine::DataFolder::Path() + _path; }

  // Nothing when there is no file.
  template <typename T>
  std::optional<T> Load() const {
    T record;
    if (engine::LoadRecord(GetInGameSaveDataPath(), record) == engine::RecordLoad::Missing) {
      return std::nullopt;
    }
    if constexpr (requires { record.KeepValidValues(); }) record.KeepValidValues();
    return record;
  }

  template <typename T>
  void Save(const T& data) const {
    const std::string text = engine::RecordToText(data);
    std::string error;
    const engine::AtomicFile::WriteResult result =
        engine::AtomicFile::WriteIfChanged(GetInGameSaveDataPath(), text, &error);
    if (result == engine::AtomicFile::WriteResult::Failed) engine::Log::Error("Save", error);
    if (Diagnostics::TraceSink* sink = Diagnostics::CurrentTraceSink()) {
      sink->RecordWritten(_path, text);
    }
  }

 private:
  std::string _path;
};

}  // namespace TolvekCore::Managers
