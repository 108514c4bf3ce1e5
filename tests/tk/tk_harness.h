// A headless application for toolkit tests, with a "user" who can look at the screen when the
// queued input runs out (to click a button of a box that is up) before answering.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tk/application.h"
#include "tk/headless_backend.h"

namespace korva::tk {

// How a failed expectation shows a cell.
inline void PrintTo(const CellPos& cell, std::ostream* out) {
  *out << "(row " << cell.row << ", col " << cell.col << ")";
}

}  // namespace korva::tk

namespace korva::tk::testing {

class ScriptedUser : public HeadlessBackend {
 public:
  // Runs once, the first time the queue is empty; it may queue more input.
  void WhenIdle(std::function<void(ScriptedUser&)> step) { steps_.push_back(std::move(step)); }

  std::optional<Event> Poll(int timeoutMs) override {
    if (pending() == 0 && !steps_.empty()) {
      auto step = std::move(steps_.front());
      steps_.erase(steps_.begin());
      step(*this);
    }
    return HeadlessBackend::Poll(timeoutMs);
  }

  // Clicks the first cell of `text` (UTF-8) on the presented screen; false when not shown.
  bool ClickText(const std::string& text) {
    const auto rows = ScreenRows(presented());
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      const auto at = rows[static_cast<std::size_t>(r)].find(text);
      if (at == std::string::npos) continue;
      // Count the cells before the match (UTF-8 lead bytes only).
      int col = 0;
      for (std::size_t i = 0; i < at; ++i)
        if ((static_cast<unsigned char>(rows[static_cast<std::size_t>(r)][i]) & 0xC0) != 0x80)
          ++col;
      QueueClick(r, col);
      return true;
    }
    return false;
  }

 private:
  std::vector<std::function<void(ScriptedUser&)>> steps_;
};

// The attributes of an area as rows of letters, one letter per distinct attribute in order
// of first appearance ('a', 'b', ...), so that a test reads the colour layout as a picture.
inline std::string AttrPicture(const Screen& screen, Rect area, std::vector<std::uint8_t>* legend) {
  std::vector<std::uint8_t> seen;
  std::string picture;
  for (int r = area.row; r < area.row + area.rows; ++r) {
    if (r > area.row) picture += "\n";
    for (int c = area.col; c < area.col + area.cols; ++c) {
      const std::uint8_t attr = screen.at(r, c).attr;
      std::size_t i = 0;
      while (i < seen.size() && seen[i] != attr) ++i;
      if (i == seen.size()) seen.push_back(attr);
      picture.push_back(static_cast<char>('a' + i));
    }
  }
  if (legend != nullptr) *legend = seen;
  return picture;
}

}  // namespace korva::tk::testing
