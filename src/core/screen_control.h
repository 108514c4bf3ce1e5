// What the program asks of the screen beyond its windows: the colour scheme, the text mode,
// and handing the screen back to the terminal. The windowing toolkit implements it.
#pragma once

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
};

}  // namespace korva
