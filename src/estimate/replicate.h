// Replicate: chosen fields of the current item copied into the items that follow it, and the
// count of those items as the replicate dialog reads it.
#pragma once

#include <string_view>

#include "estimate/estimate_doc.h"

namespace korva {

// The most items one replicate reaches.
inline constexpr int kMaxReplicateCount = 2000;

// What the typed count means: longer than its four characters (refused with a message, the
// dialog stays), a number outside 1..kMaxReplicateCount (nothing done, without a word), or
// the count of items to fill.
struct ReplicateCount {
  enum Verdict { kTooLong, kOutOfRange, kValid } verdict = kOutOfRange;
  int n = 0;
};
ReplicateCount ReadReplicateCount(std::string_view text);

// The fields to copy (the dialog's boxes 0 to 5); the actual cost is never copied.
struct EstimateFieldChoice {
  bool description = false;
  bool quantity = false;
  bool units = false;
  bool unitCost = false;
  bool totalHours = false;
  bool hourlyRate = false;
};

// The chosen fields of the current item copied into each of the next n items, as far as the
// last; headings and blank lines among them are filled only with `fillEmptyEntries`. The
// estimate is marked modified even when nothing was copied.
void ReplicateEstimateItem(EstimateDoc& doc, int n, const EstimateFieldChoice& fields,
                           bool fillEmptyEntries);

}  // namespace korva
