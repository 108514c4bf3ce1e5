// How the 16 PC colours of a cell's attribute are shown on a terminal: with 16 colours, with
// 8 colours and bold for bright text, or without colours (NO_COLOR) by reverse and bold.
// Colour pairs are set up as attributes first appear, as many as the terminal has.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace korva::tk::terminal {

enum class ColorMode { kNone, kBasic8, kFull16 };

ColorMode ChooseColorMode(bool noColor, bool hasColors, int colors);

// The terminal's colour number of PC colour 0..15 (the two orders differ: PC 1 is blue,
// the terminal's 1 is red). Bright colours are 8..15 in both.
int TerminalColor(int pcColor);

// What a cell's attribute turns into before colour pairs: terminal colours (-1 in kNone)
// and the bold and reverse flags.
struct CellStyle {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellStyle&) const = default;
};

CellStyle StyleFor(std::uint8_t attr, ColorMode mode);

// A style as drawn: a colour pair (0 is the terminal's own colours) and flags.
struct DrawStyle {
  int pair = 0;
  bool bold = false;
  bool reverse = false;
  bool operator==(const DrawStyle&) const = default;
};

struct PairDefinition {
  int pair = 0;
  int fg = 0;
  int bg = 0;
  bool operator==(const PairDefinition&) const = default;
};

class AttrStyles {
 public:
  // `pairLimit` is the terminal's number of colour pairs; pair 0 is never redefined.
  AttrStyles(ColorMode mode, int pairLimit);

  // The style of `attr`. When the pairs run out, a bright colour falls back to its 8-colour
  // form, and failing that to the style without colours.
  DrawStyle For(std::uint8_t attr);
  // Pairs given out since the last call, to be set up on the terminal before drawing.
  std::vector<PairDefinition> TakeNewPairs();
  ColorMode mode() const { return mode_; }

 private:
  std::optional<int> PairOf(int fg, int bg);
  DrawStyle Resolve(std::uint8_t attr);

  ColorMode mode_;
  int pairLimit_;
  std::array<std::optional<DrawStyle>, 256> byAttr_{};
  std::map<std::pair<int, int>, int> pairs_;
  std::vector<PairDefinition> newPairs_;
};

}  // namespace korva::tk::terminal
