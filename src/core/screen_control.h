// What the program asks of the screen beyond its windows: the colour scheme, the text mode,
// the plain text screen behind the windows, and handing the terminal to a child program.
// The windowing toolkit implements it.
#pragma once

#include <string_view>

namespace korva {

// The entries of the colour scheme and what each one colours. Each holds a PC colour 0..15,
// except the desktop fill, which holds a character code.
enum SchemeEntry : int {
  kDesktopText = 0,        // the fill characters of the desktop
  kDesktopBack = 1,        // the desktop behind them
  kMenuText = 2,           // the menu bar and the drop-down menus
  kMenuBack = 3,           // their background
  kMenuSelectedBack = 4,   // the background of the highlighted menu entry
  kWindowBack = 5,         // client areas of windows and dialogs, labels, frames
  kWindowText = 6,         // text on them, and the caption of the active window
  kDesktopFill = 7,        // the character that fills the desktop
  kActiveFrame = 8,        // frame of the active window, and the back of its caption
  kInactiveFrame = 9,      // frame and caption of the other windows
  kButtonText = 10,        // command buttons and the arrow of a combo box
  kButtonBack = 11,        // their background
  kHighlightText = 12,     // focused control, list highlight bar, selected text
  kHighlightBack = 13,     // their background
  kFieldText = 14,         // text boxes, list boxes, combo boxes, picture boxes
  kFieldBack = 15,         // their background
  kMenuAccessText = 16,    // access letters of menus, buttons, boxes and labels
  kMenuSelectedText = 17,  // text of the highlighted menu entry
};

inline constexpr int kSchemeEntries = 18;

// The screen is this many columns wide, whatever its rows.
inline constexpr int kScreenColumns = 80;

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
