// The keys as the toolkit sees them: key-down codes, the shift flags, the key event, and the
// key of a character typed on a US keyboard.
#pragma once

#include <cstdint>

namespace korva::tk {

// Shift flags of key and mouse events.
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Key-down codes. Letters arrive as the capital's code, digits as '0'..'9'.
namespace key {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;  // F2..F12 follow: 113..123
inline constexpr int kF10 = 121;
inline constexpr int kF12 = 123;
}  // namespace key

struct KeyEvent {
  int keyCode = 0;  // key-down code
  int shift = 0;    // ShiftMask flags
  int ch = 0;       // the code-page-437 character typed (KeyPress), 0 when none
  bool operator==(const KeyEvent&) const = default;
};

// A letter or digit key: the keys that can be access keys of captions.
constexpr bool IsAccessKey(int keyCode) {
  return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9');
}

// The key event of typing the code-page-437 character `ch` on a US keyboard. Letters come
// as the capital's code (Shift for capitals), digits as '0'..'9'. Other keys come as the
// key-down code of the key that carries them, so that no punctuation mark is taken for a
// named key ('.' is 46, Delete; '(' is 40, Down): ';' 186, '=' 187, ',' 188, '-' 189,
// '.' 190, '/' 191, '`' 192, '[' 219, '\' 220, ']' 221, '\'' 222, and their shifted marks
// with Shift ('!' is Shift + '1', '+' is Shift + 187). Characters above 127 carry their own
// code; the glyphs of codes 1..31 and 127 carry none (0).
KeyEvent KeyForChar(std::uint8_t ch);

}  // namespace korva::tk
