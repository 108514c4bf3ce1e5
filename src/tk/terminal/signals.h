// The signals the terminal backend answers: SIGWINCH (the terminal changed size); SIGHUP (it
// hung up), SIGTERM, SIGINT and SIGQUIT (the program is asked to end); SIGTSTP (asked to stop
// for a while) and SIGCONT (continued after a stop, whoever stopped it). Their handlers only
// take note; the notes are read where the backend waits for input, and a signal cuts that wait
// short. In raw mode Ctrl+C, Ctrl+\ and Ctrl+Z are keys: these signals come from elsewhere.
#pragma once

#include <signal.h>

#include <array>

namespace korva::tk::terminal {

// The exit status of a program ended by `signal`, as a shell reports one killed by it.
constexpr int ExitStatusForSignal(int signal) {
  return 128 + signal;
}

// Installs the handlers for as long as it lives; there is at most one at a time. Made before
// curses starts, it keeps curses from installing handlers of its own. A signal other than
// SIGWINCH and SIGCONT that was ignored when it was made (nohup, a job started with &) stays
// ignored.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Whether SIGWINCH came since the last call.
  bool TakeSizeChange();
  // The first SIGHUP, SIGTERM, SIGINT or SIGQUIT that came, 0 if none did. It is not taken:
  // once asked to end, the program stays asked.
  int EndSignal() const;
  // Whether SIGTSTP, or SIGCONT, came since the last call.
  bool TakeStopRequest();
  bool TakeContinued();
  // Whether a wait for input should not start, or end now: a note waits to be read.
  bool NoteWaiting() const;

  // Stops the program as SIGTSTP does where nothing handles it, and returns once it is
  // continued. Where no shell could continue it (an orphaned process group) the system drops
  // the stop, and this returns at once.
  void Stop();
  // While the terminal is handed to another program nothing needs giving back before a stop:
  // SIGTSTP then does what it did before the watch, at once.
  void StopAtOnce(bool atOnce);

 private:
  static constexpr std::size_t kCount = 7;
  std::array<struct sigaction, kCount> previous_{};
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
