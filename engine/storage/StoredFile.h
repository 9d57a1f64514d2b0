#pragma once
// Loading a file of the data folder (a save record, the preferences) so that nothing is lost
// when it is unusable: the file is moved aside with a timestamped name, the backup from the last
// save is used if it reads, else the target is reset to its defaults (an unusable backup is moved
// aside too). Each recovery writes one alert, shown even when logging is off, naming the file.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RecordLoad {
  Loaded,      // read from the file
  Missing,     // no file: the target keeps its values
  FromBackup,  // the file was unusable and was moved aside; the backup was read
  Defaults,    // the file was unusable and was moved aside; no usable backup either
};

// Applies a file's text to the value being loaded: false with the reason when the text is no
// such file at all; values it could not use but skipped are named in `badValues`.
using ApplyStoredText = bool (*)(std::string_view text, void* target, std::string* error,
                                 std::vector<std::string>& badValues);

// Reads `path` (past `kStoredFileLimits` it is unusable) and applies it to `target`, recovering
// as above; `reset` gives the target its defaults.
RecordLoad LoadStoredFile(const std::string& path, ApplyStoredText apply, void* target,
                          void (*reset)(void* target));

}  // namespace engine
