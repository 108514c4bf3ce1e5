// The section list: one line per section heading with its hours, labour, material and quote,
// or a text bar chart of one of those values, and the jump from a list line to its heading.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/money.h"
#include "estimate/estimate_item.h"
#include "estimate/line_layout.h"

namespace korva {

// The section views, by the numbers of their View menu entries.
enum class SectionListKind : int {
  kSectionsByValue = 2,
  kSectionTotals = 3,
  kSectionMaterials = 4,
  kSectionLabour = 5,
};

struct SectionList {
  std::vector<std::string> lines;
  // The section view to show, or kJobDetailsView when there is none.
  ViewMode viewMode = ViewMode::kJobDetailsView;
  bool noHeadings = false;
  // Too many sections for the free memory: the lines stop at the first one too many.
  bool cutForMemory = false;
};

// How many sections the free memory (in bytes) leaves room for, 2 to 499.
int MaxSections(std::int64_t freeMemory);

// `items` are items 1..estimateItemCount. A Money overflow in a section's sums raises
// KorvaError(err::kOverflow).
SectionList BuildSectionList(SectionListKind kind, std::span<const EstimateItem> items,
                             Money profitFactor, char separatorChar, std::int64_t freeMemory);

struct SectionQuote {
  int heading = 0;  // the heading's index in `items`
  Money quote;
};
// Every section's quote as the list figures it, without the list's limit of sections. An
// overflow raises KorvaError(err::kOverflow).
std::vector<SectionQuote> SectionQuotes(std::span<const EstimateItem> items, Money profitFactor);

// The first item (from 1) whose first 24 description characters are the list line's first
// 24, or 0 when none is.
int SectionLineItem(std::span<const EstimateItem> items, std::string_view listLine);

}  // namespace korva
