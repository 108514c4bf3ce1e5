// The report and schedule commands: the printing code, on a job kept in memory.
#include <algorithm>
#include <chrono>
#include <ctime>

#include "batch/batch_commands.h"
#include "batch/batch_support.h"
#include "core/cp437.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "estimate/line_layout.h"
#include "print/estimate_reports.h"
#include "print/print_destination.h"
#include "print/quotation.h"
#include "records/record_file.h"
#include "schedule/schedule.h"
#include "schedule/schedule_csv.h"
#include "schedule/schedule_lines.h"
#include "schedule/schedule_print.h"

namespace korva {

namespace {

// The names stand in the order of the views they print.
ViewMode LayoutOf(const std::string& name) {
  // The position in the list becomes the view: "job-details" gives 0, "summary" 1 and "sections"
  // 8. A name that is not listed gives 9, one past the last, so the caller must pass a listed one.
  const auto& names = ReportLayoutNames();
  return static_cast<ViewMode>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The span starts at items[1], so a count of 3 gives items[1] to items[3]. It points into
// doc.items and copies nothing, so it holds only while that table is not resized. A negative count
// is raised to 0, since the cast to size_t would turn it into a huge length.
std::span<EstimateItem> Items(EstimateDoc& doc) {
  return std::span(doc.items).subspan(
      1, static_cast<std::size_t>(std::max<int>(doc.job.estimateItemCount, 0)));
}

std::string TableText(EstimateDoc& doc, char separator) {
  const auto [first, second] = ScheduleHeadings(ScheduleView::kScheduleTableView);
  std::string text = TrimRight(first) + "\n" + TrimRight(second) + "\n";
  const ScheduleDisplay display = BuildScheduleLines(ScheduleView::kScheduleTableView, Items(doc),
                                                     doc.job.numberOfMen, separator);
  for (const std::string& line : display.lines) text += TrimRight(line) + "\n";
  return text;
}

// A PDF is bytes for a reader, never for the screen: a terminal would take them as codes.
void WritePdfResult(BatchDialogs& ui, BatchIo& io, const std::string& out, const std::string& pdf) {
  if (IsStandardOutput(out) && io.outIsTerminal)
    Fail(ui, "a PDF is not written to a terminal: give a file name or a pipe");
  WriteResult(ui, io, out, pdf);
}

void WriteQuotation(BatchDialogs& ui, BatchIo& io, const ReportCommand& c, const EstimateDoc& doc,
                    const AppSettings& settings) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(io.system.Now());
  std::tm local{};
  localtime_r(&seconds, &local);
  std::string error;
  const std::string pdf = QuotationPdf(doc, settings, local, PdfPaper(io.system), error);
  // An empty result is the sign of failure, and the reason is then taken from error unless the
  // dialogs already hold one.
  if (pdf.empty()) Fail(ui, "unable to make the quotation: " + error);
  WritePdfResult(ui, io, c.pdf, pdf);
}

}  // namespace

// The list is built at the first call and shared from then on, so the returned reference stays
// valid. Reordering it changes which view a name prints, because LayoutOf casts the position to a
// ViewMode.
const std::vector<std::string>& ReportLayoutNames() {
  static const std::vector<std::string> names{"job-details", "summary",       "estimate",
                                              "enhanced",    "cost-per-unit", "clients-copy",
                                              "tender",      "profit-loss",   "sections"};
  return names;
}

void RunReportCommand(const ReportCommand& c, BatchIo& io) {
  BatchDialogs ui;
  SetPasswordSource(ui, io, c.passwordFile);
  AppSettings settings = HomeSettings(io);
  // The options change this run's copy of the settings, after the file is loaded so that they win
  // over it; nothing here writes them back.
  if (c.noDate) settings.printDate = 0;
  if (c.company) {
    settings.companyName = Utf8ToCp437(*c.company);
    settings.printCompanyName = 1;
  }
  EstimateDoc doc;
  LoadEstimateFile(ui, io, c.file, doc);

  std::vector<std::string> summaryLines;
  bool summaryStale = true;
  Money profitFactor = ComputeProfitFactor(doc.job.profitPercent);
  EstimateReportData data{doc,          settings,     io.system.FreeMemory(),
                          summaryLines, summaryStale, profitFactor};
  // The quotation is made straight from the estimate, without a print channel, and has to leave
  // before LayoutOf looks its name up among the views.
  if (c.layout == kQuotationLayout) {
    WriteQuotation(ui, io, c, doc, settings);
    return;
  }
  PrintChannel channel;
  channel.OpenMemory();
  PrintEstimateReport(LayoutOf(c.layout), data, {channel, ui, io.system.Now()});
  // Trouble while printing is left in the dialogs, so it is checked before the bytes are taken;
  // otherwise a partly printed report could be written out as a good one.
  ThrowIfFailed(ui);
  const std::string bytes = channel.TakeMemory();
  if (c.pdf.empty()) {
    WriteText(ui, io, c.out, bytes, c.utf8);
    return;
  }
  const PdfTarget target{c.pdf, settings.linesPerPage, PdfPaper(io.system)};
  const std::string reference = TrimRight(doc.job.jobTexts[0].view());
  std::string error;
  const std::string pdf = ReportPdf(bytes, target, reference, error);
  if (pdf.empty()) Fail(ui, "unable to make the PDF: " + error);
  WritePdfResult(ui, io, c.pdf, pdf);
}

void RunScheduleCommand(const ScheduleCommand& c, BatchIo& io) {
  BatchDialogs ui;
  SetPasswordSource(ui, io, c.passwordFile);
  const AppSettings settings = HomeSettings(io);
  const char separator = static_cast<char>(settings.separatorChar);
  EstimateDoc doc;
  LoadEstimateFile(ui, io, c.file, doc);

  const ScheduleSections sections = ComputeSchedule(Items(doc), doc.job.numberOfMen);
  // The message goes to the dialogs, and ThrowIfFailed turns the failure recorded there into the
  // end of the command.
  if (sections.count() == 0) {
    ShowNoSectionHeadings(ui);
    ThrowIfFailed(ui);
  }
  std::string bytes;
  // CSV is tested first and wins if the chart is asked for as well; the plain table is what
  // remains when neither is.
  if (c.csv) {
    bytes = ScheduleCsvText(Items(doc), sections, doc.job.profitPercent);
  } else if (c.chart) {
    PrintChannel channel;
    channel.OpenMemory();
    // The callback records the error in the dialogs and returns false instead of throwing through
    // the printing code; the ThrowIfFailed after it then ends the command.
    PrintScheduleChart(channel, ui, settings, Items(doc), sections, [&](const KorvaError& e) {
      ui.Fail("unable to build the schedule: " + ErrorDescription(e.number()));
      return false;
    });
    ThrowIfFailed(ui);
    bytes = channel.TakeMemory();
  } else {
    bytes = TableText(doc, separator);
  }
  WriteText(ui, io, c.out, bytes, c.utf8);
}

}  // namespace korva
