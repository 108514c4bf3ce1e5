// The terminal backend: the program's screen on a real terminal through ncursesw, input
// decoded from the terminal's bytes.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "tk/backend.h"
#include "tk/terminal/key_decoder.h"
#include "tk/terminal/painter.h"
#include "tk/terminal/session.h"
#include "tk/terminal/signals.h"

namespace korva::tk::terminal {

struct TerminalOptions {
  bool noColor = false;    // attributes by reverse and bold only
  int escapeDelayMs = 50;  // the pause after which a lone ESC is the Esc key

  // NO_COLOR set to any non-empty value turns colours off.
  static TerminalOptions FromEnvironment();
};

class TerminalBackend final : public Backend {
 public:
  // Takes over the terminal until destroyed; throws std::runtime_error when there is none.
  explicit TerminalBackend(TerminalOptions options = TerminalOptions::FromEnvironment());

  // Ends the program (throws ProgramEnd, which no error handler takes) when SIGHUP, SIGTERM,
  // SIGINT or SIGQUIT came, with 128 and the signal's number as the exit status, and when the
  // terminal has gone away, as a hang-up does. On SIGTSTP gives the terminal back as it was
  // found and stops; continued, it takes the terminal again and draws every cell, as it does
  // after a SIGCONT that follows a stop it did not see.
  std::optional<Event> Poll(int timeoutMs) override;
  // On a terminal smaller than `screen`, shows a notice asking for a larger one instead;
  // keys and clicks are then dropped, as the program cannot be seen.
  void Present(const Screen& screen) override;
  int Rows() const override { return size_.rows; }
  int Cols() const override { return size_.cols; }
  void Suspend() override;
  void Resume() override;
  bool CanWait() const override { return true; }

 private:
  std::optional<Event> CheckSize();
  bool TooSmall() const;
  void ReadSome(int timeoutMs);
  void StopUntilContinued();
  void TakeTerminalBack();

  TerminalOptions options_;
  // Before the session: curses then leaves these signals to it, and the terminal is given
  // back while they still only take note.
  SignalWatch signals_;
  TerminalSession session_;
  TerminalPainter painter_;
  KeyDecoder decoder_;
  std::deque<Event> queue_;
  TermSize size_;
  TermSize need_{0, 0};  // the size of the last screen presented
  std::int64_t lastInputMs_ = 0;
};

// The backend the program runs on, set up from the environment.
std::unique_ptr<Backend> MakeTerminalBackend();

}  // namespace korva::tk::terminal
