/*
 * Draws the schedule's bars as lines of text. ForEachChartLine takes the sections in order and
 * calls BuildBarLine until wrapState is back at kNewSection; a call gives one line and sets the
 * state that selects the next. A bar that outruns its band goes from FirstLine to WeekHeaderLine
 * to ContinuationLine, and the last two alternate until its days are drawn. The builder's
 * barColumn and weekStart carry over from section to section, so a bar's place depends on the
 * lines before it and lines cannot be built out of order.
 */
#include "schedule/schedule_chart.h"

#include <algorithm>

#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::size_t kNameColumns = 18;  // columns 1 to 18 name the section
constexpr int kRulerMarks = 13;
constexpr int kDaysPerWeek = 5;
constexpr int kFirstBoundaryColumn = 19;
// The column after the last day, 80. An end is exclusive, so a bar whose end is 80 fills column 79
// and still fits its band.
constexpr int kBandEnd = kLastDayColumn + 1;
constexpr std::string_view kWeekHeaderStart = "Section      Week";
constexpr std::string_view kWeekNumberPicture = " ####";
constexpr std::size_t kContinuedHeaderBlank = 7;  // "Section" gives way on a band's header

void Put(std::string& line, int column, char c) {
  // A column off the line is dropped, so a write never lengthens the line.
  if (column >= 1 && column <= static_cast<int>(line.size()))
    line[static_cast<std::size_t>(column - 1)] = c;
}

// `count` copies of `c` from `column` on, as far as the line goes.
void Fill(std::string& line, int column, int count, char c) {
  for (int k = 0; k < count && column + k <= static_cast<int>(line.size()); ++k)
    Put(line, column + k, c);
}

// The ruler under the section's name (characters 2 to 19 of its heading).
std::string SectionLine(const EstimateItem& heading) {
  std::string line = MakeRuler();
  line.replace(0, kNameColumns, heading.description.view().substr(1, kNameColumns));
  return line;
}

std::string FirstLine(BarBuilder& b, const EstimateItem& heading, char separatorChar,
                      BuildSteps& steps) {
  std::string line = SectionLine(heading);
  // barColumn still holds the column after the previous bar, so an offset of 0 starts this bar on
  // the next day and a negative one overlaps the previous bar.
  steps.Run([&] { b.barColumn += RoundToInt16(heading.unitCost); });
  // Lifts the builder's initial 1 to the first day column, and holds a bar that would reach back
  // past the band's start at column 20.
  b.barColumn = std::max(b.barColumn, kFirstDayColumn);
  int days = 0;
  // When this step fails and the handler goes on, days stays 0 and the section still gets its
  // line.
  steps.Run([&] { days = SectionDays(heading); });
  const int end = b.barColumn + days;
  b.barColumn = std::min(b.barColumn, kLastDayColumn);
  if (end <= kBandEnd) {
    Fill(line, b.barColumn, days, separatorChar);
    b.barColumn = end;
  } else {
    b.wrapState = WrapState::kWeekHeader;
    // A bar of 15 days from column 70 would end at 85, so 80 - 70 = 10 days are drawn here and 5
    // are left for the next band.
    const int drawn = kBandEnd - b.barColumn;
    Fill(line, b.barColumn, drawn, separatorChar);
    // Takes the place of the bar's last day in this band and adds no day of its own.
    Put(line, kLastDayColumn, '>');
    b.daysLeft = days - drawn;
    b.barColumn = kFirstDayColumn;
  }
  // Has to follow the drawing, since it looks for separator characters already in the line.
  MarkWeekBoundaries(line, separatorChar);
  return line;
}

std::string WeekHeaderLine(BarBuilder& b) {
  // The move is kept in the builder, so later sections stay in the new band: week 1 becomes 13,
  // then 25.
  b.weekStart += kWeeksPerBand;
  std::string line = MakeWeekHeader(b.weekStart);
  line.replace(0, kContinuedHeaderBlank, kContinuedHeaderBlank, ' ');
  b.wrapState = WrapState::kContinuation;
  return line;
}

