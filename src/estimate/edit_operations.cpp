/*
 * Runs the list commands on an estimate by wrapping it with ItemTableOf and leaving the record
 * work to the shared table commands. What is added here is the estimate's own part: its rule set,
 * keeping currentItem right, and raising the caller's summaryStale flag once an erase, copy or
 * move has gone through. The flag is set but never cleared here.
 */
#include "estimate/edit_operations.h"

#include "core/messages.h"
#include "itemgrid/grid_cursor.h"

namespace korva {

namespace {

constexpr RecordRules kEstimateRules{
    .addClearsFirstNew = true, .eraseKeepsFiller = true, .moveOntoItselfKeepsMark = false};

// Copy and move steps call this first, so that they act on the line under the cursor and not on an
// older currentItem.
void SyncCurrentItem(EstimateDoc& doc, const EstimateView& view) {
  doc.currentItem = static_cast<std::int16_t>(CurrentItem(view.cursor, doc.job.estimateItemCount));
}

}  // namespace

void ClearItem(EstimateDoc& doc, int i) {
  ClearRecord(ItemTableOf(doc)[i]);
}

void SwapItems(EstimateDoc& doc, int a, int b) {
  SwapRecords(ItemTableOf(doc).records, a, b);
}

AddOutcome AddOneItem(EstimateDoc& doc, Dialogs& ui) {
  return AddItems(doc, ui, 1);
}

AddOutcome AddSeveralItems(EstimateDoc& doc, Dialogs& ui) {
  return AddItems(doc, ui, PromptItemsToAdd(ui));
}

AddOutcome AddItems(EstimateDoc& doc, Dialogs& ui, int n) {
  return InsertBlankItems(ItemTableOf(doc), ui, n, kEstimateRules);
}

void EraseItem(EstimateDoc& doc, Dialogs& ui, bool& summaryStale) {
  const EraseOutcome outcome = EraseCurrentItem(ItemTableOf(doc), ui, kEstimateRules);
  if (outcome == EraseOutcome::kRefused) return;
  summaryStale = true;
  // With the last line gone, currentItem would point one past the list, so it steps back.
  if (outcome == EraseOutcome::kErasedLast) --doc.currentItem;
}

void CopyStep(EstimateDoc& doc, EstimateView& view, Dialogs& ui, bool& summaryStale,
              StepHint hint) {
  SyncCurrentItem(doc, view);
  const StepMarks marks{view.copySource, view.moveSource};
  if (CopyItemStep(ItemTableOf(doc), marks, ui, hint) == StepOutcome::kDone) summaryStale = true;
}

void MoveStep(EstimateDoc& doc, EstimateView& view, Dialogs& ui, bool& summaryStale,
              StepHint hint) {
  SyncCurrentItem(doc, view);
  const StepMarks marks{view.copySource, view.moveSource};
  if (MoveItemStep(ItemTableOf(doc), marks, ui, hint, kEstimateRules) == StepOutcome::kDone)
    summaryStale = true;
}

bool FindText(EstimateDoc& doc, EstimateView& view, Dialogs& ui, std::string& lastAnswer) {
  return FindInDescriptions(ItemTableOf(doc), view.cursor, ui, lastAnswer);
}

bool FindZeroValue(EstimateDoc& doc, EstimateView& view, ZeroValue kind) {
  const auto found = SearchItems(ItemTableOf(doc), [kind](const EstimateItem& item) {
    // Headings must be passed over, since their unitCost holds days and not money. For kCost, a
    // line with quantity 5 and unitCost 0 matches, while one with quantity 0 does not.
    if (KindOf(item) != LineKind::CostedItem) return false;
    return kind == ZeroValue::kCost ? item.quantity > 0 && item.unitCost == 0
                                    : item.hourlyRate > 0 && item.totalHours == 0;
  });
  if (found) {
    doc.currentItem = static_cast<std::int16_t>(*found);
    view.cursor.barRow = 0;
  }
  view.cursor.topItem = doc.currentItem;
  return found.has_value();
}

}  // namespace korva
