/*
 * Compares two estimates by pairing their lines on the description text and then comparing the
 * fields of each pair. AlignSequences finds the pairs that keep their order, PairKeys matches
 * equal leftovers as moved, and Walk plays the result back in reading order through callbacks. The
 * line report and the section quote report share this path and differ in their keys and callbacks.
 * Indices are 0-based throughout and become line numbers only when a difference is written out.
 */
#include "estimate/estimate_diff.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

#include "core/numtext.h"
#include "estimate/line_layout.h"
#include "estimate/section_list.h"
#include "records/record_file.h"

namespace korva {

namespace {

using Keys = std::vector<std::string>;
using Pairs = std::vector<std::pair<int, int>>;

// The longest rising run of the candidates' new indices (they come in rising old order), by
// patience sorting: the anchors of a stretch.
Pairs LongestRisingRun(const Pairs& candidates) {
  std::vector<int> tails;  // for each run length, the candidate ending the best run so far
  std::vector<int> before(candidates.size(), -1);
  for (int c = 0; c < static_cast<int>(candidates.size()); ++c) {
    // The new indices behind tails rise, which is what allows the binary search. For new indices
    // 3, 1, 2 the 1 replaces the 3 as the best run of length one, then the 2 extends it, giving
    // the run 1, 2.
    const auto at =
        std::lower_bound(tails.begin(), tails.end(), candidates[c].second,
                         [&](int t, int value) { return candidates[t].second < value; });
    if (at != tails.begin()) before[c] = *(at - 1);
    if (at == tails.end()) {
      tails.push_back(c);
    } else {
      *at = c;
    }
  }
  Pairs run;
  // Only the end of the longest run is known, so the links in before are followed backwards and
  // the result is reversed. Without candidates the loop starts at -1 and the run is empty.
  for (int c = tails.empty() ? -1 : tails.back(); c >= 0; c = before[c])
    run.push_back(candidates[c]);
  std::reverse(run.begin(), run.end());
  return run;
}

// The pairs of keys found exactly once in each side of the stretch.
Pairs UniqueCommonKeys(const Keys& a, const Keys& b, int a0, int a1, int b0, int b1) {
  struct Seen {
    int inOld = 0;
    int inNew = 0;
    int newIndex = 0;
  };
  // The views point into the strings of a and b, so neither may change while the map is in use.
  std::unordered_map<std::string_view, Seen> seen;
  for (int i = a0; i < a1; ++i) ++seen[a[i]].inOld;
  for (int j = b0; j < b1; ++j) {
    Seen& s = seen[b[j]];
    ++s.inNew;
    // A repeated key overwrites this index, so it counts only while inNew is 1.
    s.newIndex = j;
  }
  Pairs candidates;
  // Going through the old side upwards delivers the candidates in rising old order, which
  // LongestRisingRun relies on.
  for (int i = a0; i < a1; ++i) {
    const Seen& s = seen[a[i]];
    if (s.inOld == 1 && s.inNew == 1) candidates.emplace_back(i, s.newIndex);
  }
  return candidates;
}

// The longest common subsequence of the stretch; where several are as long, each key pairs
// with the first equal one still free, so that equal keys pair in order.
void CommonSubsequence(const Keys& a, const Keys& b, int a0, int a1, int b0, int b1, Pairs& out) {
  // The table has one row and one column more than the stretch; they stay 0 and stand for an
  // exhausted side. Its size grows with the product of both lengths, so AlignStretch comes here
  // only when it has no anchors.
  const int n = a1 - a0;
  const int m = b1 - b0;
  // length[i][j]: the longest common subsequence of a[a0+i..] and b[b0+j..].
  std::vector<int> length(static_cast<std::size_t>(n + 1) * (m + 1), 0);
  const auto at = [&](int i, int j) -> int& {
    return length[static_cast<std::size_t>(i) * (m + 1) + j];
  };
  // Filled from the end, so that each cell finds the three it depends on ready and the walk below
  // can run forwards.
  for (int i = n - 1; i >= 0; --i)
    for (int j = m - 1; j >= 0; --j)
      at(i, j) =
          a[a0 + i] == b[b0 + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
  for (int i = 0, j = 0; i < n && j < m;) {
    if (a[a0 + i] == b[b0 + j]) {
      out.emplace_back(a0 + i++, b0 + j++);
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
}

// Appends the pairs of the half-open ranges [a0, a1) and [b0, b1), rising on both sides. Equal
// lines at the start are paired at once, equal lines at the end are set aside, and the middle is
// split at its anchors and handled recursively. For old A, B, C, D and new A, C, B, D, the ends
// pair A and D, the anchor is C, and B stays unpaired for PairKeys to report as moved.
void AlignStretch(const Keys& a, const Keys& b, int a0, int a1, int b0, int b1, Pairs& out) {
  while (a0 < a1 && b0 < b1 && a[a0] == b[b0]) out.emplace_back(a0++, b0++);
  int same = 0;  // the equal lines at the stretch's end
  while (a0 < a1 - same && b0 < b1 - same && a[a1 - 1 - same] == b[b1 - 1 - same]) ++same;
  // From here on a1 and b1 mark where the equal end begins; the last loop counts up from them.
  a1 -= same;
  b1 -= same;
  if (a0 < a1 && b0 < b1) {
    const Pairs anchors = LongestRisingRun(UniqueCommonKeys(a, b, a0, a1, b0, b1));
    if (anchors.empty()) {
      CommonSubsequence(a, b, a0, a1, b0, b1, out);
    } else {
      int i = a0;
      int j = b0;
      for (const auto& [ai, bj] : anchors) {
        // The stretch before an anchor goes out ahead of the anchor itself, which keeps the pairs
        // in order. Each call excludes the anchors, so the ranges shrink and the recursion ends.
        AlignStretch(a, b, i, ai, j, bj, out);
        out.emplace_back(ai, bj);
        i = ai + 1;
        j = bj + 1;
      }
      AlignStretch(a, b, i, a1, j, b1, out);
    }
  }
  // The equal end must come last, because Walk expects the kept pairs in rising order.
  for (int k = 0; k < same; ++k) out.emplace_back(a1 + k, b1 + k);
}

// Both sides paired: the aligned pairs kept in place, then among what is left, equal keys
// paired in order as moved.
struct Pairing {
  Pairs kept;
  std::vector<int> oldOfNew;  // -1: added
  std::vector<int> newOfOld;  // -1: removed
  std::vector<bool> moved;    // by new index
};

Pairing PairKeys(const Keys& older, const Keys& newer) {
  Pairing p{AlignSequences(older, newer), std::vector<int>(newer.size(), -1),
            std::vector<int>(older.size(), -1), std::vector<bool>(newer.size(), false)};
  for (const auto& [i, j] : p.kept) {
    p.oldOfNew[j] = i;
    p.newOfOld[i] = j;
  }
  // Unpaired old lines queue up under their key in rising order, so the first free old line goes
  // to the first new one.
  std::map<std::string_view, std::deque<int>> left;
  for (int i = 0; i < static_cast<int>(older.size()); ++i)
    if (p.newOfOld[i] < 0) left[older[i]].push_back(i);
  for (int j = 0; j < static_cast<int>(newer.size()); ++j) {
    if (p.oldOfNew[j] >= 0) continue;
    const auto found = left.find(newer[j]);
    // A queue used up by earlier lines stays in the map, hence the second test. If one old X is
    // left and two new ones, the first new X is moved and the second keeps -1, which means added.
    if (found == left.end() || found->second.empty()) continue;
    const int i = found->second.front();
    found->second.pop_front();
    p.oldOfNew[j] = i;
    p.newOfOld[i] = j;
    p.moved[j] = true;
  }
  return p;
}

// Walks both sides in reading order: between two kept pairs, the old side's removed entries,
// then the new side's entries that are not kept (added or moved in), then the kept pair.
struct PairingVisitor {
  std::function<void(int oldIndex)> removed;
  std::function<void(int newIndex)> arrived;
  std::function<void(int oldIndex, int newIndex)> kept;
};

void Walk(const Pairing& p, const PairingVisitor& visit) {
  int i = 0;
  int j = 0;
  // The positions i and j carry over from one call to the next. An old entry that has moved is
  // passed over silently, because it is reported where it arrives on the new side.
  const auto upTo = [&](int oldEnd, int newEnd) {
    for (; i < oldEnd; ++i)
      if (p.newOfOld[i] < 0) visit.removed(i);
    for (; j < newEnd; ++j) visit.arrived(j);
  };
  for (const auto& [ki, kj] : p.kept) {
    upTo(ki, kj);
    visit.kept(ki, kj);
    i = ki + 1;
    j = kj + 1;
  }
  // Entries after the last kept pair are still to be reported; with no kept pair at all, this call
  // handles everything.
  upTo(static_cast<int>(p.newOfOld.size()), static_cast<int>(p.oldOfNew.size()));
}

// A line added, removed or moved: no field of it.
EstimateDifference LineDifference(DiffKind kind, int oldLine, int newLine,
                                  std::string description) {
  return {kind, oldLine, newLine, std::move(description), DiffField::kNone, {}, {}};
}

DiffValue Text(std::string_view text) {
  // Trailing spaces are cut so that padding alone is no difference. The missing number tells a
  // blank text from a Number of 0.
  return {TrimRight(text), std::nullopt};
}

DiffValue Number(float value) {
  return {"", value};
}

// Tells only whether a password is set, so replacing one password with another gives no difference
// and the password itself never enters the report.
DiffValue Protection(const JobDetails& job) {
  return Text(job.password.empty() ? "not protected" : "protected");
}

void AddJobDifferences(const JobDetails& a, const JobDetails& b,
                       std::vector<EstimateDifference>& out) {
  const auto add = [&](DiffField field, DiffValue before, DiffValue after) {
    if (before != after) out.push_back({DiffKind::kJob, 0, 0, "", field, before, after});
  };
  // Matched to jobTexts by position, so the order and the number of entries have to follow that
  // array.
  constexpr DiffField kTexts[] = {DiffField::kJobReference, DiffField::kJobDescription,
                                  DiffField::kClient,       DiffField::kRemarks,
                                  DiffField::kJobDate,      DiffField::kCreatedBy};
  for (std::size_t t = 0; t < a.jobTexts.size(); ++t)
    add(kTexts[t], Text(a.jobTexts[t].view()), Text(b.jobTexts[t].view()));
  add(DiffField::kNumberOfMen, Number(a.numberOfMen), Number(b.numberOfMen));
  add(DiffField::kTaxRate, Number(a.taxRate), Number(b.taxRate));
  add(DiffField::kProfitPercent, Number(a.profitPercent), Number(b.profitPercent));
  add(DiffField::kPassword, Protection(a), Protection(b));
}

// The fields a line of this kind is compared on, with their values.
std::vector<std::pair<DiffField, DiffValue>> ComparedFields(const EstimateItem& item) {
  // Fields come in a fixed order for each kind, since DiffEstimates compares two lists position by
  // position. The description is left out because paired lines already share it.
  switch (KindOf(item)) {
    case LineKind::CostedItem:
      return {{DiffField::kQuantity, Number(item.quantity)},
              {DiffField::kUnits, Text(item.units.view())},
              {DiffField::kUnitCost, Number(item.unitCost)},
              {DiffField::kTotalHours, Number(item.totalHours)},
              {DiffField::kHourlyRate, Number(item.hourlyRate)},
              {DiffField::kActualCost, Number(item.actualCost)}};
    case LineKind::SectionHeading:
      // The users' days are the number the units text holds; blank is 0, as the schedule reads it.
      return {{DiffField::kUsersDays, Number(static_cast<float>(LeadingNumber(item.units.view())))},
              {DiffField::kDaysFromPreviousEnd, Number(item.unitCost)}};
    case LineKind::BlankLine:
      break;
  }
  return {};
}

// Keys are the descriptions untrimmed; trimming is applied only to what is reported.
Keys DescriptionsOf(std::span<const EstimateItem> items) {
  Keys keys;
  keys.reserve(items.size());
  for (const EstimateItem& item : items) keys.push_back(item.description.str());
  return keys;
}

std::span<const EstimateItem> Lines(const EstimateDoc& doc) {
  return TableItems(doc.items, doc.job.estimateItemCount);
}

}  // namespace

const char* DiffFieldName(DiffField field) {
  // Without a default case a compiler can warn about a field that has no name yet. kNone falls
  // through to the empty text.
  switch (field) {
    case DiffField::kNone:
      break;
    case DiffField::kJobReference:
      return "Job Reference";
    case DiffField::kJobDescription:
      return "Description";
    case DiffField::kClient:
      return "Client";
    case DiffField::kRemarks:
      return "Remarks";
    case DiffField::kJobDate:
      return "Date";
    case DiffField::kCreatedBy:
      return "Created by";
    case DiffField::kNumberOfMen:
      return "Number of Men";
    case DiffField::kTaxRate:
      return "VAT/Tax rate";
    case DiffField::kProfitPercent:
      return "Profit %";
    case DiffField::kPassword:
      return "Password";
    case DiffField::kQuantity:
      return "Quantity";
    case DiffField::kUnits:
      return "Units";
    case DiffField::kUnitCost:
      return "Cost 1 Unit";
    case DiffField::kTotalHours:
      return "Total Hours";
    case DiffField::kHourlyRate:
      return "Cost per Hour";
    case DiffField::kActualCost:
      return "Actual Cost";
    case DiffField::kUsersDays:
      return "Users Days";
    case DiffField::kDaysFromPreviousEnd:
      return "Days from Previous End";
  }
  return "";
}

// Days from the previous end are stored in unitCost too, but are a field of their own here and so
// do not count as money.
bool IsMoneyField(DiffField field) {
  return field == DiffField::kUnitCost || field == DiffField::kHourlyRate ||
         field == DiffField::kActualCost;
}

std::vector<std::pair<int, int>> AlignSequences(const std::vector<std::string>& older,
                                                const std::vector<std::string>& newer) {
  Pairs pairs;
  AlignStretch(older, newer, 0, static_cast<int>(older.size()), 0, static_cast<int>(newer.size()),
               pairs);
  return pairs;
}

std::vector<EstimateDifference> DiffEstimates(const EstimateDoc& older, const EstimateDoc& newer) {
  std::vector<EstimateDifference> out;
  AddJobDifferences(older.job, newer.job, out);
  const auto a = Lines(older);
  const auto b = Lines(newer);
  const Pairing p = PairKeys(DescriptionsOf(a), DescriptionsOf(b));
  const auto description = [](const EstimateItem& item) {
    return TrimRight(item.description.view());
  };
  // Adds one entry for each field that differs, so a line with a new quantity and a new rate
  // appears twice. Blank lines have no fields and add nothing.
  const auto changes = [&](int i, int j) {
    const auto before = ComparedFields(a[i]);
    const auto after = ComparedFields(b[j]);
    for (std::size_t f = 0; f < before.size() && f < after.size(); ++f)
      if (before[f].second != after[f].second)
        out.push_back({DiffKind::kChanged, i + 1, j + 1, description(b[j]), after[f].first,
                       before[f].second, after[f].second});
  };
  Walk(p, {.removed =
               [&](int i) {
                 out.push_back(LineDifference(DiffKind::kRemoved, i + 1, 0, description(a[i])));
               },
           .arrived =
               [&](int j) {
                 if (!p.moved[j]) {
                   out.push_back(LineDifference(DiffKind::kAdded, 0, j + 1, description(b[j])));
                   return;
                 }
                 const int i = p.oldOfNew[j];
                 out.push_back(LineDifference(DiffKind::kMoved, i + 1, j + 1, description(b[j])));
                 // A moved line may have been edited as well, so its field changes follow directly
                 // after the move.
                 changes(i, j);
               },
           .kept = changes});
  return out;
}

std::vector<SectionQuoteChange> DiffSectionQuotes(const EstimateDoc& older,
                                                  const EstimateDoc& newer) {
  const auto a = Lines(older);
  const auto b = Lines(newer);
  // Each side uses its own profit percentage, so changing only that can alter the quotes of
  // sections whose lines are the same.
  const auto qa = SectionQuotes(a, ComputeProfitFactor(older.job.profitPercent));
  const auto qb = SectionQuotes(b, ComputeProfitFactor(newer.job.profitPercent));
  // Builds one key per quote in the same order, so an index from the pairing also selects the
  // quote in qa or qb.
  const auto headings = [](std::span<const EstimateItem> items,
                           const std::vector<SectionQuote>& quotes) {
    Keys keys;
    for (const SectionQuote& q : quotes) keys.push_back(items[q.heading].description.str());
    return keys;
  };
  const Keys ka = headings(a, qa);
  const Keys kb = headings(b, qb);
  const Pairing p = PairKeys(ka, kb);
  std::vector<SectionQuoteChange> out;
  Walk(p, {.removed =
               [&](int i) {
                 out.push_back({TrimRight(ka[i]), qa[i].quote, std::nullopt});
               },
           .arrived =
               [&](int j) {
                 // A section that has moved is reported with both quotes, just like a kept one;
                 // only a negative index means it is new and has no old quote.
                 const int i = p.oldOfNew[j];
                 out.push_back({TrimRight(kb[j]),
                                i < 0 ? std::nullopt : std::optional<Money>(qa[i].quote),
                                qb[j].quote});
               },
           .kept =
               [&](int i, int j) {
                 // Kept sections are listed even when both quotes are equal, so the result covers
                 // every section of either estimate.
                 out.push_back({TrimRight(kb[j]), qa[i].quote, qb[j].quote});
               }});
  return out;
}

}  // namespace korva
