#include "materials/dbase_operations.h"

#include "core/messages.h"
#include "core/numtext.h"
#include "itemgrid/grid_search.h"

namespace korva {

namespace {

constexpr int kWorkRecord = 0;
constexpr const char* kDuplicateTitle = "Find Duplicate";
// The part of a grid row a duplicate is shown by: the description, the unit and the cost of
// one unit, each after a space.
constexpr std::size_t kDuplicateShownFrom = 12;
constexpr std::size_t kDuplicateShownLength = 47;

MaterialItem& Item(DbaseDoc& doc, int i) {
  return doc.items[static_cast<std::size_t>(i)];
}

int ItemCount(const DbaseDoc& doc) {
  return doc.details.dbaseItemCount;
}

std::string_view SortKeyOf(const MaterialItem& item, SortKey key) {
  return key == SortKey::kDescription ? item.description.view() : item.itemCode.view();
}

bool Duplicates(const MaterialItem& a, const MaterialItem& b) {
  return ToUpperAscii(a.description.view()) == ToUpperAscii(b.description.view()) &&
         ToUpperAscii(a.itemCode.view()) == ToUpperAscii(b.itemCode.view());
}

std::string DuplicateQuestion(const MaterialItem& first, const MaterialItem& second) {
  const auto shown = [](const MaterialItem& item) {
    return FormatMaterialRow(item).substr(kDuplicateShownFrom, kDuplicateShownLength);
  };
  const std::string br(lineBreak);
  return "Found duplicate item -" + br + shown(first) + br + shown(second) + br + br +
         "Erase second duplicate item ?";
}

}  // namespace

void SwapDbaseItems(DbaseDoc& doc, int a, int b) {
  Item(doc, kWorkRecord) = Item(doc, a);
  Item(doc, a) = Item(doc, b);
  Item(doc, b) = Item(doc, kWorkRecord);
  Item(doc, kWorkRecord).description = "";
}

bool AddDbaseItems(DbaseDoc& doc, Dialogs& ui, int n) {
  if (n < 1) return false;
  const int count = ItemCount(doc);
  if (count + n > doc.dbaseItemLimit - 1) {
    ShowExceedsLimit(ui);
    return false;
  }
  // The blank records after the end come up to the current item as the items move down.
  for (int k = count; k >= doc.currentDbaseItem; --k) SwapDbaseItems(doc, k, k + n);
  doc.details.dbaseItemCount = static_cast<std::int16_t>(count + n);
  ClearDbaseItem(doc, kWorkRecord);
  doc.dbaseState = DocState::kModified;
  return true;
}

bool AddSeveralDbaseItems(DbaseDoc& doc, Dialogs& ui) {
  return AddDbaseItems(doc, ui, PromptItemsToAdd(ui));
}

void RemoveItem(DbaseDoc& doc, MaterialsView& view, int c) {
  const int count = ItemCount(doc) - 1;
  doc.details.dbaseItemCount = static_cast<std::int16_t>(count);
  // A blank record travels to just past the new last item, so that the records after the
  // last item stay blank.
  Item(doc, c) = MaterialItem{};
  for (int k = c; k <= count; ++k) SwapDbaseItems(doc, k, k + 1);
  ClearDbaseItem(doc, kWorkRecord);
  if (doc.currentDbaseItem > count) --view.cursor.barRow;
  doc.dbaseState = DocState::kModified;
}

void EraseDbaseItem(DbaseDoc& doc, MaterialsView& view, Dialogs& ui) {
  if (ItemCount(doc) < 2) {
    ShowEraseNeedsTwo(ui);
    return;
  }
  RemoveItem(doc, view, doc.currentDbaseItem);
}

void CopyStep(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, StepHint hint) {
  if (hint == StepHint::kShow && view.copySource == 0) ShowCopyHint(ui);
  view.moveSource = 0;
  if (view.copySource == 0) {
    view.copySource = doc.currentDbaseItem;
    return;
  }
  Item(doc, doc.currentDbaseItem) = Item(doc, view.copySource);
  view.copySource = 0;
  doc.dbaseState = DocState::kModified;
}

void MoveStep(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, StepHint hint) {
  if (hint == StepHint::kShow && view.moveSource == 0) ShowMoveHint(ui);
  view.copySource = 0;
  const int source = view.moveSource;
  const int target = doc.currentDbaseItem;
  if (source == 0) {
    view.moveSource = target;
    return;
  }
  if (source == target) return;  // the mark stays for a move elsewhere
  for (int k = source; k > target; --k) SwapDbaseItems(doc, k, k - 1);
  for (int k = source + 1; k <= target; ++k) SwapDbaseItems(doc, k, k - 1);
  ClearDbaseItem(doc, kWorkRecord);
  view.moveSource = 0;
  doc.dbaseState = DocState::kModified;
}

void DropMarks(MaterialsView& view) {
  view.copySource = 0;
  view.moveSource = 0;
}

std::string CopyCommandCaption(const MaterialsView& view) {
  return MarkedCaption("Copy", view.copySource != 0);
}

std::string MoveCommandCaption(const MaterialsView& view) {
  return MarkedCaption("Move", view.moveSource != 0);
}

bool FindText(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, std::string& lastAnswer) {
  const std::string key = ToLowerAscii(PromptFindText(ui, lastAnswer));
  if (key.empty()) return false;
  const auto found = SearchFromNext(doc.currentDbaseItem, ItemCount(doc), [&](int k) {
    return ToLowerAscii(Item(doc, k).description.view()).find(key) != std::string::npos;
  });
  if (!found) {
    ShowSearchFailed(ui);
    return false;
  }
  doc.currentDbaseItem = static_cast<std::int16_t>(*found);
  view.cursor.topItem = *found;
  view.cursor.barRow = 0;
  return true;
}

void SortItems(DbaseDoc& doc, SortKey key) {
  const int count = ItemCount(doc);
  // Bubble passes from the work record on, exchanging only a greater key, so that equal keys
  // keep their order.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (int k = 1; k <= count; ++k) {
      if (SortKeyOf(Item(doc, k - 1), key) <= SortKeyOf(Item(doc, k), key)) continue;
      SwapDbaseItems(doc, k - 1, k);
      // An exchange with the work record moves no item, and asks for no further pass: its
      // blank description stands above a description beginning below a space every time.
      if (k > 1) exchanged = true;
    }
  }
  ClearDbaseItem(doc, kWorkRecord);
}

void FindDuplicates(DbaseDoc& doc, MaterialsView& view, Dialogs& ui) {
  for (int i = 1; i <= ItemCount(doc); ++i) {
    for (int j = i + 1; j <= ItemCount(doc);) {
      if (Duplicates(Item(doc, i), Item(doc, j)) &&
          ui.MsgBox(DuplicateQuestion(Item(doc, i), Item(doc, j)), vbYesNo, kDuplicateTitle) ==
              vbYes) {
        doc.currentDbaseItem = static_cast<std::int16_t>(j);
        RemoveItem(doc, view, j);  // the item moved into j is compared next
        continue;
      }
      ++j;
    }
  }
}

}  // namespace korva
