// Waiting for and reading the bytes a terminal sends.
#pragma once

#include <string>

namespace korva::tk::terminal {

struct InputRead {
  std::string bytes;    // empty when the wait ended without input
  bool closed = false;  // the terminal is gone (hung up or end of input)
};

// Waits up to `timeoutMs` (0 not at all) for input on `fd` and reads what has come. A
// signal (a resize) ends the wait early with no bytes.
InputRead ReadInput(int fd, int timeoutMs);

}  // namespace korva::tk::terminal
