// What the schedule window shows: the lines of its table view or its bar chart view, the two
// heading lines above them, and the grid's page of lines with the highlight bar.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "estimate/estimate_item.h"
#include "itemgrid/grid_cursor.h"
#include "schedule/schedule.h"

namespace korva {

enum class ScheduleView : int { kScheduleTableView = 0, kScheduleBarView = 1 };

// The window shows at most this many lines; the sections beyond are still scheduled, printed
// and exported.
inline constexpr int kMaxScheduleLines = 199;
inline constexpr std::size_t kScheduleLineWidth = 80;

// A section in the table view: the first 25 characters of its name, then its estimated days,
// users' days, days from the previous end, start day and end day, 10 columns each.
std::string TableLine(const EstimateItem& heading);

struct ScheduleDisplay {
  ScheduleSections sections;
  std::vector<std::string> lines;  // line k of the window is lines[k - 1], 80 characters
  bool complete = true;            // false when the user ended the building at an error
};

// Computes the schedule into the headings of `items` (items 1..estimateItemCount) and builds
// the lines of `view`. An error in a step asks `onError`: skip it, or end the building with
// the lines made so far.
ScheduleDisplay BuildScheduleLines(ScheduleView view, std::span<EstimateItem> items,
                                   std::int16_t numberOfMen, char separatorChar,
                                   const StepErrorHandler& onError = {});

// The two heading lines of `view`, before they are cut to the grid.
std::pair<std::string, std::string> ScheduleHeadings(ScheduleView view);

// The grid's rows from the cursor's first line on (blank rows below the last line), the
// highlight bar's text and its row, and the line it stands on (1..total, 0 with no lines).
// The cursor's first line is brought back among the lines first.
struct SchedulePage {
  std::vector<std::string> rows;
  std::string bar;
  int barRow = 0;
  int currentLine = 0;
};
SchedulePage SchedulePageOf(GridCursor& cursor, const std::vector<std::string>& lines, int gridRows,
                            int gridCols);

}  // namespace korva
