#include "batch/terminal_password.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace korva {

namespace {

// Set by the handler below while the prompt waits; a signal handler can say nothing else.
std::atomic<int> interruptSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void OnInterrupt(int signal) {
  interruptSignal.store(signal);
}

// Ctrl+C, a hang-up or a kill while echo is off: the read returns (no restart), the terminal
// gets its echo back, and only then does the signal end the program as it would have.
class InterruptWatch {
 public:
  InterruptWatch() {
    interruptSignal.store(0);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      ::sigaction(kSignals[i], nullptr, &previous_[i]);
      if (previous_[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
    }
  }
  ~InterruptWatch() {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
      ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  static int Caught() { return interruptSignal.load(); }

 private:
  static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace

std::optional<std::string> ReadPasswordFromTerminal(std::string_view prompt) {
  const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  termios saved{};
  if (::tcgetattr(fd, &saved) != 0) return std::nullopt;
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  quiet.c_lflag |= ECHONL;
  if (::write(fd, prompt.data(), prompt.size()) < 0) return std::nullopt;

  int caught = 0;
  std::string line;
  bool ended = false;
  {
    const InterruptWatch watch;
    if (::tcsetattr(fd, TCSAFLUSH, &quiet) != 0) return std::nullopt;
    char c = 0;
    for (;;) {
      const ssize_t n = ::read(fd, &c, 1);
      if (InterruptWatch::Caught() != 0) break;
      if (n < 0 && errno == EINTR) continue;
      if (n != 1) break;
      if (c == '\n' || c == '\r') {
        ended = true;
        break;
      }
      line += c;
    }
    ::tcsetattr(fd, TCSAFLUSH, &saved);
    caught = InterruptWatch::Caught();
  }
  if (caught != 0) {
    [[maybe_unused]] const ssize_t written = ::write(fd, "\n", 1);  // end the prompt's line
    std::raise(caught);
  }
  if (!ended) return std::nullopt;
  return line;
}

}  // namespace korva
