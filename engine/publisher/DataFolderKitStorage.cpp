/*
 * Splits storage between two backends: named files become paths under one folder, while integers
 * and strings go to a preference store that is referenced, not owned, and must outlive this
 * object. The getters ask HasKey first, so an absent key gives nullopt instead of a default value.
 */
#include "engine/publisher/DataFolderKitStorage.h"

#include "engine/core/JsonLimits.h"
#include "engine/storage/AtomicFile.h"

namespace engine::publisher {

std::string DataFolderKitStorage::PathOf(std::string_view name) const {
  return _folder + "/" + std::string(name);
}

std::optional<std::string> DataFolderKitStorage::ReadFile(std::string_view name) const {
  std::string contents;
  // The kit's files are small; one that grew past the stored-file limit reads as absent.
  if (AtomicFile::Read(PathOf(name), contents, kStoredFileLimits.maxBytes) !=
      AtomicFile::ReadResult::Ok) {
    return std::nullopt;
  }
  return contents;
}

bool DataFolderKitStorage::HasFile(std::string_view name) const {
  std::string ignored;
  // Only the Missing result matters, hence the one-byte limit. Any other outcome counts as
  // present, so a file can exist here and still read as absent in ReadFile.
  return AtomicFile::Read(PathOf(name), ignored, 1) != AtomicFile::ReadResult::Missing;
}

bool DataFolderKitStorage::WriteFile(std::string_view name, std::string_view contents) {
  // Contents that were already the same count as success.
  return AtomicFile::WriteIfChanged(PathOf(name), contents) != AtomicFile::WriteResult::Failed;
}

std::optional<int> DataFolderKitStorage::GetInt(std::string_view key) const {
  std::string k(key);
  if (!_preferences.HasKey(k)) return std::nullopt;
  return _preferences.GetInt(k);
}

void DataFolderKitStorage::SetInt(std::string_view key, int value) {
  _preferences.SetInt(std::string(key), value);
  _preferences.Save();
}

std::optional<std::string> DataFolderKitStorage::GetString(std::string_view key) const {
  std::string k(key);
  if (!_preferences.HasKey(k)) return std::nullopt;
  return _preferences.GetString(k);
}

void DataFolderKitStorage::SetString(std::string_view key, std::string_view value) {
  _preferences.SetString(std::string(key), std::string(value));
  _preferences.Save();
}

}  // namespace engine::publisher
