// Operating-system services other than files. The defaults are the real ones; tests derive
// and replace what they need (environment, clock, memory figure, shell).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace korva {

class System {
 public:
  virtual ~System() = default;
  virtual std::optional<std::string> GetEnv(const std::string& name) const;
  virtual std::chrono::system_clock::time_point Now() const;
  // Free memory in bytes: KORVA_FREE_MEMORY when set, else the available memory; at most
  // 2^31 - 1.
  virtual std::int32_t FreeMemory() const;
  virtual std::int32_t FreeStack() const;
  // Runs a command with the command interpreter ($SHELL, else /bin/sh); an empty command
  // gives the user an interactive shell. Returns its exit status, -1 when it could not run.
  virtual int RunShell(const std::string& command);
  virtual std::string CurrentDirectory() const;
  virtual bool ChangeDirectory(const std::string& dir);
  // Full path of the running executable.
  virtual std::string ExecutablePath() const;
  // This process's id, and whether a process of that id is running.
  virtual int ProcessId() const;
  virtual bool ProcessRunning(int pid) const;
  // When the running process `pid` started, to the second or better; nothing when unknown.
  virtual std::optional<std::chrono::system_clock::time_point> ProcessStarted(int pid) const;
};

}  // namespace korva