// A bar whose days left fill this band exactly ends here, as a first line's bar that reaches
// column 79 does: the next section starts after it, with no further band for this one.
std::string ContinuationLine(BarBuilder& b, const EstimateItem& heading, char separatorChar) {
  std::string line = SectionLine(heading);
  int drawn = kBandEnd - b.barColumn;
  const int before = b.daysLeft;
  // This may fall below 0 on the bar's last line, which is why the test uses the count from
  // before. FirstLine sets daysLeft anew whenever a bar wraps.
  b.daysLeft -= drawn;
  if (before <= drawn) {
    drawn = before;
    b.wrapState = WrapState::kNewSection;
  }
  Fill(line, kFirstDayColumn, drawn, separatorChar);
  Put(line, kFirstDayColumn, '<');
  if (b.wrapState == WrapState::kNewSection) {
    // With 5 days left the bar fills columns 20 to 24 and the next section counts from column 25.
    b.barColumn = drawn + kFirstDayColumn;
  } else {
    Put(line, kLastDayColumn, '>');
    b.barColumn = kFirstDayColumn;
    b.wrapState = WrapState::kWeekHeader;
  }
  MarkWeekBoundaries(line, separatorChar);
  return line;
}

}  // namespace

std::string MakeRuler() {
  std::string ruler(kNameColumns, ' ');
  for (int i = 0; i < kRulerMarks; ++i) ruler += "|    ";
  // Drops the four spaces after the last mark, so the line ends at column 79, the limit up to
  // which Put and Fill draw.
  return TrimRight(ruler);
}

std::string MakeWeekHeader(int firstWeek) {
  std::string header(kWeekHeaderStart);
  for (int week = firstWeek; week < firstWeek + kWeeksPerBand; ++week)
    header += FormatField(static_cast<double>(week), kWeekNumberPicture, kDaysPerWeek);
  return header;
}

void MarkWeekBoundaries(std::string& line, char separatorChar) {
  for (int column = kFirstBoundaryColumn; column <= kLastDayColumn; column += kDaysPerWeek) {
    if (column <= static_cast<int>(line.size()) &&
        line[static_cast<std::size_t>(column - 1)] == separatorChar)
      Put(line, column, '+');
  }
}

std::string BuildBarLine(BarBuilder& builder, const EstimateItem& heading, char separatorChar,
                         BuildSteps& steps) {
  switch (builder.wrapState) {
    case WrapState::kWeekHeader:
      return WeekHeaderLine(builder);
    case WrapState::kContinuation:
      return ContinuationLine(builder, heading, separatorChar);
    case WrapState::kNewSection:
      break;
  }
  return FirstLine(builder, heading, separatorChar, steps);
}

std::string BuildBarLine(BarBuilder& builder, const EstimateItem& heading, char separatorChar) {
  BuildSteps steps;
  return BuildBarLine(builder, heading, separatorChar, steps);
}

void ForEachChartLine(std::span<const EstimateItem> items, const ScheduleSections& sections,
                      char separatorChar, BuildSteps& steps,
                      const std::function<bool(std::string_view)>& line) {
  BarBuilder builder;
  for (const int item : sections.sectionItem) {
    // An item number outside the items is passed over, since the index below is not checked.
    if (item < 1 || item > static_cast<int>(items.size())) continue;
    const EstimateItem& heading = items[static_cast<std::size_t>(item - 1)];
    do {
      const std::string text = BuildBarLine(builder, heading, separatorChar, steps);
      // Once the building has ended, the line just made is not handed on. A false answer from the
      // callback ends the whole chart, not just this section.
      if (steps.ended() || !line(text)) return;
    } while (builder.wrapState != WrapState::kNewSection);
  }
}

}  // namespace korva
