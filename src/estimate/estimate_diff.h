// What changed between two versions of an estimate, as a person reads it: the job details
// field by field, then the lines, matched by description and neighbourhood rather than by
// line number, so that one line put in or taken out leaves the lines after it matched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/money.h"
#include "estimate/estimate_doc.h"

namespace korva {

enum class DiffKind { kJob, kAdded, kRemoved, kMoved, kChanged };

// The fields compared. A section heading keeps its schedule figures in its number fields,
// so only the two that the user gives are compared there; a blank line has none.
enum class DiffField {
  kNone,
  kJobReference,
  kJobDescription,
  kClient,
  kRemarks,
  kJobDate,
  kCreatedBy,
  kNumberOfMen,
  kTaxRate,
  kProfitPercent,
  kPassword,  // protected or not; a password itself is never shown
  kQuantity,
  kUnits,
  kUnitCost,
  kTotalHours,
  kHourlyRate,
  kActualCost,
  kUsersDays,
  kDaysFromPreviousEnd,
};

// The field's name as the program's screens give it ("Client", "Cost 1 Unit").
const char* DiffFieldName(DiffField field);
// Whether the field holds an amount of money, shown to at least two decimals.
bool IsMoneyField(DiffField field);

// A text field (code page 437, its padding removed) or a number field's value.
struct DiffValue {
  std::string text;
  std::optional<float> number;
  bool operator==(const DiffValue&) const = default;
};

struct EstimateDifference {
  DiffKind kind = DiffKind::kJob;
  int oldLine = 0;  // from 1; 0 where the line is not in the old estimate (or a job field)
  int newLine = 0;  // the same in the new one
  // The line's description, code page 437, trailing spaces removed (a heading keeps the
  // space before it); empty for a job field.
  std::string description;
  DiffField field = DiffField::kNone;  // a job field, or a changed field of a line
  DiffValue oldValue;
  DiffValue newValue;
};

// The differences in the order they are read: the job details first, then down the new
// estimate, a removed line where it stood among the lines kept, a moved line where it now
// stands, each changed field of a line after the line's move (if any).
std::vector<EstimateDifference> DiffEstimates(const EstimateDoc& older, const EstimateDoc& newer);

// One section's quote in each version, sections paired by their headings' descriptions
// as lines are; nothing on the side where the section is not.
struct SectionQuoteChange {
  std::string description;  // the heading's, code page 437, trailing spaces removed
  std::optional<Money> before;
  std::optional<Money> after;
};
// Every section of either version, in the order of the new one, a removed section where it
// stood. The quotes are the section list's. An overflow raises KorvaError(err::kOverflow).
std::vector<SectionQuoteChange> DiffSectionQuotes(const EstimateDoc& older,
                                                  const EstimateDoc& newer);

// The pairs (old index, new index) of equal keys that the alignment keeps, both rising:
// first the keys found once in each side anchor it (longest rising run of them), then the
// stretches between anchors are matched by their longest common subsequence, equal keys
// pairing in order. Exposed for its tests.
std::vector<std::pair<int, int>> AlignSequences(const std::vector<std::string>& older,
                                                const std::vector<std::string>& newer);

}  // namespace korva
