// The print output's report files and its closing; the ports are in printer_port.cpp.
#include "platform/print_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/errors.h"
#include "platform/error_map.h"
#include "platform/file_steps.h"

namespace korva {

PrintOutput::~PrintOutput() {
  // The descriptor is closed before Stop signals a command, so one that reads to the end of its
  // input can see that end first. Close is not used here, as it could wait for the whole finish
  // timeout.
  if (fd_ >= 0) CloseDescriptor();
  Stop();
}

int PrintOutput::OpenFile(FileLayer& files, const std::string& path) {
  // A command that outlasts the finish timeout in Close is still held in command_ afterwards; Stop
  // ends it, so the next output starts with none running.
  Close();
  Stop();
  Fd fd;
  const int e = FileSteps(files).Open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666, fd);
  if (e) return ErrorNumberForPath(e, path);
  files_ = &files;
  path_ = path;
  fd_ = fd.release();
  return 0;
}

void PrintOutput::OpenMemory() {
  Close();
  Stop();
  memory_.clear();
  toMemory_ = true;
}

int PrintOutput::Write(std::string_view bytes, std::size_t& written) {
  written = 0;
  if (toMemory_) {
    memory_.append(bytes);
    written = bytes.size();
    return 0;
  }
  if (fd_ < 0) return err::kBadFileNameOrNumber;
  return files_ != nullptr ? WriteFile(bytes, written) : WritePort(bytes, written);
}

int PrintOutput::WriteFile(std::string_view bytes, std::size_t& written) {
  const int e = FileSteps(*files_).WriteAll(fd_, bytes, &written);
  return e ? ErrorNumberForPath(e, path_) : 0;
}

int PrintOutput::Close() {
  toMemory_ = false;
  // A command that reads to the end of its input finishes only once the pipe is closed, so the
  // close comes before the wait. The first error wins: a failed close is returned even when the
  // command fails too.
  int result = fd_ >= 0 ? CloseDescriptor() : 0;
  if (command_ >= 0) {
    const int ended = WaitForCommand();
    if (result == 0) result = ended;
  }
  return result;
}

int PrintOutput::CloseDescriptor() {
  Fd fd(fd_);
  // Cleared before the close, so that a failed one is not tried again by the destructor.
  fd_ = -1;
  if (files_ == nullptr) {
    // After close() the descriptor is gone whatever it answers; an interrupted close is no
    // failure of the output.
    const int e = ::close(fd.release()) == 0 || errno == EINTR ? 0 : errno;
    return e ? err::kDeviceFault : 0;
  }
  FileLayer& files = *files_;
  files_ = nullptr;
  const int e = FileSteps(files).Close(fd);
  return e ? ErrorNumberForPath(e, path_) : 0;
}

std::string PrinterPortTarget(const System& system, int port) {
  const std::string digit = std::to_string(port);
  const auto set = system.GetEnv("KORVA_LPT" + digit);
  if (set && !set->empty()) return *set;
  return "/dev/lp" + std::to_string(port - 1);
}

}  // namespace korva
