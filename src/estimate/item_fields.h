// An estimate item and the job details as the item dialog's fields show them, and how the
// texts typed there are stored back; the cost figures shown beside an item.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/money.h"
#include "estimate/estimate_doc.h"
#include "estimate/estimate_item.h"

namespace korva {

// --- an estimate item ---

enum EstimateItemField : int {
  kItemDescription,
  kItemQuantity,
  kItemUnits,
  kItemUnitCost,
  kItemTotalHours,
  kItemHourlyRate,
  kItemActualCost,
  kEstimateItemFieldCount
};
using EstimateItemTexts = std::array<std::string, kEstimateItemFieldCount>;
inline constexpr std::array<std::size_t, kEstimateItemFieldCount> kEstimateItemMaxLengths = {
    30, 9, 5, 9, 9, 9, 9};

// Texts without trailing spaces, numbers as FieldText.
EstimateItemTexts EstimateItemFieldTexts(const EstimateItem& item);
// What the fields held when shown, to tell a change.
std::string EstimateItemSnapshot(const EstimateItemTexts& texts);

// Stores the fields into `item`; the amount texts are rewritten as they were taken. A heading
// takes `workRecord` whole, then its own description back. Sets estimateState to kModified when the
// fields differ from `snapshot`, and summaryStale always.
void StoreEstimateItem(EstimateItemTexts& texts, EstimateItem& item, const EstimateItem& workRecord,
                       std::string_view snapshot, DocState& estimateState, bool& summaryStale);

// The figures beside an item while it is typed; nullopt for one that overflows.
struct ItemCosts {
  std::optional<Money> material;
  std::optional<Money> labour;
  std::optional<Money> net;
  std::optional<Money> quote;
};
ItemCosts ComputeItemCosts(const EstimateItemTexts& texts, float profitPercent);
// A figure as shown: "###,###,##0.00" in 14 characters, "N/A" for one that overflowed.
std::string ItemCostText(const std::optional<Money>& figure);

// --- the job details ---

enum JobDetailField : int {
  kJobReference,
  kJobDescription,
  kJobClient,
  kJobRemarks,
  kJobDate,
  kJobCreatedBy,
  kJobProfit,
  kJobTaxRate,
  kJobMen,
  kJobDetailFieldCount
};
using JobDetailTexts = std::array<std::string, kJobDetailFieldCount>;
inline constexpr std::array<std::size_t, kJobDetailFieldCount> kJobDetailMaxLengths = {
    60, 60, 60, 60, 60, 60, 9, 9, 9};

JobDetailTexts JobDetailFieldTexts(const JobDetails& job);
// The number at the start of the first 5 characters of the trimmed text; 0 outside 0..1000.
double JobFigure(std::string_view text);
// Stores the fields into `job` and sets estimateState to kModified.
void StoreJobDetails(const JobDetailTexts& texts, JobDetails& job, DocState& estimateState);

}  // namespace korva
