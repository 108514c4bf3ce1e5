// The print output's printer ports: devices and commands, written without ever waiting
// longer than the timeouts allow.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/errors.h"
#include "platform/print_output.h"

namespace korva {

namespace {

using Clock = std::chrono::steady_clock;

// Waits for a printer or a command go in steps this long.
constexpr int kWaitStepMs = 10;
// A command asked to stop gets this long before it is killed.
constexpr std::chrono::milliseconds kStopGrace{1000};
constexpr int kCommandFailed = 127;

// Blocks SIGPIPE while it lives and takes back one that its writes raised, so that a command
// that has gone gives EPIPE instead of ending the program.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    ::sigprocmask(SIG_BLOCK, &pipe_, &saved_);
    sigset_t pending;
    ::sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~SigpipeHeld() {
    sigset_t pending;
    ::sigpending(&pending);
    if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec none{};
      ::sigtimedwait(&pipe_, nullptr, &none);
    }
    ::sigprocmask(SIG_SETMASK, &saved_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t saved_{};
  bool wasPending_ = false;
};

int PortError(int errnoValue) {
  return errnoValue == ENOSPC ? err::kOutOfPaper : err::kDeviceFault;
}

// In the child between fork and exec: only calls that are safe there.
[[noreturn]] void RunCommand(int input, char* const argv[]) {
  ::setpgid(0, 0);  // the terminal's keys are the program's, not the command's
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  for (const int signal : {SIGPIPE, SIGINT, SIGQUIT}) ::signal(signal, SIG_DFL);
  const int quiet = ::open("/dev/null", O_WRONLY);
  if (::dup2(input, STDIN_FILENO) < 0) ::_exit(kCommandFailed);
  if (quiet >= 0) {
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
  }
  ::execv("/bin/sh", argv);
  ::_exit(kCommandFailed);
}

// Starts /bin/sh -c `command` reading from a pipe; `writeEnd` is the pipe's other end,
// non-blocking. Returns 0 or an errno.
int StartCommand(const std::string& command, int& writeEnd, pid_t& child) {
  // Everything the child needs is made before fork.
  std::string shell = "sh", option = "-c", text = command;
  std::vector<char*> argv{shell.data(), option.data(), text.data(), nullptr};
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return errno;
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int e = errno;
    ::close(ends[0]);
    ::close(ends[1]);
    return e;
  }
  if (pid == 0) RunCommand(ends[0], argv.data());
  ::setpgid(pid, pid);  // as the child does, so that Stop can reach its group at once
  ::close(ends[0]);
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  writeEnd = ends[1];
  child = pid;
  return 0;
}

// Whether the child has ended and is reaped (or is no child of ours any more).
bool Reaped(pid_t child, int options) {
  int status = 0;
  const pid_t done = ::waitpid(child, &status, options);
  return done == child || (done < 0 && errno != EINTR);
}

}  // namespace

int PrintOutput::OpenPort(const std::string& target, PortTimeouts timeouts) {
  Close();
  Stop();
  timeouts_ = timeouts;
  if (!target.empty() && target.front() == kPortCommandMark) {
    const int e = StartCommand(target.substr(1), fd_, command_);
    return e ? err::kDeviceUnavailable : 0;
  }
  // Non-blocking, so that a printer that is off or a pipe without a reader cannot hang the
  // opening; never created, so that a missing device is not made a file.
  fd_ = ::open(target.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  return fd_ < 0 ? err::kDeviceUnavailable : 0;
}

int PrintOutput::WritePort(std::string_view bytes, std::size_t& written) {
  SigpipeHeld held;
  auto deadline = Clock::now() + timeouts_.write;
  int refused = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      deadline = Clock::now() + timeouts_.write;
      refused = 0;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return PortError(errno);
    if (Clock::now() >= deadline) return err::kDeviceTimeout;
    // A device that cannot be polled says it is ready while it is busy: wait anyway.
    if (refused++ > 0) ::poll(nullptr, 0, kWaitStepMs);
    pollfd ready{fd_, POLLOUT, 0};
    ::poll(&ready, 1, kWaitStepMs);
  }
  return 0;
}

int PrintOutput::WaitForCommand() {
  const auto deadline = Clock::now() + timeouts_.finish;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(command_, &status, WNOHANG);
    if (done == command_ || (done < 0 && errno != EINTR)) {
      command_ = -1;
      const bool succeeded = done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      return succeeded ? 0 : err::kDeviceFault;
    }
    if (Clock::now() >= deadline) return err::kDeviceTimeout;
    ::poll(nullptr, 0, kWaitStepMs);
  }
}

void PrintOutput::Stop() {
  if (command_ < 0) return;
  ::kill(-command_, SIGTERM);
  const auto deadline = Clock::now() + kStopGrace;
  bool gone = Reaped(command_, WNOHANG);
  while (!gone && Clock::now() < deadline) {
    ::poll(nullptr, 0, kWaitStepMs);
    gone = Reaped(command_, WNOHANG);
  }
  if (!gone) {
    ::kill(-command_, SIGKILL);
    while (!Reaped(command_, 0)) {
    }
  }
  command_ = -1;
}

}  // namespace korva
