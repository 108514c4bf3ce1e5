// The estimate summary: the totals of an estimate as its fixed 42-line text, and the rows of
// the grid that shows it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/money.h"
#include "estimate/estimate_doc.h"
#include "estimate/estimate_item.h"

namespace korva {

inline constexpr int kSummaryLineCount = 42;  // lines 0 to 41
inline constexpr std::size_t kSummaryLineWidth = 79;
// The tax is named in at most this many characters; a longer name is an error.
inline constexpr std::size_t kTaxDescriptionWidth = 20;

// The tax rates above which the total with tax includes the tax and the tax column shows;
// compared in single precision, as the rate is held: a rate typed as 0.1 is not above 0.1.
inline constexpr float kTaxIncludedAbove = 0.01f;
inline constexpr float kTaxShownAbove = 0.1f;

struct Summary {
  // kSummaryLineCount lines, each cut or padded to kSummaryLineWidth.
  std::vector<std::string> lines;
  // False after an error (an overflow, a tax name too long): the lines then hold what was
  // built before it, the rest blank.
  bool complete = false;
  // The total cost E and the total with tax E' (which holds the tax from a rate above 0.01,
  // though the lines show it only from a rate above 0.1); 0 when the totals failed.
  Money estimated;
  Money withTax;
  // The sums the lines are built from, for outputs that show them in other forms; 0 when the
  // totals failed.
  Money materials;
  Money labour;
  Money primeCost;
  Money provisional;
  Money actual;
  float hours = 0;
  double totalProfit = 0;
};

// `items` are items 1..estimateItemCount (TableItems of the item table).
Summary BuildSummary(const JobDetails& job, std::span<const EstimateItem> items, char separatorChar,
                     std::string_view taxDescription);

struct SummaryPage {
  int topLine = 1;                // the first line shown, brought into 1..41
  std::vector<std::string> rows;  // gridRows rows of gridCols characters
};

// The grid rows of the summary from line `topLine` on, each line followed by spaces and shown
// from column `hOffset` (from 1); rows past the last line are blank.
SummaryPage SummaryRows(std::span<const std::string> lines, int topLine, int hOffset, int gridRows,
                        int gridCols);

}  // namespace korva
