#include "estimate/replicate.h"

#include "core/numtext.h"
#include "records/table_commands.h"

namespace korva {

namespace {

constexpr std::size_t kCountChars = 4;

}  // namespace

ReplicateCount ReadReplicateCount(std::string_view text) {
  if (text.size() > kCountChars) return {ReplicateCount::kTooLong, 0};
  const double number = LeadingNumber(text);
  // Only a number that may round into the range is rounded (four characters can spell 9E99).
  if (!(number > 0 && number < kMaxReplicateCount + 1)) return {ReplicateCount::kOutOfRange, 0};
  const int n = static_cast<int>(RoundToInteger(number));
  // Rounding can still leave the range at the low end: "0.3" passes the test above and becomes 0,
  // so the bounds are checked again on the integer.
  if (n < 1 || n > kMaxReplicateCount) return {ReplicateCount::kOutOfRange, 0};
  return {ReplicateCount::kValid, n};
}

void ReplicateEstimateItem(EstimateDoc& doc, int n, const EstimateFieldChoice& fields,
                           bool fillEmptyEntries) {
  const auto copyFields = [&](const EstimateItem& from, EstimateItem& to) {
    CopyChosenFields(from, to,
                     {fields.description, fields.quantity, fields.units, fields.unitCost,
                      fields.totalHours, fields.hourlyRate},
                     &EstimateItem::description, &EstimateItem::quantity, &EstimateItem::units,
                     &EstimateItem::unitCost, &EstimateItem::totalHours, &EstimateItem::hourlyRate);
  };
  // Judged on the line as it was, before anything is copied into it.
  const auto passOver = [&](const EstimateItem& to) { return IsHeading(to) && !fillEmptyEntries; };
  ReplicateCurrentItem(ItemTableOf(doc), n, copyFields, passOver);
}

}  // namespace korva
