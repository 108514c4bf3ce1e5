#include "tk/terminal/colors.h"

namespace korva::tk::terminal {

namespace {

// Lightness of the PC colours (0..255), from the usual VGA palette.
constexpr std::array<int, 16> kLuma{0,  19,  100, 119, 51,  70,  101, 170,
                                    85, 105, 175, 194, 131, 150, 225, 255};

// Without colours a light background (light grey and the bright colours but blue) is shown
// in reverse, whatever the text on it, so that menu bars, dialogs and highlight bars stand
// out whole from the dark parts; bright text is bold.
CellStyle MonoStyle(std::uint8_t attr) {
  CellStyle style;
  style.reverse = kLuma[attr >> 4] >= 128;
  style.bold = (attr & 8) != 0;
  return style;
}

}  // namespace

ColorMode ChooseColorMode(bool noColor, bool hasColors, int colors) {
  if (noColor || !hasColors || colors < 8) return ColorMode::kNone;
  return colors >= 16 ? ColorMode::kFull16 : ColorMode::kBasic8;
}

int TerminalColor(int pcColor) {
  // PC order: black, blue, green, cyan, red, magenta, brown, grey; the terminal's order
  // swaps blue with red and cyan with brown (yellow).
  constexpr std::array<int, 8> kBase{0, 4, 2, 6, 1, 5, 3, 7};
  return kBase[static_cast<std::size_t>(pcColor & 7)] + (pcColor & 8);
}

CellStyle StyleFor(std::uint8_t attr, ColorMode mode) {
  const int fg = attr & 15;
  const int bg = attr >> 4;
  switch (mode) {
    case ColorMode::kFull16:
      return CellStyle{TerminalColor(fg), TerminalColor(bg), false, false};
    case ColorMode::kBasic8:
      return CellStyle{TerminalColor(fg & 7), TerminalColor(bg & 7), (fg & 8) != 0, false};
    case ColorMode::kNone:
      break;
  }
  return MonoStyle(attr);
}

AttrStyles::AttrStyles(ColorMode mode, int pairLimit) : mode_(mode), pairLimit_(pairLimit) {}

DrawStyle AttrStyles::For(std::uint8_t attr) {
  auto& known = byAttr_[attr];
  if (!known) known = Resolve(attr);
  return *known;
}

std::vector<PairDefinition> AttrStyles::TakeNewPairs() {
  return std::exchange(newPairs_, {});
}

DrawStyle AttrStyles::Resolve(std::uint8_t attr) {
  if (mode_ != ColorMode::kNone) {
    const CellStyle style = StyleFor(attr, mode_);
    if (const auto pair = PairOf(style.fg, style.bg)) return DrawStyle{*pair, style.bold, false};
    if (mode_ == ColorMode::kFull16) {
      const CellStyle basic = StyleFor(attr, ColorMode::kBasic8);
      if (const auto pair = PairOf(basic.fg, basic.bg)) return DrawStyle{*pair, basic.bold, false};
    }
  }
  const CellStyle mono = StyleFor(attr, ColorMode::kNone);
  return DrawStyle{0, mono.bold, mono.reverse};
}

std::optional<int> AttrStyles::PairOf(int fg, int bg) {
  const auto found = pairs_.find({fg, bg});
  if (found != pairs_.end()) return found->second;
  const int pair = static_cast<int>(pairs_.size()) + 1;
  if (pair >= pairLimit_) return std::nullopt;
  pairs_.emplace(std::pair{fg, bg}, pair);
  newPairs_.push_back(PairDefinition{pair, fg, bg});
  return pair;
}

}  // namespace korva::tk::terminal
