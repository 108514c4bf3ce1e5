// Where the bytes of a print job go: a report file appended to, a printer device, or a
// command that reads them on its standard input. The output owns what it opened and lets go
// of it on every path: a file or device is closed, a command is waited for, or stopped.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/system.h"

namespace korva {

// A printer port given as this character and a command pipes the job into the command.
inline constexpr char kPortCommandMark = '|';

struct PortTimeouts {
  // A printer that takes no byte for this long is not responding.
  std::chrono::milliseconds write{10000};
  // A command has this long to finish once its input has ended.
  std::chrono::milliseconds finish{10000};
};

class PrintOutput {
 public:
  PrintOutput() = default;
  // An output still open is closed; a command still running is stopped.
  ~PrintOutput();
  PrintOutput(const PrintOutput&) = delete;
  PrintOutput& operator=(const PrintOutput&) = delete;

  bool isOpen() const { return fd_ >= 0 || toMemory_; }

  // Appends to a report file, created when missing; its steps are the file layer's (Open,
  // Write, Close), so that they can be made to fail. Returns 0 or the error number.
  int OpenFile(FileLayer& files, const std::string& path);
  // A printer port: a device (never created, opened without waiting for it), or for
  // "|command" the command, run by /bin/sh with the job on its standard input and its output
  // thrown away (the screen is the program's). Returns 0 or the error number.
  int OpenPort(const std::string& target, PortTimeouts timeouts);
  // Keeps the job's bytes in memory, for a report that goes on to standard output or to a
  // file saved whole; they stay there after Close until the next Open or TakeMemory.
  void OpenMemory();
  std::string TakeMemory() { return std::move(memory_); }

  // Writes all of `bytes`. On failure returns the error number, `written` telling how many
  // went out before it: a printer that takes nothing for the write timeout is
  // err::kDeviceTimeout, one out of paper err::kOutOfPaper, a command that has gone
  // err::kDeviceFault (never SIGPIPE).
  int Write(std::string_view bytes, std::size_t& written);

  // Closes the output and waits for a command to finish. 0, or the error number:
  // err::kDeviceFault for a command that failed, err::kDeviceTimeout for one still running
  // after the finish timeout (Close waits again, Stop ends it).
  int Close();
  // Ends a command that is still running.
  void Stop();

 private:
  int WriteFile(std::string_view bytes, std::size_t& written);
  int WritePort(std::string_view bytes, std::size_t& written);
  int CloseDescriptor();
  int WaitForCommand();

  bool toMemory_ = false;
  std::string memory_;
  FileLayer* files_ = nullptr;  // set for a report file
  std::string path_;
  int fd_ = -1;
  pid_t command_ = -1;
  PortTimeouts timeouts_;
};

// What printer port `port` (1 to 3) stands for: KORVA_LPTn when set and not empty, else
// /dev/lp0 to /dev/lp2.
std::string PrinterPortTarget(const System& system, int port);

}  // namespace korva
