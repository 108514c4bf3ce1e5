// The bar chart of the schedule: a line per section with its bar of working days, in bands of
// 12 weeks of 5 days (columns 20 to 79, one column a day). A bar that runs past its band ends
// its line with ">", a week header line for the next band follows, and a continuation line
// takes the bar on from "<" in column 20; later sections go on in the new band.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "estimate/estimate_item.h"
#include "schedule/schedule.h"

namespace korva {

// Columns count from 1, as the chart's rules give them.
inline constexpr int kFirstDayColumn = 20;
inline constexpr int kLastDayColumn = 79;
inline constexpr int kWeeksPerBand = 12;

// 18 spaces, then "|" in columns 19, 24, ... 79: 79 characters.
std::string MakeRuler();
// "Section      Week" and the week numbers firstWeek to firstWeek + 11, 5 columns each.
std::string MakeWeekHeader(int firstWeek);
// A separator character in a week's last column (19, 24, ... 79) becomes "+".
void MarkWeekBoundaries(std::string& line, char separatorChar);

enum class WrapState : int {
  kNewSection = 0,    // the next line starts a new section
  kContinuation = 1,  // the next line carries the current bar on
  kWeekHeader = 2,    // a week header line comes next
};

// What the lines of one chart carry from one to the next.
struct BarBuilder {
  int barColumn = 1;  // where the next bar starts
  int weekStart = 1;  // the first week of the current band
  int daysLeft = 0;   // of the current bar, still to draw
  WrapState wrapState = WrapState::kNewSection;
};

// The next line of the chart for the section of `heading`: its first line, a week header or a
// continuation line, as the builder's wrapState says. A figure beyond the 16-bit range raises
// KorvaError(err::kOverflow) through `steps`.
std::string BuildBarLine(BarBuilder& builder, const EstimateItem& heading, char separatorChar,
                         BuildSteps& steps);
std::string BuildBarLine(BarBuilder& builder, const EstimateItem& heading, char separatorChar);

// Every line of the chart in order, from a fresh builder: each section's line and the week
// header and continuation lines of its bar. `line` gets each one and answers whether to go
// on. `items` are items 1..estimateItemCount.
void ForEachChartLine(std::span<const EstimateItem> items, const ScheduleSections& sections,
                      char separatorChar, BuildSteps& steps,
                      const std::function<bool(std::string_view)>& line);

}  // namespace korva
