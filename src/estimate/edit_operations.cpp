#include "estimate/edit_operations.h"

#include <optional>

#include "core/messages.h"
#include "core/numtext.h"
#include "itemgrid/copy_marks.h"
#include "itemgrid/grid_cursor.h"
#include "itemgrid/grid_search.h"

namespace korva {

namespace {

constexpr int kWorkRecord = 0;

EstimateItem& Item(EstimateDoc& doc, int i) {
  return doc.items[static_cast<std::size_t>(i)];
}

int ItemCount(const EstimateDoc& doc) {
  return doc.job.estimateItemCount;
}

void SyncCurrentItem(EstimateDoc& doc, const EstimateView& view) {
  doc.currentItem = static_cast<std::int16_t>(CurrentItem(view.cursor, ItemCount(doc)));
}

// The first line after the current one that `matches`, round to the current one.
template <class Matches>
std::optional<int> SearchLines(const EstimateDoc& doc, Matches matches) {
  return SearchFromNext(doc.currentItem, ItemCount(doc),
                        [&](int k) { return matches(doc.items[static_cast<std::size_t>(k)]); });
}

}  // namespace

void ClearItem(EstimateDoc& doc, int i) {
  EstimateItem& item = Item(doc, i);
  const auto filler = item.filler;
  item = EstimateItem{};
  item.filler = filler;
}

void SwapItems(EstimateDoc& doc, int a, int b) {
  Item(doc, kWorkRecord) = Item(doc, a);
  Item(doc, a) = Item(doc, b);
  Item(doc, b) = Item(doc, kWorkRecord);
  Item(doc, kWorkRecord).description = "";
}

AddOutcome AddOneItem(EstimateDoc& doc, Dialogs& ui) {
  return AddItems(doc, ui, 1);
}

AddOutcome AddSeveralItems(EstimateDoc& doc, Dialogs& ui) {
  return AddItems(doc, ui, PromptItemsToAdd(ui));
}

AddOutcome AddItems(EstimateDoc& doc, Dialogs& ui, int n) {
  if (n < 1) return AddOutcome::kNoNumber;
  const int count = ItemCount(doc);
  if (count + n > doc.estimateItemLimit - 1) {
    ShowExceedsLimit(ui);
    return AddOutcome::kOverLimit;
  }
  // The blank records after the end come up to the current line as the lines move down.
  for (int k = count; k >= doc.currentItem; --k) SwapItems(doc, k, k + n);
  doc.job.estimateItemCount = static_cast<std::int16_t>(count + n);
  ClearItem(doc, kWorkRecord);
  ClearItem(doc, doc.currentItem);
  doc.estimateState = DocState::kModified;
  return AddOutcome::kAdded;
}

void EraseItem(EstimateDoc& doc, Dialogs& ui, bool& summaryStale) {
  if (ItemCount(doc) < 2) {
    ShowEraseNeedsTwo(ui);
    return;
  }
  summaryStale = true;
  const int count = ItemCount(doc) - 1;
  doc.job.estimateItemCount = static_cast<std::int16_t>(count);
  // The cleared line travels to the end, so that the records after the last item stay blank.
  ClearItem(doc, doc.currentItem);
  for (int k = doc.currentItem; k <= count; ++k) SwapItems(doc, k, k + 1);
  ClearItem(doc, kWorkRecord);
  doc.estimateState = DocState::kModified;
  if (doc.currentItem > count) --doc.currentItem;
}

void CopyStep(EstimateDoc& doc, EstimateView& view, Dialogs& ui, bool& summaryStale,
              StepHint hint) {
  if (hint == StepHint::kShow && view.copySource == 0) ShowCopyHint(ui);
  SyncCurrentItem(doc, view);
  view.moveSource = 0;
  if (view.copySource == 0) {
    view.copySource = doc.currentItem;
    return;
  }
  Item(doc, doc.currentItem) = Item(doc, view.copySource);
  view.copySource = 0;
  doc.estimateState = DocState::kModified;
  summaryStale = true;
}

void MoveStep(EstimateDoc& doc, EstimateView& view, Dialogs& ui, bool& summaryStale,
              StepHint hint) {
  if (hint == StepHint::kShow && view.moveSource == 0) ShowMoveHint(ui);
  SyncCurrentItem(doc, view);
  view.copySource = 0;
  if (view.moveSource == 0) {
    view.moveSource = doc.currentItem;
    return;
  }
  const int source = view.moveSource;
  const int target = doc.currentItem;
  for (int k = source; k > target; --k) SwapItems(doc, k, k - 1);
  for (int k = source + 1; k <= target; ++k) SwapItems(doc, k, k - 1);
  ClearItem(doc, kWorkRecord);
  view.moveSource = 0;
  doc.estimateState = DocState::kModified;
  summaryStale = true;
}

std::string CopyCommandCaption(const EstimateView& view) {
  return MarkedCaption("Copy", view.copySource != 0);
}

std::string MoveCommandCaption(const EstimateView& view) {
  return MarkedCaption("Move", view.moveSource != 0);
}

bool FindText(EstimateDoc& doc, EstimateView& view, Dialogs& ui, std::string& lastAnswer) {
  const std::string key = ToLowerAscii(PromptFindText(ui, lastAnswer));
  if (key.empty()) return false;
  const auto found = SearchLines(doc, [&](const EstimateItem& item) {
    return ToLowerAscii(item.description.view()).find(key) != std::string::npos;
  });
  if (!found) {
    ShowSearchFailed(ui);
    return false;
  }
  doc.currentItem = static_cast<std::int16_t>(*found);
  view.cursor.barRow = 0;
  view.cursor.topItem = *found;
  return true;
}

bool FindZeroValue(EstimateDoc& doc, EstimateView& view, ZeroValue kind) {
  const auto found = SearchLines(doc, [kind](const EstimateItem& item) {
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
