/*
 * Makes the schedule's display lines and cuts from them the page that fits the grid.
 * BuildScheduleLines first has ComputeSchedule write the days into the headings, then formats
 * those headings as table lines or collects the chart's lines; one BuildSteps serves both stages,
 * so an error that ends the computing leaves no lines. SchedulePageOf needs only the finished
 * lines and the cursor, so scrolling computes nothing again.
 */
#include "schedule/schedule_lines.h"

#include <algorithm>

#include "core/numtext.h"
#include "schedule/schedule_chart.h"

namespace korva {

namespace {

constexpr std::size_t kTableNameWidth = 25;
constexpr std::string_view kDayPicture = "########0";
constexpr std::size_t kDayFieldWidth = 10;

// The figures kept in the heading's single-precision fields, and the users' days read from
// its units text.
std::string DayField(float value) {
  return FormatField(value, kDayPicture, kDayFieldWidth);
}
std::string DayField(double value) {
  return FormatField(value, kDayPicture, kDayFieldWidth);
}

const EstimateItem* HeadingOf(std::span<const EstimateItem> items, int item) {
  if (item < 1 || item > static_cast<int>(items.size())) return nullptr;
  return &items[static_cast<std::size_t>(item - 1)];
}

}  // namespace

std::string TableLine(const EstimateItem& heading) {
  return PadRight(heading.description.view().substr(0, kTableNameWidth), kTableNameWidth) +
         DayField(heading.quantity) + DayField(UsersDays(heading)) + DayField(heading.unitCost) +
         DayField(heading.totalHours) + DayField(heading.hourlyRate);
}

ScheduleDisplay BuildScheduleLines(ScheduleView view, std::span<EstimateItem> items,
                                   std::int16_t numberOfMen, char separatorChar,
                                   const StepErrorHandler& onError) {
  ScheduleDisplay display;
  BuildSteps steps(onError);
  display.sections = ComputeSchedule(items, numberOfMen, steps);
  std::vector<std::string>& lines = display.lines;
  // Answers whether there is room for another line: the 199th is still stored, but its false stops
  // the caller.
  const auto add = [&lines](std::string_view text) {
    lines.push_back(PadRight(text, kScheduleLineWidth));
    return static_cast<int>(lines.size()) < kMaxScheduleLines;
  };
  if (!steps.ended() && view == ScheduleView::kScheduleTableView) {
    for (const int item : display.sections.sectionItem) {
      const EstimateItem* heading = HeadingOf(items, item);
      if (heading != nullptr && !add(TableLine(*heading))) break;
    }
  } else if (!steps.ended()) {
    ForEachChartLine(items, display.sections, separatorChar, steps, add);
  }
  // Stopping at kMaxScheduleLines leaves this true, since only an error handler's answer can end
  // the steps.
  display.complete = !steps.ended();
  return display;
}

std::pair<std::string, std::string> ScheduleHeadings(ScheduleView view) {
  if (view == ScheduleView::kScheduleBarView) return {MakeWeekHeader(1), MakeRuler()};
  const std::string gap(22, ' ');
  return {"Section" + gap + " Estimated Days     Days from    Start     End",
          "       " + gap + "Korva      Users   Previous End   Day      Day"};
}

SchedulePage SchedulePageOf(GridCursor& cursor, const std::vector<std::string>& lines, int gridRows,
                            int gridCols) {
  const int total = static_cast<int>(lines.size());
  // The bar stands on line topItem + barRow. When that is past the end, the page moves up until
  // the bar is on the last line: with 10 lines, topItem 9 and barRow 4, topItem becomes 6.
  if (total < cursor.barRow + cursor.topItem) cursor.topItem = total - cursor.barRow;
  if (total < cursor.topItem) cursor.topItem = total;
  if (cursor.topItem <= 0) cursor.topItem = 1;

  SchedulePage page;
  page.currentLine = CurrentItem(cursor, total);
  // This reaches one line beyond a full page, so the loop's test of the row count is what keeps
  // the page to gridRows.
  const int last = std::min(cursor.topItem + gridRows, total);
  for (int k = cursor.topItem; k <= last && static_cast<int>(page.rows.size()) < gridRows; ++k)
    page.rows.push_back(
        VisiblePart(lines[static_cast<std::size_t>(k - 1)], cursor.hOffset, gridCols));
  while (static_cast<int>(page.rows.size()) < gridRows)
    page.rows.push_back(VisiblePart("", cursor.hOffset, gridCols));
  const int barLine = cursor.topItem + cursor.barRow;
  page.bar = VisiblePart(barLine >= 1 && barLine <= total
                             ? std::string_view(lines[static_cast<std::size_t>(barLine - 1)])
                             : std::string_view(),
                         cursor.hOffset, gridCols);
  page.barRow = cursor.barRow;
  return page;
}

}  // namespace korva
