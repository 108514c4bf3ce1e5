// The colour scheme: 18 entries, each a PC colour 0..15, except entry 7, which is the
// character that fills the desktop.
#pragma once

#include <array>
#include <cstdint>

#include "tk/screen.h"

namespace korva::tk {

enum SchemeEntry : int {
  kDesktopText = 0,  // colour of the fill character
  kDesktopBack = 1,
  kMenuText = 2,  // menu bar and drop-down menus
  kMenuBack = 3,
  kMenuSelectedBack = 4,  // the highlighted menu entry
  kWindowBack = 5,        // client area of windows and dialogs, labels, frames
  kWindowText = 6,
  kDesktopFill = 7,    // a character code, not a colour
  kActiveFrame = 8,    // frame and caption of the active window
  kInactiveFrame = 9,  // frame and caption of the other windows
  kButtonText = 10,
  kButtonBack = 11,
  kHighlightText = 12,  // focused button, list highlight bar, selected text
  kHighlightBack = 13,
  kFieldText = 14,  // text boxes, list boxes, combo boxes, picture boxes
  kFieldBack = 15,
  kMenuAccessText = 16,  // the access letter of menu captions
  kMenuSelectedText = 17,
};

inline constexpr std::uint8_t kDisabledText = 8;  // dark grey, whatever the scheme

class ColorScheme {
 public:
  ColorScheme();  // the classic defaults
  int Get(int entry) const { return entries_.at(static_cast<std::size_t>(entry)); }
  void Set(int entry, int value) { entries_.at(static_cast<std::size_t>(entry)) = value; }
  // The attribute of text in colour `textEntry` on colour `backEntry`.
  std::uint8_t Attr(int textEntry, int backEntry) const {
    return MakeAttr(Get(textEntry), Get(backEntry));
  }
  std::uint8_t FillChar() const { return static_cast<std::uint8_t>(Get(kDesktopFill)); }

 private:
  std::array<int, 18> entries_{};
};

}  // namespace korva::tk
