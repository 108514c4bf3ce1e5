#include "batch/terminal_password.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace korva {

namespace {

// Set by the handlers below while the prompt waits; a signal handler can say nothing else.
std::atomic<int> endSignal{0};
std::atomic<bool> stopRequested{false};
std::atomic<bool> continued{false};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnPromptEnd(int signal) {
  int none = 0;
  endSignal.compare_exchange_strong(none, signal);
}

extern "C" void OnPromptStop(int) {
  stopRequested.store(true);
}

extern "C" void OnPromptContinue(int) {
  continued.store(true);
}

struct Watched {
  int signal;
  void (*handler)(int);
};

// Whatever ends or stops the command while echo is off (Ctrl+C, Ctrl+\, Ctrl+Z, a hang-up or
// a kill) gives the terminal its modes back first: a shell such as dash, or make, does not.
// SIGCONT, whoever stopped the command, turns echo off again.
constexpr std::array<Watched, 6> kWatched = {{
    {SIGINT, OnPromptEnd},
    {SIGTERM, OnPromptEnd},
    {SIGHUP, OnPromptEnd},
    {SIGQUIT, OnPromptEnd},
    {SIGTSTP, OnPromptStop},
    {SIGCONT, OnPromptContinue},
}};
constexpr std::size_t kStopIndex = 4;
static_assert(kWatched[kStopIndex].signal == SIGTSTP);

// The handlers while it lives; a signal that was ignored (nohup) stays ignored.
class PromptSignals {
 public:
  PromptSignals() {
    endSignal.store(0);
    stopRequested.store(false);
    continued.store(false);
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
      ::sigaction(kWatched[i].signal, nullptr, &previous_[i]);
      Install(i);
    }
  }
  ~PromptSignals() {
    for (std::size_t i = 0; i < kWatched.size(); ++i)
      ::sigaction(kWatched[i].signal, &previous_[i], nullptr);
  }
  PromptSignals(const PromptSignals&) = delete;
  PromptSignals& operator=(const PromptSignals&) = delete;

  static int EndSignal() { return endSignal.load(); }
  static bool TakeStopRequest() { return stopRequested.exchange(false); }
  static bool TakeContinued() { return continued.exchange(false); }
  static bool NoteWaiting() { return EndSignal() != 0 || stopRequested.load() || continued.load(); }

  // Stops the command as SIGTSTP would have, and returns once it is continued (at once where
  // the system drops the stop, for want of a shell that could continue it).
  void Stop() {
    ::sigaction(SIGTSTP, &previous_[kStopIndex], nullptr);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigset_t before;
    ::pthread_sigmask(SIG_UNBLOCK, &stop, &before);
    ::raise(SIGTSTP);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    Install(kStopIndex);
  }

  // Waits until `fd` has input or a signal came. The signals are held from before the notes
  // are read until the wait lets them through, so that none comes unseen in between.
  static bool WaitForInput(int fd) {
    sigset_t watched;
    sigemptyset(&watched);
    for (const Watched& w : kWatched) sigaddset(&watched, w.signal);
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &watched, &before);
    sigset_t waitMask = before;
    for (const Watched& w : kWatched) sigdelset(&waitMask, w.signal);
    pollfd request{fd, POLLIN, 0};
    const bool ready = !NoteWaiting() && ::ppoll(&request, 1, nullptr, &waitMask) > 0;
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return ready;
  }

 private:
  void Install(std::size_t i) {
    if (kWatched[i].signal != SIGCONT && previous_[i].sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = kWatched[i].handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a wait returns
    ::sigaction(kWatched[i].signal, &action, nullptr);
  }

  std::array<struct sigaction, kWatched.size()> previous_{};
};

enum class LineEnd { kLine, kFailed, kEnded, kStopped, kContinued };

// Reads the line typed after the prompt into `line`, until it ends or a signal comes.
LineEnd ReadLine(int fd, std::string& line) {
  for (;;) {
    const bool ready = PromptSignals::WaitForInput(fd);
    if (PromptSignals::EndSignal() != 0) return LineEnd::kEnded;
    if (PromptSignals::TakeStopRequest()) return LineEnd::kStopped;
    if (PromptSignals::TakeContinued()) return LineEnd::kContinued;
    if (!ready) continue;
    char c = 0;
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n != 1) return LineEnd::kFailed;
    if (c == '\n' || c == '\r') return LineEnd::kLine;
    line += c;
  }
}

bool Write(int fd, std::string_view text) {
  return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// The terminal's modes: as found, and with echo off.
struct Modes {
  termios saved;
  termios quiet;
};

// Reads the password with echo off, through stops, until the line ends, reading fails or a
// signal asks the command to end; the terminal then has its modes as they were found.
LineEnd ReadQuietly(int fd, std::string_view prompt, const Modes& modes, std::string& line) {
  PromptSignals signals;
  LineEnd end = LineEnd::kFailed;
  if (::tcsetattr(fd, TCSAFLUSH, &modes.quiet) != 0) return end;
  for (;;) {
    end = ReadLine(fd, line);
    if (end != LineEnd::kStopped && end != LineEnd::kContinued) break;
    if (end == LineEnd::kStopped) {
      ::tcsetattr(fd, TCSAFLUSH, &modes.saved);
      Write(fd, "\n");
      signals.Stop();
      PromptSignals::TakeContinued();
    }
    // Whoever had the terminal meanwhile may have written to it and given it echo back: the
    // prompt is shown again and what was typed before is dropped, as a fresh prompt says.
    line.clear();
    if (!Write(fd, prompt) || ::tcsetattr(fd, TCSAFLUSH, &modes.quiet) != 0) break;
  }
  ::tcsetattr(fd, TCSAFLUSH, &modes.saved);
  return end;
}

}  // namespace

std::optional<std::string> ReadPasswordFromTerminal(std::string_view prompt) {
  // A Ctrl+\ at the prompt takes SIGQUIT's own action below: what was typed of the password
  // must not go into a core file.
  ::prctl(PR_SET_DUMPABLE, 0);
  const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  Modes modes{};
  if (::tcgetattr(fd, &modes.saved) != 0) return std::nullopt;
  modes.quiet = modes.saved;
  modes.quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  modes.quiet.c_lflag |= ECHONL;
  if (!Write(fd, prompt)) return std::nullopt;

  std::string line;
  const LineEnd end = ReadQuietly(fd, prompt, modes, line);
  // The handlers are gone: the signal now does what it would have done without them, also
  // where it came as the line ended.
  if (PromptSignals::EndSignal() != 0) {
    Write(fd, "\n");  // end the prompt's line
    std::raise(PromptSignals::EndSignal());
  }
  if (end != LineEnd::kLine) return std::nullopt;
  return line;
}

}  // namespace korva
