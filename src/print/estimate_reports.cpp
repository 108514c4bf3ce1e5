#include "print/estimate_reports.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "core/messages.h"
#include "core/numtext.h"
#include "estimate/line_layout.h"
#include "estimate/section_list.h"
#include "estimate/summary.h"
#include "records/record_file.h"

namespace korva {

namespace {

constexpr int kBarWidth = 79;
constexpr int kEnhancedBarWidth = 97;
constexpr int kEnhancedLineWidth = 100;
constexpr int kHeadingLinesCounted = 4;  // two bars and two heading lines
constexpr std::size_t kTotalRuleWidth = 9;
constexpr std::string_view kTotalPicture = "########0";
constexpr int kJobDetailsLastLine = 8;
constexpr int kSummaryLastLine = 40;
// The contractors' breakdown, profit, men, hours and build time: not for the client.
constexpr int kClientsCopyFirstLeftOut = 9;
constexpr int kClientsCopyLastLeftOut = 24;

bool EmptyLineBefore(int line) {
  constexpr int lines[] = {1, 8, 9, 24, 25, 36, 40};
  return std::find(std::begin(lines), std::end(lines), line) != std::end(lines);
}

bool SecondEmptyLineBefore(int line) {
  return line == 8 || line == 24;
}

// A total too wide for its field, or beyond the range of a single, shows N/A, as a money field
// does, never its first digits nor "Inf".
std::string TotalLine(float value, std::string_view caption) {
  const bool fits =
      std::isfinite(value) && FormatPicture(value, kTotalPicture).size() <= kTotalRuleWidth;
  return (fits ? FormatField(value, kTotalPicture, kTotalRuleWidth)
               : std::string(kNotAvailableField)) +
         std::string(caption);
}

// A sum held in single precision: beyond a single's range it is infinite, as a single's own
// sum would be (converting such a double directly is undefined).
float SingleOf(double sum) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (sum > kLargest) return std::numeric_limits<float>::infinity();
  if (sum < -kLargest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(sum);
}

class ReportWriter {
 public:
  ReportWriter(ViewMode layout, EstimateReportData& data, ReportOutput out)
      : layout_(layout),
        data_(data),
        out_(out),
        separator_(static_cast<char>(data.settings.separatorChar)) {}

  void Run();

 private:
  bool Open() const { return out_.channel.isOpen(); }
  bool Line(std::string_view text) { return out_.channel.PrintLine(out_.ui, text); }
  bool Bar() { return Line(std::string(static_cast<std::size_t>(BarWidth()), separator_)); }
  int BarWidth() const {
    return layout_ == ViewMode::kEnhancedEstimateView ? kEnhancedBarWidth : kBarWidth;
  }
  bool Paused() {
    return PagePause(out_.channel, out_.ui, data_.settings.linesPerPage) == vbCancel;
  }
  std::span<const EstimateItem> Items() const {
    return TableItems(data_.doc.items, data_.doc.job.estimateItemCount);
  }
  void Body();
  void End();
  void ColumnHeadings();
  void ComputeSummary();
  void Summary();
  void ItemReport();
  void Totals();
  void SectionReport();

