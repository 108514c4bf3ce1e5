// What the program asks of the screen beyond its windows: the colour scheme, the text mode,
// the plain text screen behind the windows, and handing the terminal to a child program.
// The windowing toolkit implements it.
#pragma once

#include <string_view>

namespace korva {

// Colour-scheme entries are 0..17; entry 7 is the desktop fill character.
inline constexpr int kSchemeEntries = 18;
inline constexpr int kDesktopFillEntry = 7;

class ScreenControl {
 public:
  virtual ~ScreenControl() = default;

  virtual int SchemeEntry(int index) const = 0;
  virtual void SetSchemeEntry(int index, int value) = 0;

  // Hides the windowing screen: the plain text screen shows until ShowScreen.
  virtual void HideScreen() = 0;
  virtual void ShowScreen() = 0;
  // 80 columns by `rows`; false (and 25 rows) when the display cannot take the mode.
  virtual bool SetTextRows(int rows) = 0;
  virtual int TextRows() const = 0;
  // Draws every window again.
  virtual void Redraw() = 0;

  // The plain text screen (rows and columns from 0; colours are PC colours 0..15).
  virtual void TextClear() = 0;
  virtual void TextColor(int foreground, int background) = 0;
  virtual void TextLocate(int row, int col) = 0;
  // Prints at the cursor and moves it on; "\n" starts the next row.
  virtual void TextPrint(std::string_view text) = 0;
  // Waits for a key press; false when `timeoutMs` passed first.
  virtual bool WaitForKey(int timeoutMs) = 0;

  // Gives the terminal to a child program (the shell) and takes it back.
  virtual void SuspendScreen() = 0;
  virtual void ResumeScreen() = 0;
};

}  // namespace korva
