// A System whose environment, clock, memory figure and shell a test sets.
#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/system.h"

namespace korva::testing {

// Answers system queries from public fields that a test sets beforehand, and keeps what the code
// under test did for reading afterwards. RunShell only records its command and reports success,
// and ChangeDirectory accepts any path, so failures need a derived class that overrides them.
class FakeSystem : public System {
 public:
  std::optional<std::string> GetEnv(const std::string& name) const override {
    auto it = env.find(name);
    // An unset variable gives nullopt, distinct from one set to an empty string.
    if (it == env.end()) return std::nullopt;
    return it->second;
  }
  // Time stands still until a test changes the field, so repeated calls agree.
  std::chrono::system_clock::time_point Now() const override { return now; }
  std::int32_t FreeMemory() const override { return freeMemory; }
  std::int32_t FreeStack() const override { return freeStack; }
  int RunShell(const std::string& command) override {
    shellCommands.push_back(command);
    return 0;
  }
  std::string CurrentDirectory() const override { return currentDirectory; }
  bool ChangeDirectory(const std::string& dir) override {
    currentDirectory = dir;
    return true;
  }
  std::string ExecutablePath() const override { return executablePath; }
  int ProcessId() const override { return processId; }
  bool ProcessRunning(int pid) const override {
    // This process counts as running without being listed in runningProcesses.
    return pid == processId || runningProcesses.count(pid) > 0;
  }
  std::optional<std::chrono::system_clock::time_point> ProcessStarted(int pid) const override {
    const auto found = processStarts.find(pid);
    // Looked up independently of runningProcesses, so a process can be running with its start
    // unknown, this one included.
    if (found == processStarts.end()) return std::nullopt;
    return found->second;
  }

  std::map<std::string, std::string> env;
  // When each running process started, where a test says; unknown for the others.
  std::map<int, std::chrono::system_clock::time_point> processStarts;
  // 14:05:09 on Wednesday 23 December 2026, UTC.
  std::chrono::system_clock::time_point now =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{14} +
      std::chrono::minutes{5} + std::chrono::seconds{9};
  std::int32_t freeMemory = 600000;
  std::int32_t freeStack = 12000;
  std::vector<std::string> shellCommands;
  std::string currentDirectory = "/tmp";
  std::string executablePath = "/opt/korva/korva";
  int processId = 4242;
  std::set<int> runningProcesses;  // besides this one
};

}  // namespace korva::testing
