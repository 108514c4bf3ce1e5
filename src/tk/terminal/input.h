// Waiting for and reading the bytes a terminal sends.
#pragma once

#include <signal.h>

#include <string>

namespace korva::tk::terminal {

struct InputRead {
  std::string bytes;    // empty when the wait ended without input
  bool closed = false;  // the terminal is gone (hung up, end of input, or reading failed)
};

// Waits up to `timeoutMs` (0 not at all, -1 without end) for input on `fd` and reads what
// has come. The wait runs with the signal mask `waitMask`; a signal ends it early with no
// bytes.
InputRead ReadInput(int fd, int timeoutMs, const sigset_t& waitMask);

}  // namespace korva::tk::terminal
