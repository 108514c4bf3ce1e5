// The nine reports of an estimate, each following the view of the same number: the job
// details, the summary, the six item layouts and the section headings. Each is plain text
// written line by line to the print channel that the print destination dialog opened.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/money.h"
#include "estimate/estimate_doc.h"
#include "estimate/line_layout.h"
#include "print/print_channel.h"
#include "settings/app_settings.h"

namespace korva {

// What the reports read, and the estimate window's summary that they recompute and keep.
struct EstimateReportData {
  const EstimateDoc& doc;
  const AppSettings& settings;
  std::int64_t freeMemory;  // sizes the section list
  std::vector<std::string>& summaryLines;
  bool& summaryStale;
  Money& profitFactor;
};

// The item reports' closing sums, single precision item by item over the costed items:
// profitFactor × (Q × C + H × R) with no sign tests and no rounding per item, and the actual
// costs. They may differ from the summary's total by that rounding.
struct ReportTotals {
  float quote = 0;
  float actual = 0;
};
ReportTotals ItemReportTotals(std::span<const EstimateItem> items, Money profitFactor);

// Prints the report of `layout` (kJobDetailsView to kSectionValueView) on the open
// job, from the page header to the end of the job, which is ended on every path: after
// Cancel at a page pause with its closing bar, after a printer error's Cancel or an error
// that escapes without it. Nothing happens when no job is open.
void PrintEstimateReport(ViewMode layout, EstimateReportData& data, ReportOutput out);

}  // namespace korva
