/*
 * Draws a caption of one or more rows, fires a click when the mouse is released inside, and hands
 * its access key on to the next control of the form.
 */
#include "tk/label.h"

#include <algorithm>

#include "tk/caption.h"
#include "tk/form.h"

namespace korva::tk {

void Label::Draw(Painter& painter) const {
  const std::uint8_t attr = painter.scheme().Attr(textEntry, backEntry);
  const std::uint8_t access = painter.scheme().Attr(kMenuAccessText, backEntry);
  painter.Fill(0, 0, height, width, ' ', attr);
  // A carriage return starts the next row.
  std::size_t start = 0;
  // "A\rB" gives rows from positions 0 and 2, and ends when start reaches 4.
  for (int row = 0; row < height && start <= caption.size(); ++row) {
    std::size_t end = caption.find('\r', start);
    if (end == std::string::npos) end = caption.size();
    const std::string_view line = std::string_view(caption).substr(start, end - start);
    const int shown = static_cast<int>(useMnemonic ? CaptionText(line).size() : line.size());
    int col = 0;
    // With width 10 and 4 characters, Right starts at column 6 and Centre at 3. A line that is too
    // long starts at 0, so its beginning stays visible.
    if (alignment == Alignment::Right) col = std::max(0, width - shown);
    if (alignment == Alignment::Centre) col = std::max(0, (width - shown) / 2);
    if (useMnemonic) {
      painter.PutCaption(row, col, line, attr, access);
    } else {
      painter.Put(row, col, line, attr);
    }
    start = end + 1;
  }
}

bool Label::HandleMouse(const MouseEvent& mouse, int row, int col) {
  const bool inside = row >= 0 && row < height && col >= 0 && col < width;
  // A press on the label may be released elsewhere; that gives no click.
  if (mouse.kind == MouseEvent::Kind::Up && inside) FireClick();
  return true;
}

char Label::AccessKey() const {
  return useMnemonic ? CaptionAccessKey(caption) : 0;
}

void Label::PressAccessKey() {
  if (form() != nullptr) form()->FocusAfter(*this);
}

}  // namespace korva::tk
