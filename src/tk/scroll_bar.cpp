/*
 * Turns a value between two bounds into a thumb on a track, and keys, clicks, drags and the wheel
 * back into values. The scroll_track functions know only a distance from 0 to a range; ScrollBar
 * feeds them the distance of its value from min, which lets the same geometry serve a bar whose
 * max lies below its min. Changes of the value all end in SetValue, which clamps it and fires the
 * change event only when it moved.
 */
#include "tk/scroll_bar.h"

#include <algorithm>
#include <cstdlib>

#include "tk/colors.h"

namespace korva::tk {

namespace {
constexpr std::uint8_t kArrowUp = 30;
constexpr std::uint8_t kArrowDown = 31;
constexpr std::uint8_t kArrowLeft = 17;
constexpr std::uint8_t kArrowRight = 16;
constexpr std::uint8_t kTrack = 177;
constexpr std::uint8_t kThumb = 254;

// a / b rounded to the nearest, for a >= 0 and b > 0.
long long DivRound(long long a, long long b) {
  // Adds half of b before dividing, in doubled numbers to stay with integers: 7 / 2 gives (14 + 2)
  // / 4 = 4.
  return (2 * a + b) / (2 * b);
}
}  // namespace

namespace scroll_track {

int ThumbCell(int length, long long pos, long long range) {
  const int cells = length - 2;
  if (cells <= 0) return -1;
  if (range <= 0 || cells == 1) return 1;
  pos = std::clamp<long long>(pos, 0, range);
  // Position 0 falls on the first track cell and `range` on the last. With length 10, range 100
  // and pos 50 there are 8 cells, 50 * 7 / 100 rounds to 4, and the thumb is on cell 5.
  return 1 + static_cast<int>(DivRound(pos * (cells - 1), range));
}

long long PositionAtCell(int length, int cell, long long range) {
  const int cells = length - 2;
  if (cells <= 1 || range <= 0) return 0;
  cell = std::clamp(cell, 1, cells);
  // Only one position stands for each cell, so this does not undo ThumbCell exactly: with length
  // 10 and range 100, cell 5 gives 400 / 7, rounded to 57, though position 50 shows there too.
  return DivRound(static_cast<long long>(cell - 1) * range, cells - 1);
}

void Draw(Painter& painter, bool vertical, int row, int col, int length, long long pos,
          long long range, std::uint8_t trackAttr, std::uint8_t thumbAttr) {
  if (length <= 0) return;
  auto put = [&](int i, std::uint8_t ch, std::uint8_t attr) {
    if (vertical) {
      painter.PutChar(row + i, col, ch, attr);
    } else {
      painter.PutChar(row, col + i, ch, attr);
    }
  };
  for (int i = 1; i < length - 1; ++i) put(i, kTrack, trackAttr);
  put(0, vertical ? kArrowUp : kArrowLeft, trackAttr);
  // A bar of one cell shows only its first arrow, and one of two cells both arrows without a
  // thumb.
  if (length > 1) put(length - 1, vertical ? kArrowDown : kArrowRight, trackAttr);
  const int thumb = ThumbCell(length, pos, range);
  if (thumb > 0) put(thumb, kThumb, thumbAttr);
}

}  // namespace scroll_track

ScrollBar::ScrollBar(std::string name, Orientation orientation, int index)
    : Control(std::move(name), index), orientation_(orientation) {
  if (orientation_ == Orientation::Vertical) {
    width = 1;
    height = 10;
  } else {
    width = 10;
    height = 1;
  }
}

void ScrollBar::SetRange(int newMin, int newMax) {
  min_ = newMin;
  max_ = newMax;
  // Clamps the present value to the new bounds, so both must be set by now.
  SetValue(value_);
}

void ScrollBar::SetValue(int newValue) {
  // The bounds are sorted first because std::clamp needs the lower one first and max may lie below
  // min.
  const int clamped = std::clamp(newValue, std::min(min_, max_), std::max(min_, max_));
  if (clamped == value_) return;
  // Stored before the event, so a handler that reads value() gets the new one.
  value_ = clamped;
  FireChange();
}

void ScrollBar::Step(int amount) {
  // Towards max means downwards when max is the lower bound: with min 10, max 0 and value 4,
  // Step(3) gives 1. The sum is made and clamped in long long, so a big step near the limits of
  // int stops at the bound.
  const long long direction = max_ >= min_ ? 1 : -1;
  const long long target = value_ + direction * amount;
  const long long lo = std::min(min_, max_);
  const long long hi = std::max(min_, max_);
  SetValue(static_cast<int>(std::clamp(target, lo, hi)));
}

void ScrollBar::ClickArrows(int clicks) {
  if (!visible || !enabled) return;
  Step(clicks * smallChange);
}

long long ScrollBar::Range() const {
  // Widened before subtracting, since the distance between two int bounds may not fit in an int.
  return std::llabs(static_cast<long long>(max_) - min_);
}

long long ScrollBar::Pos() const {
  return std::llabs(static_cast<long long>(value_) - min_);
}

void ScrollBar::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const std::uint8_t back = static_cast<std::uint8_t>(scheme.Get(kWindowBack));
  const std::uint8_t track =
      enabled ? scheme.Attr(kWindowText, kWindowBack) : MakeAttr(kDisabledText, back);
  const std::uint8_t thumb =
      enabled && HasFocus() ? scheme.Attr(kHighlightText, kHighlightBack) : track;
  const bool vertical = orientation_ == Orientation::Vertical;
  // A bar thicker than one cell repeats its line.
  const int lines = vertical ? width : height;
  for (int i = 0; i < lines; ++i) {
    scroll_track::Draw(painter, vertical, vertical ? 0 : i, vertical ? i : 0, Length(), Pos(),
                       Range(), track, thumb);
  }
}

