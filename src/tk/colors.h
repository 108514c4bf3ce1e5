// The colour scheme: its entries (named in core/screen_control.h) are PC colours 0..15, except
// the desktop fill, which is a character code.
#pragma once

#include <array>
#include <cstdint>

#include "core/screen_control.h"
#include "tk/screen.h"

namespace korva::tk {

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
  std::array<int, kSchemeEntries> entries_{};
};

}  // namespace korva::tk
