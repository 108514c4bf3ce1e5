/*
 * Works out how far the help text is scrolled and which characters fall into the text area,
 * without drawing or changing the view. PlaceAfterKey and PlaceForLink return a place kept within
 * HorizontalMax and VerticalMax, which the caller applies. VisibleRows cuts the rows for a given
 * place, while LinkMark uses the place stored in the view. Lines and columns of the text count
 * from 1, rows and columns of the area from 0.
 */
#include "help/help_view.h"

#include <algorithm>

#include "help/help_file.h"

namespace korva {

// For lines of 80 characters and an area of 78 columns this is 3, which shows columns 3 to 80; an
// area wider than the line gives 1.
int HorizontalMax(const HelpArea& area) {
  return std::max(1, static_cast<int>(kHelpLineWidth) - area.cols + 1);
}

int VerticalMax(const HelpView& view) {
  return std::max(1, view.LineCount());
}

std::optional<ViewPlace> PlaceAfterKey(const HelpView& view, int keyCode, bool ctrl,
                                       const HelpArea& area) {
  ViewPlace place{view.topLine, view.leftColumn};
  switch (keyCode) {
    case kHelpUp:
      --place.topLine;
      break;
    case kHelpDown:
      ++place.topLine;
      break;
    case kHelpLeft:
      --place.leftColumn;
      break;
    case kHelpRight:
      ++place.leftColumn;
      break;
    case kHelpPageUp:
      place.topLine -= area.rows;
      break;
    case kHelpPageDown:
      place.topLine += area.rows;
      break;
    case kHelpHome:
      place.leftColumn = 1;
      if (ctrl) place.topLine = 1;
      break;
    case kHelpEnd:
      place.leftColumn = HorizontalMax(area);
      if (ctrl) place.topLine = VerticalMax(view);
      break;
    default:
      return std::nullopt;
  }
  place.topLine = std::clamp(place.topLine, 1, VerticalMax(view));
  place.leftColumn = std::clamp(place.leftColumn, 1, HorizontalMax(area));
  return place;
}

ViewPlace PlaceForLink(const HelpView& view, const HelpLink& link, const HelpArea& area) {
  ViewPlace place{view.topLine, view.leftColumn};
  if (link.line < place.topLine) {
    place.topLine = link.line;
  } else if (link.line > place.topLine + area.rows - 1) {
    place.topLine = link.line - area.rows + 1;
  }
  const int length = static_cast<int>(link.text.size());
  if (link.column < place.leftColumn || link.column > place.leftColumn + area.cols - 1) {
    // A link of 10 characters at column 70 ends at 79, beyond a 78-column area, so the left column
    // becomes 10 + 70 - 78 + 1 = 3, one column more than its end needs.
    place.leftColumn =
        link.column + length - 1 <= area.cols ? 1 : length + link.column - area.cols + 1;
  }
  place.topLine = std::clamp(place.topLine, 1, VerticalMax(view));
  place.leftColumn = std::clamp(place.leftColumn, 1, HorizontalMax(area));
  return place;
}

std::vector<std::string> VisibleRows(const HelpView& view, const ViewPlace& place,
                                     const HelpArea& area) {
  const auto width = static_cast<std::size_t>(std::max(0, area.cols));
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(std::max(0, area.rows)));
  for (int r = 0; r < area.rows; ++r) {
    std::string row(width, ' ');
    const int line = place.topLine + r;
    if (line >= 1 && line <= view.LineCount()) {
      const std::string& text = view.lines[static_cast<std::size_t>(line - 1)];
      const auto from = static_cast<std::size_t>(place.leftColumn - 1);
      // As many characters are replaced as are copied, so the row keeps its width and short lines
      // stay padded with spaces.
      if (!(text.starts_with(kFormFeed)) && from < text.size())
        row.replace(0, std::min(width, text.size() - from), text, from, width);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<AreaMark> LinkMark(const HelpView& view, const HelpArea& area) {
  const HelpLink& link = view.link;
  if (link.line < 1 || link.text.empty()) return std::nullopt;
  const int row = link.line - view.topLine;
  if (row < 0 || row >= area.rows) return std::nullopt;
  int col = link.column - view.leftColumn;
  std::string text = link.text;
  if (col < 0) {
    // Only the tail that reaches into the area shows.
    const auto hidden = static_cast<std::size_t>(-col);
    if (hidden >= text.size()) return std::nullopt;
    // A 10-character link at column 3 with left column 6 loses 3 characters and shows the other 7
    // from column 0.
    text.erase(0, hidden);
    col = 0;
  }
  if (col >= area.cols) return std::nullopt;
  text.resize(std::min(text.size(), static_cast<std::size_t>(area.cols - col)));
  return AreaMark{row, col, text};
}

}  // namespace korva