bool ScrollBar::HandleKey(const KeyEvent& key) {
  if (!enabled) return false;
  switch (key.keyCode) {
    case key::kUp:
    case key::kLeft:
      Step(-smallChange);
      return true;
    case key::kDown:
    case key::kRight:
      Step(smallChange);
      return true;
    case key::kPageUp:
      Step(-largeChange);
      return true;
    case key::kPageDown:
      Step(largeChange);
      return true;
    case key::kHome:
      // Home goes to min even when that is the larger bound, matching the top or left end of the
      // bar.
      SetValue(min_);
      return true;
    case key::kEnd:
      SetValue(max_);
      return true;
    default:
      return false;
  }
}

bool ScrollBar::HandleMouse(const MouseEvent& mouse, int row, int col) {
  if (!enabled) return false;
  const int at = orientation_ == Orientation::Vertical ? row : col;
  const int length = Length();
  switch (mouse.kind) {
    case MouseEvent::Kind::Down:
    case MouseEvent::Kind::DoubleClick: {
      if (mouse.button != 1) return false;
      const int thumb = scroll_track::ThumbCell(length, Pos(), Range());
      // The arrows are tested before the track, so a press beside the thumb moves by largeChange
      // only between them.
      if (at <= 0) {
        Step(-smallChange);
      } else if (at >= length - 1) {
        Step(smallChange);
      } else if (thumb < 0) {
        return true;
      } else if (at < thumb) {
        Step(-largeChange);
      } else if (at > thumb) {
        Step(largeChange);
      } else {
        // Pressing the thumb changes nothing yet; it only lets the Drag events that follow move
        // the value.
        dragging_ = true;
      }
      return true;
    }
    case MouseEvent::Kind::Drag: {
      if (!dragging_) return false;
      const long long pos = scroll_track::PositionAtCell(length, at, Range());
      const long long direction = max_ >= min_ ? 1 : -1;
      // The position is a distance from min, so it is counted in the direction of max: with min 10
      // and max 0, position 3 is value 7. Dragging beyond the track gives an end of the range, as
      // PositionAtCell clamps the cell.
      SetValue(static_cast<int>(min_ + direction * pos));
      return true;
    }
    case MouseEvent::Kind::Up:
      dragging_ = false;
      return true;
    case MouseEvent::Kind::WheelUp:
    case MouseEvent::Kind::WheelDown:
      ClickArrows(WheelLines(mouse));
      return true;
  }
  return false;
}

}  // namespace korva::tk
