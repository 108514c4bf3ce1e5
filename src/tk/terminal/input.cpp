/*
 * Waits with ppoll, then makes at most one read, so timeouts, signals and hang-ups all come back
 * as an InputRead.
 */
#include "tk/terminal/input.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>

namespace korva::tk::terminal {

InputRead ReadInput(int fd, int timeoutMs, const sigset_t& waitMask) {
  pollfd request{fd, POLLIN, 0};
  // 1500 ms gives 1 s and 500000000 ns; a negative timeout goes unused, as ppoll then gets null.
  const timespec timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
  // The mask is swapped atomically with the wait, so a signal blocked until then still interrupts
  // it.
  const int ready = ppoll(&request, 1, timeoutMs < 0 ? nullptr : &timeout, &waitMask);
  if (ready < 0 && errno != EINTR && errno != EAGAIN) return InputRead{{}, true};
  if (ready <= 0) return {};  // timed out, or a signal came
  if ((request.revents & POLLNVAL) != 0) return InputRead{{}, true};
  // A hang-up still goes on to read, so bytes left waiting are delivered before closed is
  // reported.
  if ((request.revents & (POLLIN | POLLHUP | POLLERR)) == 0) return {};
  std::array<char, 512> buffer{};
  const ssize_t n = read(fd, buffer.data(), buffer.size());
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return {};
  // End of input, or EIO from a terminal that hung up.
  if (n <= 0) return InputRead{{}, true};
  return InputRead{std::string(buffer.data(), static_cast<std::size_t>(n)), false};
}

}  // namespace korva::tk::terminal
