// The topic the viewer shows and how it is scrolled: the lines, the first line and column
// shown, the selected link, and the text area's rows as they are drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "help/help_links.h"

namespace korva {

struct HelpView {
  std::vector<std::string> lines;  // kHelpLineWidth characters each
  int currentTopic = 0;            // its number in the index, from 1; 0 before the first
  int topLine = 1;                 // the first line shown, from 1
  int leftColumn = 1;              // the first column shown, from 1
  // The selected link; its line 0 when none is.
  HelpLink link;

  int LineCount() const { return static_cast<int>(lines.size()); }
};

// The text area's size in cells.
struct HelpArea {
  int rows = 1;
  int cols = 1;
};

struct ViewPlace {
  int topLine = 1;
  int leftColumn = 1;
  bool operator==(const ViewPlace&) const = default;
};

// The largest leftColumn: the columns of a line that the area cannot show at once, plus 1.
int HorizontalMax(const HelpArea& area);
// The largest topLine: the number of lines, at least 1.
int VerticalMax(const HelpView& view);

// The key codes of the keys that scroll the text area (the toolkit's key-down codes).
enum HelpKey : int {
  kHelpPageUp = 33,
  kHelpPageDown = 34,
  kHelpEnd = 35,
  kHelpHome = 36,
  kHelpLeft = 37,
  kHelpUp = 38,
  kHelpRight = 39,
  kHelpDown = 40,
};

// Where a key of the text area moves the view (arrows, PgUp, PgDn, Home, End, with Ctrl
// Home and End also to the first and the last line); nullopt for another key.
std::optional<ViewPlace> PlaceAfterKey(const HelpView& view, int keyCode, bool ctrl,
                                       const HelpArea& area);

// Where the view goes so that `link` is on the screen: its line to the top when it lies
// above, to the bottom when below; when its column is out of sight, column 1 if the link fits
// from there, else as far as shows its end.
ViewPlace PlaceForLink(const HelpView& view, const HelpLink& link, const HelpArea& area);

// The text area's rows for `place`, each `area.cols` wide: the visible part of each line, a
// line beginning with a form feed as spaces, blank rows below the last line.
std::vector<std::string> VisibleRows(const HelpView& view, const ViewPlace& place,
                                     const HelpArea& area);

// Text printed over the area in another colour: a row and column of the area (from 0).
struct AreaMark {
  int row = 0;
  int col = 0;
  std::string text;
  bool operator==(const AreaMark&) const = default;
};

// The selected link's visible part at its place, when its line is on the screen and some of
// it lies within the columns shown.
std::optional<AreaMark> LinkMark(const HelpView& view, const HelpArea& area);

}  // namespace korva
