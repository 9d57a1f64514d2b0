#pragma once
// Whole-file reads (the one reader of whole files: assets, fonts, sounds and scripts as well as
// stored data) and crash-safe whole-file writes for stored data.
//
// A write goes to a temporary file in the same folder, is flushed to the disk, and is renamed
// over the target; before that the target's previous contents are kept as `<path>.bak`. At every
// moment the target holds either the old or the new contents in full. The backup is best effort:
// when something stands in its way the write still happens, with a warning that names it.
#include <string>
#include <string_view>

namespace engine::AtomicFile {

enum class ReadResult { Ok, Missing, Unreadable, TooLarge };

// `maxBytes` 0 reads any size; a larger file reads as TooLarge, its contents left empty. A folder
// reads as Unreadable.
ReadResult Read(const std::string& path, std::string& contents, size_t maxBytes = 0);

bool Write(const std::string& path, std::string_view contents, std::string* error = nullptr);

enum class WriteResult { Written, Unchanged, Failed };

// Write, except that a file already holding exactly `contents` is left alone: no write, no flush.
WriteResult WriteIfChanged(const std::string& path, std::string_view contents,
                           std::string* error = nullptr);

// The two halves of Write, apart so that tests can stop between them as a crash would.
bool WriteTemporary(const std::string& path, std::string_view contents, std::string* error);
bool ReplaceWithTemporary(const std::string& path, std::string* error);

std::string BackupPath(const std::string& path);
std::string TemporaryPath(const std::string& path);

// Renames a file that could not be used to `<path>.corrupt-YYYYMMDD-HHMMSS` (with a counter if
// that exists), so that it is never overwritten or lost. Returns the new name, or empty.
std::string MoveAside(const std::string& path);

// Called with the path after every change that Write or MoveAside made to the stored files; the
// web build copies the data folder to browser storage from here. Null: nobody listens.
using CommitObserver = void (*)(const std::string& path);
void SetCommitObserver(CommitObserver observer);

}  // namespace engine::AtomicFile