  ViewMode layout_;
  EstimateReportData& data_;
  ReportOutput out_;
  char separator_;
};

void ReportWriter::Run() {
  if (layout_ == ViewMode::kEnhancedEstimateView) out_.channel.SetLineWidth(kEnhancedLineWidth);
  PrintPageHeader(out_.channel, out_.ui, data_.settings, out_.now);
  if (!Open()) return;
  try {
    Body();
  } catch (...) {
    // An error that stops the report (an overflow in the section sums) is told by whoever
    // catches it; the job is ended first, so that the file has its closing bar and form feed.
    End();
    throw;
  }
  End();
}

void ReportWriter::End() {
  EndPrintJob(out_.channel, out_.ui, separator_, BarWidth());
}

void ReportWriter::Body() {
  Bar();
  data_.summaryStale = true;  // printing always recomputes the summary
  switch (layout_) {
    case ViewMode::kJobDetailsView:
    case ViewMode::kSummaryView:
      Summary();
      break;
    case ViewMode::kClientsCopyView:
      Summary();
      if (Open() && Bar() && out_.channel.Send(out_.ui, std::string(1, kFormFeed))) ItemReport();
      break;
    case ViewMode::kSectionValueView:
      SectionReport();
      break;
    default:
      ItemReport();
      break;
  }
}

void ReportWriter::ColumnHeadings() {
  Bar();
  Line(ColumnHeading(layout_, 0));
  Line(ColumnHeading(layout_, 1));
  Bar();
  out_.channel.lineCounter =
      static_cast<std::int16_t>(out_.channel.lineCounter + kHeadingLinesCounted);
}

void ReportWriter::ComputeSummary() {
  // Layouts that print no summary never come here: they leave the mark set by Run, and the old
  // summaryLines, as they are.
  data_.summaryStale = false;
  data_.profitFactor = ComputeProfitFactor(data_.doc.job.profitPercent);
  const korva::Summary summary =
      korva::BuildSummary(data_.doc.job, Items(), separator_, data_.settings.taxDescription);
  data_.summaryLines = summary.lines;
  // An incomplete summary is reported but not held back: its lines are already stored and Summary
  // goes on to print them.
  if (!summary.complete) out_.ui.MsgBox("Error calculating Summary !", vbOKOnly, "Error");
}

// No page pauses here: the summary fits its sheet.
void ReportWriter::Summary() {
  ComputeSummary();
  const int last = layout_ == ViewMode::kJobDetailsView ? kJobDetailsLastLine : kSummaryLastLine;
  for (int i = 1; i <= last && Open(); ++i) {
    if (EmptyLineBefore(i)) Line("");
    if (SecondEmptyLineBefore(i)) Line("");
    const bool leftOut = layout_ == ViewMode::kClientsCopyView && i >= kClientsCopyFirstLeftOut &&
                         i <= kClientsCopyLastLeftOut;
    if (!leftOut) Line(data_.summaryLines.at(static_cast<std::size_t>(i)));
  }
}

void ReportWriter::ItemReport() {
  data_.profitFactor = ComputeProfitFactor(data_.doc.job.profitPercent);
  ColumnHeadings();
  const LineContext lines{data_.doc.items, data_.doc.job.estimateItemCount, layout_,
                          data_.profitFactor, separator_};
  for (int i = 1; i <= data_.doc.job.estimateItemCount && Open(); ++i) {
    Line(FormatItemLine(lines, i));
    if (Paused()) return;  // and no totals
  }
  if (Open() && layout_ != ViewMode::kTenderScheduleView) Totals();
}

// Single-precision sums item by item, without the rounding of each quote: they may differ
// from the summary's total by that rounding and by items with negative figures.
void ReportWriter::Totals() {
  const auto [quote, actual] = ItemReportTotals(Items(), data_.profitFactor);
  const std::string rule(kTotalRuleWidth, separator_);
  for (const std::string& line :
       {std::string(), std::string(), rule, TotalLine(quote, "  Quote Total"), std::string()})
    Line(line);
  if (layout_ != ViewMode::kProfitLossView) return;
  for (const std::string& line :
       {std::string(), rule, TotalLine(actual, "  Actual Cost"), std::string(), rule,
        TotalLine(quote - actual, "  Profit (Loss is negative)")})
    Line(line);
}

void ReportWriter::SectionReport() {
  const SectionList list = BuildSectionList(SectionListKind::kSectionsByValue, Items(),
                                            data_.profitFactor, separator_, data_.freeMemory);
  if (list.noHeadings) {
    ShowNoSectionHeadings(out_.ui);
    return;
  }
  if (list.cutForMemory)
    out_.ui.MsgBox("Not enough memory to show all Sections", vbOKOnly, "Low memory");
  ColumnHeadings();
  for (const std::string& line : list.lines) {
    if (!Line(" " + line) || Paused()) return;
  }
}

}  // namespace

ReportTotals ItemReportTotals(std::span<const EstimateItem> items, Money profitFactor) {
  const double factor = profitFactor.ToDouble();
  ReportTotals totals;
  for (const EstimateItem& item : items) {
    if (IsHeading(item)) continue;
    const double cost = static_cast<double>(item.quantity) * item.unitCost +
                        static_cast<double>(item.totalHours) * item.hourlyRate;
    totals.quote = SingleOf(totals.quote + factor * cost);
    totals.actual += item.actualCost;
  }
  return totals;
}

void PrintEstimateReport(ViewMode layout, EstimateReportData& data, ReportOutput out) {
  if (!out.channel.isOpen()) return;
  // Should even the end of the job fail (a lack of memory), the job is not left open.
  struct AbandonOnExit {
    PrintChannel& channel;
    ~AbandonOnExit() { channel.Abandon(); }
  } guard{out.channel};
  out.channel.jobReference = TrimRight(data.doc.job.jobTexts[0].view());
  ReportWriter(layout, data, out).Run();
}

}  // namespace korva
