#pragma once
// Starts `swerveshot sim` as a child process that the test watches, signals and waits for itself
// (RunSim in SimRun.h waits for the run to end instead).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace acceptance {

// `program sim arguments...`, its standard output and error written to the files named (the
// null device when empty); -1 when it cannot be started.
inline pid_t StartSim(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& outPath = "", const std::string& errPath = "") {
  std::vector<std::string> args{program, "sim"};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::string out = outPath.empty() ? "/dev/null" : outPath;
  const std::string err = errPath.empty() ? "/dev/null" : errPath;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : pid;
}

// The resident memory of a running process in bytes, from /proc; -1 when it cannot be read.
inline int64_t ResidentBytes(pid_t pid) {
  const std::string status = testing_support::ReadText("/proc/" + std::to_string(pid) + "/status");
  const size_t at = status.find("VmRSS:");
  if (at == std::string::npos) return -1;
  return std::strtoll(status.c_str() + at + 6, nullptr, 10) * 1024;  // given in kB
}

}  // namespace acceptance
