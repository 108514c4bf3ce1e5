/*
 * Prints a bar chart on a job that is already open: the heading lines, then each chart line as it
 * is produced, then the end of the job. The chart hands its lines to a callback whose result
 * decides whether it goes on.
 */
#include "schedule/schedule_print.h"

#include "schedule/schedule_chart.h"

namespace korva {

namespace {

constexpr std::size_t kPrintWidth = 79;

}  // namespace

std::vector<std::string> SchedulePrintHeading(char separatorChar) {
  const std::string bar(kPrintWidth, separatorChar);
  return {"Time Schedule", bar, MakeWeekHeader(1), MakeRuler(), bar};
}

void PrintScheduleChart(PrintChannel& channel, Dialogs& ui, const AppSettings& settings,
                        std::span<const EstimateItem> items, const ScheduleSections& sections,
                        const StepErrorHandler& onError) {
  if (!channel.isOpen()) return;
  // Whatever escapes the printout must not leave the job open.
  struct AbandonOnExit {
    PrintChannel& channel;
    // Runs on every way out once a job is open, so also after EndPrintJob.
    ~AbandonOnExit() { channel.Abandon(); }
  } guard{channel};
  const char separatorChar = static_cast<char>(settings.separatorChar);
  for (const std::string& line : SchedulePrintHeading(separatorChar))
    if (!channel.PrintLine(ui, line)) return;
  BuildSteps steps(onError);
  ForEachChartLine(items, sections, separatorChar, steps, [&](std::string_view line) {
    // The order of the two tests means that no page pause is offered after a line that failed to
    // print.
    return channel.PrintLine(ui, line) && PagePause(channel, ui, settings.linesPerPage) != vbCancel;
  });
  EndPrintJob(channel, ui, separatorChar, static_cast<int>(kPrintWidth));
}

}  // namespace korva
