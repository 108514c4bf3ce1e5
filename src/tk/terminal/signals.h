// The signals the terminal backend answers: SIGWINCH (the terminal changed size), SIGHUP (it
// hung up) and SIGTERM (the program is asked to end). Their handlers only take note; the
// notes are read where the backend waits for input, and a signal cuts that wait short.
// SIGINT is not among them: in raw mode Ctrl+C is a key.
#pragma once

#include <signal.h>

namespace korva::tk::terminal {

// The exit status of a program ended by `signal`, as a shell reports one killed by it.
constexpr int ExitStatusForSignal(int signal) {
  return 128 + signal;
}

// Installs the handlers for as long as it lives; there is at most one at a time. A SIGHUP or
// SIGTERM that was ignored when it was made (nohup) stays ignored.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Whether SIGWINCH came since the last call.
  bool TakeSizeChange();
  // The first SIGHUP or SIGTERM that came, 0 if none did. It is not taken: once asked to
  // end, the program stays asked.
  int EndSignal() const;
  // Whether a wait for input should not start, or end now: a note waits to be read.
  bool NoteWaiting() const;

 private:
  struct sigaction previousWinch_ {};
  struct sigaction previousHup_ {};
  struct sigaction previousTerm_ {};
};

// Holds the watched signals back while it lives, so that none slips in between reading the
// notes and starting to wait (it would not cut that wait short). The wait lets them through
// with `waitMask()`: whatever was held comes at once.
class SignalHold {
 public:
  SignalHold();
  ~SignalHold();
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;

  const sigset_t& waitMask() const { return waitMask_; }

 private:
  sigset_t before_{};
  sigset_t waitMask_{};
};

}  // namespace korva::tk::terminal
