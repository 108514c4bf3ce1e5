/*
 * Plays queued input to a program and records what it presents, so that a test can check both. The
 * Queue methods append events and Poll hands them out in the same order. Present compares each
 * screen with the stored one before replacing it.
 */
#include "tk/headless_backend.h"

#include "tk/keys.h"

namespace korva::tk {

void HeadlessBackend::QueueKey(int keyCode, int shift, int ch) {
  queue_.push_back(KeyEvent{keyCode, shift, ch});
}

void HeadlessBackend::QueueText(std::string_view cp437) {
  for (const char c : cp437) {
    switch (c) {
      case '\r':
        QueueKey(key::kReturn, 0, 13);
        break;
      case '\t':
        QueueKey(key::kTab);
        break;
      case '\b':
        QueueKey(key::kBack, 0, 8);
        break;
      case '\x1B':
        QueueKey(key::kEscape, 0, 27);
        break;
      default:
        // The cast keeps characters above 127 positive where char is signed.
        queue_.push_back(KeyForChar(static_cast<std::uint8_t>(c)));
        break;
    }
  }
}

void HeadlessBackend::QueueMouse(MouseEvent::Kind kind, int row, int col, int button, int shift) {
  queue_.push_back(MouseEvent{kind, row, col, button, shift});
}

void HeadlessBackend::QueueClick(int row, int col, int button) {
  QueueMouse(MouseEvent::Kind::Down, row, col, button);
  QueueMouse(MouseEvent::Kind::Up, row, col, button);
}

void HeadlessBackend::QueueDoubleClick(int row, int col) {
  QueueClick(row, col);
  QueueMouse(MouseEvent::Kind::DoubleClick, row, col);
  QueueMouse(MouseEvent::Kind::Up, row, col);
}

void HeadlessBackend::QueueResize(int rows, int cols) {
  queue_.push_back(ResizeEvent{rows, cols});
}

std::optional<Event> HeadlessBackend::Poll(int /*timeoutMs*/) {
  if (queue_.empty()) return std::nullopt;
  Event event = queue_.front();
  queue_.pop_front();
  // The size is set before the event is returned, so a program handling it already reads the new
  // Rows and Cols.
  if (const auto* resize = std::get_if<ResizeEvent>(&event))
    SetTerminalSize(resize->rows, resize->cols);
  return event;
}

void HeadlessBackend::Present(const Screen& screen) {
  ++presentCount_;
  lastChanged_ = 0;
  // Screens of different size are not compared cell by cell, which would read outside the smaller
  // one; every cell counts as changed. A first screen of 25 by 80 gives 2000.
  const bool sameSize = presented_.rows() == screen.rows() && presented_.cols() == screen.cols();
  for (int r = 0; r < screen.rows(); ++r)
    for (int c = 0; c < screen.cols(); ++c)
      if (!sameSize || presented_.at(r, c) != screen.at(r, c)) ++lastChanged_;
  presented_ = screen;
}

void HeadlessBackend::Suspend() {
  ++suspendCount_;
  suspended_ = true;
}

void HeadlessBackend::Resume() {
  ++resumeCount_;
  suspended_ = false;
}

}  // namespace korva::tk
