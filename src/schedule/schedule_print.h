// The schedule's printout: the bar chart under five heading lines, through the print channel.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "estimate/estimate_item.h"
#include "print/print_channel.h"
#include "schedule/schedule.h"
#include "settings/app_settings.h"

namespace korva {

// "Time Schedule", a bar, the week header, the ruler and a bar, 79 wide.
std::vector<std::string> SchedulePrintHeading(char separatorChar);

// Prints the heading lines, then every line of the chart (no limit of lines) with a page pause
// after each, on the open job, and ends the job. Cancel at a pause ends the chart there;
// Cancel at a printer error ends the printout; an error in a step of the chart asks
// `onError`. Nothing happens when no job is open. `items` are items 1..estimateItemCount.
void PrintScheduleChart(PrintChannel& channel, Dialogs& ui, const AppSettings& settings,
                        std::span<const EstimateItem> items, const ScheduleSections& sections,
                        const StepErrorHandler& onError);

}  // namespace korva
