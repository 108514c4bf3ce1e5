// The time schedule of an estimate: each section's estimated working days, its start day and
// its end day, kept in the numeric fields of the section's heading record so that they are
// saved with the estimate.
//
// Fields of a heading in the schedule: units the users' days (a whole number as decimal text;
// 0 or no number: the estimated days apply), unitCost the days from the previous section's
// end (0: the day after it), quantity the estimated days, totalHours the start day and
// hourlyRate the end day. Day 1 is the first working day of the job.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/errors.h"
#include "estimate/estimate_item.h"

namespace korva {

inline constexpr int kMaxSections = 200;
inline constexpr int kHoursPerManDay = 7;

// A section begins at a space followed by a character above the space.
bool IsScheduleHeading(const EstimateItem& item);
// Two spaces: the line that ends a section's hours.
bool IsScheduleBlank(const EstimateItem& item);
// The number at the start of the heading's units text, 0 when there is none.
double UsersDays(const EstimateItem& heading);
// The days a section takes: its users' days, or its estimated days when those are 0, as a
// whole number. Out of the 16-bit range raises KorvaError(err::kOverflow).
std::int16_t SectionDays(const EstimateItem& heading);

// Whether the building goes on after a step failed: true skips the step, false ends the
// building there.
using StepErrorHandler = std::function<bool(const KorvaError&)>;

// The fallible steps of one building of the schedule. Without a handler an error escapes.
class BuildSteps {
 public:
  BuildSteps() = default;
  explicit BuildSteps(StepErrorHandler onError) : onError_(std::move(onError)) {}

  // Runs `step` unless the building has ended; false once it has.
  template <class Step>
  bool Run(Step&& step) {
    if (ended_) return false;
    try {
      step();
    } catch (const KorvaError& error) {
      if (!onError_) throw;
      ended_ = !onError_(error);
    }
    return !ended_;
  }
  bool ended() const { return ended_; }

 private:
  StepErrorHandler onError_;
  bool ended_ = false;
};

struct ScheduleSections {
  std::vector<int> sectionItem;  // the item number (from 1) of each section's heading
  std::vector<std::int16_t> estimatedDays;
  std::vector<std::int16_t> sectionHours;  // the hours behind each estimate
  int count() const { return static_cast<int>(sectionItem.size()); }
};

// Finds the sections among `items` (items 1..estimateItemCount) and writes their estimated,
// start and end days into the headings. A section's hours run to the next blank line, over
// any heading on the way; with no men (or fewer) a section takes 1 day.
ScheduleSections ComputeSchedule(std::span<EstimateItem> items, std::int16_t numberOfMen,
                                 BuildSteps& steps);
ScheduleSections ComputeSchedule(std::span<EstimateItem> items, std::int16_t numberOfMen);

}  // namespace korva
