#pragma once
// Whole-file storage of one record: written atomically (a temporary file in the same folder,
// flushed, renamed over the old one) after the previous good file is kept as a backup; a file that
// exists but does not parse is moved aside, never overwritten in place.
#include <optional>
#include <string>

namespace TolvekCore::Managers::RecordFile {

// The folder the save files live in (the persistent data folder).
std::string& PersistentDataFolder();

std::optional<std::string> ReadWhole(const std::string& path);
// False when the file cannot be written; the old file is then left as it was.
bool WriteWhole(const std::string& path, const std::string& text);
std::string BackupPath(const std::string& path);
// Renames an unreadable file out of the way and returns its new path.
std::string MoveAside(const std::string& path);

}  // namespace TolvekCore::Managers::RecordFile
