// The backend of tests: the screen lives in memory and the input comes from a queue that the
// test fills. It never waits: an empty queue means the input is used up.
#pragma once

#include <deque>
#include <string_view>

#include "tk/backend.h"

namespace korva::tk {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(int rows = kDefaultRows, int cols = kScreenCols)
      : rows_(rows), cols_(cols) {}

  // --- input for the test ---
  void QueueKey(int keyCode, int shift = 0, int ch = 0);
  // One key event per code-page-437 character, as a US keyboard types it (letters as the
  // capital's code with Shift for capitals, ch the character; "\r" is Enter, "\t" Tab,
  // "\b" Backspace, "\x1B" Esc).
  void QueueText(std::string_view cp437);
  void QueueMouse(MouseEvent::Kind kind, int row, int col, int button = 1, int shift = 0);
  // Down and Up on one cell.
  void QueueClick(int row, int col, int button = 1);
  // Down, Up, DoubleClick, Up on one cell, as a terminal reports a double click.
  void QueueDoubleClick(int row, int col);
  // The terminal changes size when the event is taken from the queue.
  void QueueResize(int rows, int cols);
  void QueueEvent(const Event& event) { queue_.push_back(event); }
  // The terminal's size from now on (no event).
  void SetTerminalSize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
  }
  std::size_t pending() const { return queue_.size(); }
  void ClearQueue() { queue_.clear(); }

  // --- what the program did ---
  const Screen& presented() const { return presented_; }
  int presentCount() const { return presentCount_; }
  int suspendCount() const { return suspendCount_; }
  int resumeCount() const { return resumeCount_; }
  bool suspended() const { return suspended_; }
  // Cells changed by the last Present (what a terminal would have been sent).
  int lastChangedCells() const { return lastChanged_; }

  // --- Backend ---
  std::optional<Event> Poll(int timeoutMs) override;
  void Present(const Screen& screen) override;
  int Rows() const override { return rows_; }
  int Cols() const override { return cols_; }
  void Suspend() override;
  void Resume() override;
  bool CanWait() const override { return false; }

 private:
  int rows_;
  int cols_;
  std::deque<Event> queue_;
  Screen presented_{0, 0};
  int presentCount_ = 0;
  int suspendCount_ = 0;
  int resumeCount_ = 0;
  int lastChanged_ = 0;
  bool suspended_ = false;
};

}  // namespace korva::tk
