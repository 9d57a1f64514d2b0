#pragma once
// Runs `swerveshot sim` as a separate process and reads what it leaves: its exit code, its
// summary (the last line of standard output), its trace and its standard error.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace acceptance {

using nlohmann::json;

// The file's contents (the reader of tests/support), by the name the acceptance tests use.
inline std::string ReadFile(const std::string& path) {
  return testing_support::ReadText(path);
}

// NOLINTNEXTLINE(bugprone-exception-escape): the JSON library's moves do not throw either.
struct SimRun {
  int exitCode = -1;
  json summary;
  std::vector<std::string> lines;  // standard output before the summary
  std::vector<json> trace;
  std::string errors;  // standard error

  // The trace lines of one type, in order.
  std::vector<json> Of(const std::string& type) const {
    std::vector<json> found;
    for (const json& line : trace) {
      if (line["type"] == type) found.push_back(line);
    }
    return found;
  }
  // "levelList 0", "randomLevelList 1", ... in load order.
  std::vector<std::string> Levels() const {
    std::vector<std::string> levels;
    for (const json& line : Of("level")) {
      levels.push_back(line["list"].get<std::string>() + " " +
                       std::to_string(line["index"].get<int>()));
    }
    return levels;
  }
};

// Runs the simulator with its data folder and trace in `folder` (given with a trailing name
// part, so that runs at once keep apart: "/tmp/x/run1-").
inline SimRun RunSim(const std::string& program, const std::string& prefix,
                     const std::string& arguments) {
  const std::string tracePath = prefix + "trace.jsonl";
  const std::string errorsPath = prefix + "stderr.txt";
  const std::string command = program + " sim --data-dir " + prefix + "data --trace " + tracePath +
                              " " + arguments + " 2>" + errorsPath;
  SimRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  run.exitCode = pclose(pipe);
  run.errors = ReadFile(errorsPath);
  std::istringstream outLines(out);
  for (std::string line; std::getline(outLines, line);) run.lines.push_back(line);
  if (run.exitCode == 0 && !run.lines.empty()) {
    run.summary = json::parse(run.lines.back());
    run.lines.pop_back();
  }
  std::istringstream lines(ReadFile(tracePath));
  for (std::string line; std::getline(lines, line);) run.trace.push_back(json::parse(line));
  return run;
}

}  // namespace acceptance
