// The estimate file's three formats as pure functions on bytes: the current record format
// (read and written) and the older text and binary formats (read only).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "estimate/estimate_doc.h"

namespace korva {

struct EstimateFileData {
  int format = 0;  // FileFormat
  // Job texts, item count (after the count check), number of men, tax rate and profit; the
  // password is always empty here. createdBy is blank in the older formats.
  JobDetails job;
  bool hasReservedValue = false;    // only the current format stores reservedValue
  std::vector<EstimateItem> items;  // items 1..count, as read (descriptions still encrypted)
  std::size_t itemsInFile = 0;      // how many of them came from the file; the rest are blank
  bool countCut = false;            // the file holds more items than `maxItems`
  std::string verifier;             // password record, trimmed (current format; "" none)
};

// Reads an estimate file into at most `maxItems` items (at least 1). Nothing when the bytes
// are damaged or not an estimate: a count that is negative or needs more records than the
// file holds, a short header, numbers that are not finite or out of range, a text file that
// ends early. A file without item records whose count is raised to 1 gives one blank item.
std::optional<EstimateFileData> ParseEstimateFile(std::string_view bytes, int maxItems);

// The current format: 20 header records, then `items` (items 1..count, already encrypted
// when the estimate is protected). The count written is the number of `items`; `verifier` is
// "" for an estimate without a password.
std::string SerializeEstimate(const JobDetails& job, std::span<const EstimateItem> items,
                              std::string_view verifier);

}  // namespace korva
