/*
 * Turns the estimate's items into a schedule in working days. One forward pass finds a heading,
 * sums the hours of the lines behind it, makes days of them for the given number of men, and
 * chains the section's start to the previous section's end. The results go into the headings
 * themselves and the next section reads them from there, so sections have to be worked out in
 * order. Steps that can overflow run through BuildSteps, whose handler decides whether the pass
 * goes on.
 */
#include "schedule/schedule.h"

#include <cfloat>
#include <cmath>

#include "core/numtext.h"

namespace korva {

namespace {

// A day figure stored in a single-precision field; one beyond its range is an overflow, never
// an infinity that the estimate file would refuse at its next load.
float DayField(double value) {
  // The comparison is negated so that a NaN, for which it is false, counts as an overflow too.
  if (!(std::fabs(value) <= FLT_MAX)) throw KorvaError(err::kOverflow);
  return static_cast<float>(value);
}

std::int16_t EstimatedDays(std::int16_t hours, std::int16_t numberOfMen) {
  if (numberOfMen <= 0) return 1;
  // 100 hours with 2 men give 100 / 14 = 7.14, so 7 days; 3 hours with 1 man give 0.43, which
  // rounds to 0 and is raised to 1.
  const std::int64_t days = RoundToInteger(static_cast<double>(hours) /
                                           (kHoursPerManDay * static_cast<double>(numberOfMen)));
  return static_cast<std::int16_t>(days < 1 ? 1 : days);
}

}  // namespace

bool IsScheduleHeading(const EstimateItem& item) {
  return item.description[0] == ' ' && static_cast<unsigned char>(item.description[1]) > ' ';
}

bool IsScheduleBlank(const EstimateItem& item) {
  return item.description[0] == ' ' && item.description[1] == ' ';
}

double UsersDays(const EstimateItem& heading) {
  return LeadingNumber(heading.units.view());
}

std::int16_t SectionDays(const EstimateItem& heading) {
  const double users = UsersDays(heading);
  // The fallback reads the quantity that ComputeSchedule stored, so it is current only after that
  // has run.
  return RoundToInt16(users != 0 ? users : static_cast<double>(heading.quantity));
}

ScheduleSections ComputeSchedule(std::span<EstimateItem> items, std::int16_t numberOfMen,
                                 BuildSteps& steps) {
  ScheduleSections sections;
  const std::size_t n = items.size();
  std::size_t i = 0;  // items[i] is item i + 1
  while (i < n && !steps.ended()) {
    if (!IsScheduleHeading(items[i])) {
      ++i;
      continue;
    }
    std::int16_t hours = 0;
    std::size_t j = i + 1;
    for (; j < n && !IsScheduleBlank(items[j]); ++j) {
      const float lineHours = items[j].totalHours;
      // The sum is rounded after each line, so small fractions do not build up: three lines of 0.4
      // hours leave 0. A line whose step fails and is skipped adds nothing.
      if (!steps.Run([&] { hours = RoundToInt16(static_cast<double>(hours) + lineHours); }))
        return sections;
    }
    EstimateItem& heading = items[i];
    const std::int16_t days = EstimatedDays(hours, numberOfMen);
    heading.quantity = days;
    // Looked up before this section is pushed, while back() is still the section before it.
    const EstimateItem* previous =
        sections.sectionItem.empty()
            ? nullptr
            : &items[static_cast<std::size_t>(sections.sectionItem.back() - 1)];
    sections.sectionItem.push_back(static_cast<int>(i) + 1);
    sections.estimatedDays.push_back(days);
    sections.sectionHours.push_back(hours);
    steps.Run([&] {
      // The first section starts on day 1 whatever its unitCost. After an end on day 10, a
      // unitCost of -2 gives 10 + 1 - 2 = day 9.
      heading.totalHours = previous == nullptr
                               ? 1.0f
                               : DayField(static_cast<double>(previous->hourlyRate) + 1 +
                                          static_cast<double>(heading.unitCost));
    });
    steps.Run([&] {
      const double users = UsersDays(heading);
      // Start and end days both count as worked, hence the -1: 3 days from day 9 end on day 11.
      heading.hourlyRate =
          DayField(static_cast<double>(heading.totalHours) + (users != 0 ? users : days) - 1);
    });
    if (sections.count() == kMaxSections) break;
    // j rests on the blank line that closed the section, or at n, so the search goes on behind it.
    i = j + 1;
  }
  return sections;
}

ScheduleSections ComputeSchedule(std::span<EstimateItem> items, std::int16_t numberOfMen) {
  BuildSteps steps;
  return ComputeSchedule(items, numberOfMen, steps);
}

}  // namespace korva
