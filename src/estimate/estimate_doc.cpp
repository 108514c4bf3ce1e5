/*
 * Sizes, empties and exposes the item table of the estimate held in memory. Sizing comes first,
 * since a reset refills the elements that exist and leaves their number alone.
 */
#include "estimate/estimate_doc.h"

#include <algorithm>

#include "estimate/estimate_history.h"

namespace korva {

void SizeEstimateTable(EstimateDoc& doc, std::int16_t limit) {
  doc.estimateItemLimit = limit < 0 ? 0 : limit;
  // One element more than the limit, for work record 0: a limit of 20 gives 21 elements, a
  // negative one just element 0.
  doc.items.assign(static_cast<std::size_t>(doc.estimateItemLimit) + 1, EstimateItem{});
}

void ResetToEmptyEstimate(EstimateDoc& doc) {
  doc.currentItem = 1;
  doc.job.password.clear();
  std::fill(doc.items.begin(), doc.items.end(), EstimateItem{});
  if (doc.items.size() > 1) doc.items[1].description = " New Estimate";
  doc.estimateFileName.clear();
  doc.nameUnconfirmed = false;
  doc.job.estimateItemCount = 0;
  for (auto& text : doc.job.jobTexts) text = FixedText<60>();
  doc.job.numberOfMen = 2;
  doc.job.taxRate = 17.5f;
  doc.job.profitPercent = 20;
  doc.estimateState = DocState::kNone;
  ResetHistory(doc);
}

ItemTable<EstimateItem> ItemTableOf(EstimateDoc& doc) {
  return {doc.items, doc.job.estimateItemCount, doc.currentItem, doc.estimateItemLimit,
          doc.estimateState};
}

}  // namespace korva
