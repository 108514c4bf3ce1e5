// The terminal in curses mode: raw keys without echo or translation (the key decoder reads
// the bytes), xterm mouse reports on, cursor hidden, colours started unless NO_COLOR. The
// destructor gives the terminal back as it found it, also when an exception ends the
// program.
#pragma once

#include "tk/terminal/colors.h"

struct screen;  // curses' SCREEN

namespace korva::tk::terminal {

struct TermSize {
  int rows = 25;
  int cols = 80;
  bool operator==(const TermSize&) const = default;
};

class TerminalSession {
 public:
  // Throws std::runtime_error when standard input or output is no terminal, or curses
  // cannot drive it.
  explicit TerminalSession(bool noColor);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Hands the terminal to another program (normal mode, mouse off, cursor shown), and takes
  // it back.
  void Suspend();
  void Resume();
  bool suspended() const { return suspended_; }

  // The terminal's size as the system reports it now.
  TermSize QuerySize() const;
  // Tells curses the terminal has this size.
  void Resize(TermSize size);

  int inputFd() const;
  int outputFd() const;
  ColorMode colorMode() const { return colorMode_; }
  int pairLimit() const { return pairLimit_; }

 private:
  void MouseReporting(bool on);

  ::screen* screen_ = nullptr;
  ColorMode colorMode_ = ColorMode::kNone;
  int pairLimit_ = 0;
  bool suspended_ = false;
};

}  // namespace korva::tk::terminal
