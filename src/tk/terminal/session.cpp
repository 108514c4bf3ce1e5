#include "tk/terminal/session.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korva::tk::terminal {

namespace {

// xterm mouse modes: button events, motion while a button is held, SGR coordinates.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nothing more can be done for a terminal that takes no output
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Only the character type follows the user's locale: numbers are formatted and read the
// same everywhere. Box-drawing characters need a UTF-8 character type; where the locale
// gives none, C.UTF-8 stands in.
void UseUtf8CharacterType() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

TerminalSession::TerminalSession(bool noColor) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("KORVA must run in a terminal");
  }
  UseUtf8CharacterType();
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* type = std::getenv("TERM");
    throw std::runtime_error(std::string("KORVA cannot use the terminal type \"") +
                             (type ? type : "") + "\"");
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, TRUE);
  typeahead(-1);  // draw everything even while keys wait
  curs_set(0);
  if (!noColor && has_colors()) {
    start_color();
    use_default_colors();
    colorMode_ = ChooseColorMode(false, true, COLORS);
    pairLimit_ = COLOR_PAIRS;
  }
  // Until curses has come back from endwin once, it sends each cursor move on its own, one
  // write for every changed row; from then on a refresh goes out in one write (as much as its
  // buffer of a screen of plain text takes). Leaving and entering curses mode before anything
  // is drawn puts it there from the start.
  endwin();
  refresh();
  MouseReporting(true);
}

TerminalSession::~TerminalSession() {
  if (!suspended_) Suspend();
  delscreen(screen_);
}

void TerminalSession::Suspend() {
  if (suspended_) return;
  MouseReporting(false);
  // The screen is drawn past curses, which believes the attributes are off and would leave
  // the last frame's colours set for the shell.
  if (const char* reset = tigetstr("sgr0"); reset != nullptr && reset != (char*)-1) {
    WriteAll(STDOUT_FILENO, reset);
  }
  curs_set(1);
  endwin();
  suspended_ = true;
}

void TerminalSession::Resume() {
  if (!suspended_) return;
  refresh();  // back to curses mode
  curs_set(0);
  MouseReporting(true);
  suspended_ = false;
}

TermSize TerminalSession::QuerySize() const {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    return TermSize{ws.ws_row, ws.ws_col};
  }
  return TermSize{LINES, COLS};
}

void TerminalSession::Resize(TermSize size) {
  resizeterm(size.rows, size.cols);
}

int TerminalSession::inputFd() const {
  return STDIN_FILENO;
}

int TerminalSession::outputFd() const {
  return STDOUT_FILENO;
}

void TerminalSession::MouseReporting(bool on) {
  std::fflush(stdout);
  WriteAll(STDOUT_FILENO, on ? kMouseOn : kMouseOff);
}

}  // namespace korva::tk::terminal
