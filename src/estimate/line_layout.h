// The text of an estimate line in each item view, its money fields and the column headings.
// Shared by the estimate window, the reports and later windows, so it knows nothing of forms.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/money.h"
#include "estimate/estimate_item.h"

namespace korva {

// What the estimate window shows; the reports and the Edit and Print menus go by the same
// numbers.
enum class ViewMode : int {
  kJobDetailsView = 0,
  kSummaryView = 1,
  kEstimateScheduleView = 2,
  kEnhancedEstimateView = 3,
  kCostPerUnitView = 4,
  kClientsCopyView = 5,
  kTenderScheduleView = 6,
  kProfitLossView = 7,
  kSectionValueView = 8,
  kSectionTotalsGraph = 9,
  kSectionMaterialsGraph = 10,
  kSectionLabourGraph = 11,
};
// What a money field shows when its figure is too large for it.
inline constexpr std::string_view kNotAvailableField = "     N/A ";

inline bool IsItemView(ViewMode viewMode) {
  return viewMode >= ViewMode::kEstimateScheduleView && viewMode <= ViewMode::kProfitLossView;
}

// Money(profitPercent / 100 + 1) when profitPercent > 0, else 1.
Money ComputeProfitFactor(float profitPercent);
Money MaterialTotal(const EstimateItem& item);  // Money(Q × C) when Q > 0, else 0
Money LabourTotal(const EstimateItem& item);    // Money(H × R) when H > 0, else 0
// RoundMoney((material + labour) × profitFactor) for a costed item.
Money ItemQuote(const EstimateItem& item, Money profitFactor);
// The cost-per-unit view's figure: the quote divided by a positive quantity, else the quote.
Money CostOfOneUnitFor(const EstimateItem& item, Money quote);
// Always 9 characters: cents up to 999999.99, whole numbers up to 99999999, else "     N/A ".
std::string FormatMoneyField(Money value);

struct LineContext {
  // The whole item table: element 0 the work record, items 1..itemCount, and beyond.
  std::span<const EstimateItem> table;
  int itemCount = 0;
  ViewMode viewMode = ViewMode::kEstimateScheduleView;
  Money profitFactor = Money::FromCount(Money::kScale);
  char separatorChar = '-';  // a code-page-437 character
};

// Item i (1-based) in context.viewMode; empty outside the item views and the table. An
// overflow while the line is built ends it where it got to.
std::string FormatItemLine(const LineContext& context, int i);
// which 0: the first heading line, 1: the second.
std::string ColumnHeading(ViewMode viewMode, int which);

}  // namespace korva
