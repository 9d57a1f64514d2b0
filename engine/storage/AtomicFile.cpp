#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"

namespace engine::AtomicFile {

namespace {

bool Failed(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

CommitObserver g_commitObserver = nullptr;
void Committed(const std::string& path) {
  if (g_commitObserver) g_commitObserver(path);
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// Why a name cannot be replaced, for messages: "a folder stands in its way" or the system's words.
std::string InTheWay(const std::string& path, int code) {
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return path + ": a folder stands in its way";
  }
  return path + ": " + std::strerror(code);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes the whole buffer to a new file and flushes it to the disk before closing.
bool WriteDurably(const std::string& path, std::string_view contents, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int code = errno;
    if (error) *error = "cannot create " + InTheWay(path, code);
    errno = code;
    return false;
  }
  size_t written = 0;
  while (written < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Failed(error, "cannot write " + path);
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    Failed(error, "cannot flush " + path);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) return Failed(error, "cannot close " + path);
  return true;
}

// Makes a rename durable: the folder's entry table must reach the disk too.
void SyncFolder(const std::string& path) {
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The old file becomes the backup without ever leaving the target path empty: the backup is a
// second name for the same file (or, where links are not supported, a durable copy). False with
// the reason when something is in the way; the caller goes on without a fresh backup.
bool KeepBackup(const std::string& path, std::string* error) {
  if (!Exists(path)) return true;
  std::string backup = BackupPath(path);
  std::string staging = backup + ".tmp";
  ::unlink(staging.c_str());
  if (::link(path.c_str(), staging.c_str()) != 0) {
    std::string old;
    if (Read(path, old) != ReadResult::Ok) return Failed(error, "cannot read " + path);
    if (!WriteDurably(staging, old, error)) return false;
  }
  if (::rename(staging.c_str(), backup.c_str()) != 0) {
    const int code = errno;
    ::unlink(staging.c_str());
    if (error) *error = "cannot keep the backup: " + InTheWay(backup, code);
    return false;
  }
  return true;
}

// Writes the temporary file beside `path`: its usual name, or a unique one when something that
// cannot be removed stands at the usual name. Empty with the reason when neither can be written.
std::string WriteTemporaryBeside(const std::string& path, std::string_view contents,
                                 std::string* error) {
  std::string temporary = TemporaryPath(path);
  if (WriteDurably(temporary, contents, error)) return temporary;
  const int code = errno;
  if (code != EISDIR && code != EACCES && code != EPERM) return {};
  std::string unique = temporary + "-XXXXXX";
  int fd = ::mkstemp(unique.data());
  if (fd < 0) {
    Failed(error, "cannot create " + unique);
    return {};
  }
  ::close(fd);
  if (!WriteDurably(unique, contents, error)) {
    ::unlink(unique.c_str());
    return {};
  }
  Log::Alert("Storage", "cannot use " + InTheWay(temporary, code) + "; wrote through " + unique);
  return unique;
}

bool Commit(const std::string& path, const std::string& temporary, std::string* error) {
  std::string backupProblem;
  if (!KeepBackup(path, &backupProblem)) {
    Log::Alert("Storage", path + " is saved without a fresh backup (" + backupProblem + ")");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    if (error) *error = "cannot replace " + InTheWay(path, code);
    return false;
  }
  SyncFolder(path);
  Committed(path);
  return true;
}

}  // namespace

std::string BackupPath(const std::string& path) {
  return path + ".bak";
}
std::string TemporaryPath(const std::string& path) {
  return path + ".tmp";
}

ReadResult Read(const std::string& path, std::string& contents, size_t maxBytes) {
  contents.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
  char buffer[4096];
  size_t n;
  bool tooLarge = false;
  while (!tooLarge && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    contents.append(buffer, n);
    tooLarge = maxBytes != 0 && contents.size() > maxBytes;
  }
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (tooLarge) {
    contents.clear();
    return ReadResult::TooLarge;
  }
  // A folder opens but cannot be read.
  return failed ? ReadResult::Unreadable : ReadResult::Ok;
}

void SetCommitObserver(CommitObserver observer) {
  g_commitObserver = observer;
}

bool WriteTemporary(const std::string& path, std::string_view contents, std::string* error) {
  return WriteDurably(TemporaryPath(path), contents, error);
}

bool ReplaceWithTemporary(const std::string& path, std::string* error) {
  return Commit(path, TemporaryPath(path), error);
}

bool Write(const std::string& path, std::string_view contents, std::string* error) {
  std::string temporary = WriteTemporaryBeside(path, contents, error);
  return !temporary.empty() && Commit(path, temporary, error);
}

WriteResult WriteIfChanged(const std::string& path, std::string_view contents, std::string* error) {
  std::string current;
  if (Read(path, current, contents.size()) == ReadResult::Ok && current == contents) {
    return WriteResult::Unchanged;
  }
  return Write(path, contents, error) ? WriteResult::Written : WriteResult::Failed;
}

std::string MoveAside(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string target = path + ".corrupt-" + stamp;
  for (int counter = 2; Exists(target); ++counter) {
    target = path + ".corrupt-" + stamp + "-" + std::to_string(counter);
  }
  if (::rename(path.c_str(), target.c_str()) != 0) return {};
  Committed(target);
  return target;
}

}  // namespace engine::AtomicFile
