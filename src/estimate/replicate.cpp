#include "estimate/replicate.h"

#include <algorithm>

#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::size_t kCountChars = 4;

void CopyFields(const EstimateItem& from, EstimateItem& to, const EstimateFieldChoice& fields) {
  if (fields.description) to.description = from.description;
  if (fields.quantity) to.quantity = from.quantity;
  if (fields.units) to.units = from.units;
  if (fields.unitCost) to.unitCost = from.unitCost;
  if (fields.totalHours) to.totalHours = from.totalHours;
  if (fields.hourlyRate) to.hourlyRate = from.hourlyRate;
}

}  // namespace

ReplicateCount ReadReplicateCount(std::string_view text) {
  if (text.size() > kCountChars) return {ReplicateCount::kTooLong, 0};
  const double number = LeadingNumber(text);
  // Only a number that may round into the range is rounded (four characters can spell 9E99).
  if (!(number > 0 && number < kMaxReplicateCount + 1)) return {ReplicateCount::kOutOfRange, 0};
  const int n = static_cast<int>(RoundToInteger(number));
  if (n < 1 || n > kMaxReplicateCount) return {ReplicateCount::kOutOfRange, 0};
  return {ReplicateCount::kValid, n};
}

void ReplicateEstimateItem(EstimateDoc& doc, int n, const EstimateFieldChoice& fields,
                           bool fillEmptyEntries) {
  const int source = doc.currentItem;
  const int last = std::min(source + n, static_cast<int>(doc.job.estimateItemCount));
  const EstimateItem& from = doc.items[static_cast<std::size_t>(source)];
  for (int i = source; i <= last; ++i) {
    EstimateItem& to = doc.items[static_cast<std::size_t>(i)];
    // Judged on the line as it was, before anything is copied into it.
    if (IsHeading(to) && !fillEmptyEntries) continue;
    CopyFields(from, to, fields);
  }
  doc.estimateState = DocState::kModified;
}

}  // namespace korva
