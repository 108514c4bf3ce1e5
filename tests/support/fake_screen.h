// A ScreenControl that records what the program asks of the screen and keeps the plain text
// screen as a grid of characters and colours, for tests that need no terminal.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen_control.h"

namespace korva::testing {

class FakeScreen : public ScreenControl {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  struct Cell {
    char ch = ' ';
    int fg = 7;
    int bg = 0;
  };

  FakeScreen() {
    scheme.fill(0);
    Clear();
  }

  int SchemeEntry(int index) const override { return scheme.at(static_cast<std::size_t>(index)); }
  void SetSchemeEntry(int index, int value) override {
    scheme.at(static_cast<std::size_t>(index)) = value;
    calls.push_back("SetSchemeEntry(" + std::to_string(index) + "," + std::to_string(value) + ")");
  }

  void HideScreen() override {
    hidden = true;
    calls.push_back("HideScreen");
  }
  void ShowScreen() override {
    hidden = false;
    calls.push_back("ShowScreen");
  }
  bool SetTextRows(int rows) override {
    calls.push_back("SetTextRows(" + std::to_string(rows) + ")");
    textRows = acceptRows ? rows : 25;
    return acceptRows;
  }
  int TextRows() const override { return textRows; }
  void Redraw() override { calls.push_back("Redraw"); }

  void TextClear() override {
    calls.push_back("TextClear");
    Clear();
  }
  void TextColor(int foreground, int background) override {
    fg = foreground;
    bg = background;
    calls.push_back("TextColor(" + std::to_string(foreground) + "," + std::to_string(background) +
                    ")");
  }
  void TextLocate(int r, int c) override {
    row = r;
    col = c;
    calls.push_back("TextLocate(" + std::to_string(r) + "," + std::to_string(c) + ")");
  }
  // Wraps at the last column like a text screen; rows below the grid are dropped.
  void TextPrint(std::string_view text) override {
    printed += text;
    for (const char c : text) {
      if (c == '\n') {
        ++row;
        col = 0;
        continue;
      }
      if (col >= kCols) {
        ++row;
        col = 0;
      }
      if (row >= 0 && row < kRows && col >= 0) grid[row][col] = Cell{c, fg, bg};
      ++col;
    }
  }
  bool WaitForKey(int timeoutMs) override {
    calls.push_back("WaitForKey(" + std::to_string(timeoutMs) + ")");
    return keyPressed;
  }

  void SuspendScreen() override { calls.push_back("SuspendScreen"); }
  void ResumeScreen() override { calls.push_back("ResumeScreen"); }

  // Row `r` of the text screen with trailing spaces removed.
  std::string Row(int r) const {
    std::string text;
    for (const Cell& cell : grid[r]) text += cell.ch;
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  const Cell& At(int r, int c) const { return grid[r][c]; }

  std::array<int, kSchemeEntries> scheme{};
  std::vector<std::string> calls;  // every call but TextPrint, in order
  std::string printed;             // everything TextPrint was given
  bool hidden = false;
  bool acceptRows = true;  // SetTextRows' answer
  bool keyPressed = true;  // WaitForKey's answer
  int textRows = 25;
  int row = 0;
  int col = 0;
  int fg = 7;
  int bg = 0;

 private:
  void Clear() {
    for (auto& line : grid) line.fill(Cell{' ', fg, bg});
    row = 0;
    col = 0;
  }
  std::array<std::array<Cell, kCols>, kRows> grid{};
};

}  // namespace korva::testing
