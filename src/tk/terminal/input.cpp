#include "tk/terminal/input.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace korva::tk::terminal {

InputRead ReadInput(int fd, int timeoutMs) {
  pollfd request{fd, POLLIN, 0};
  const int ready = poll(&request, 1, timeoutMs);
  if (ready <= 0) return {};  // timed out, or interrupted
  if ((request.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) return {};
  std::array<char, 512> buffer{};
  const ssize_t n = read(fd, buffer.data(), buffer.size());
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return {};
  if (n <= 0) return InputRead{{}, true};
  return InputRead{std::string(buffer.data(), static_cast<std::size_t>(n)), false};
}

}  // namespace korva::tk::terminal
