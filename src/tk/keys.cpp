/*
 * Turns a character into the key press that types it, by ranges for letters, digits and codes
 * without a key, and by a table for punctuation.
 */
#include "tk/keys.h"

#include <array>

namespace korva::tk {

KeyEvent KeyForChar(std::uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return KeyEvent{ch - 32, 0, ch};
  if (ch >= 'A' && ch <= 'Z') return KeyEvent{ch, kShiftMask, ch};
  if ((ch >= '0' && ch <= '9') || ch == ' ') return KeyEvent{ch, 0, ch};
  // Character 13 is not turned into Enter here; QueueText sends the named keys itself.
  if (ch < 32 || ch == 127) return KeyEvent{0, 0, ch};
  if (ch > 127) return KeyEvent{ch, 0, ch};
  struct Mark {
    char plain;
    char shifted;
    int code;
  };
  static constexpr std::array<Mark, 21> kMarks{{
      {'1', '!', '1'},  {'2', '@', '2'}, {'3', '#', '3'}, {'4', '$', '4'},  {'5', '%', '5'},
      {'6', '^', '6'},  {'7', '&', '7'}, {'8', '*', '8'}, {'9', '(', '9'},  {'0', ')', '0'},
      {';', ':', 186},  {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189},  {'.', '>', 190},
      {'/', '?', 191},  {'`', '~', 192}, {'[', '{', 219}, {'\\', '|', 220}, {']', '}', 221},
      {'\'', '"', 222},
  }};
  // ':' matches the shifted side of the ';' entry and gives code 186 with Shift, while ch stays
  // ':'.
  for (const Mark& m : kMarks) {
    if (ch == static_cast<unsigned char>(m.plain)) return KeyEvent{m.code, 0, ch};
    if (ch == static_cast<unsigned char>(m.shifted)) return KeyEvent{m.code, kShiftMask, ch};
  }
  return KeyEvent{ch, 0, ch};
}

}  // namespace korva::tk
