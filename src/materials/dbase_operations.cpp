#include "materials/dbase_operations.h"

#include "core/messages.h"
#include "core/numtext.h"

namespace korva {

namespace {

constexpr RecordRules kDbaseRules{
    .addClearsFirstNew = false, .eraseKeepsFiller = false, .moveOntoItselfKeepsMark = true};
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
  SwapRecords(ItemTableOf(doc).records, a, b);
}

bool AddDbaseItems(DbaseDoc& doc, Dialogs& ui, int n) {
  return InsertBlankItems(ItemTableOf(doc), ui, n, kDbaseRules) == AddOutcome::kAdded;
}

bool AddSeveralDbaseItems(DbaseDoc& doc, Dialogs& ui) {
  return AddDbaseItems(doc, ui, PromptItemsToAdd(ui));
}

void RemoveItem(DbaseDoc& doc, MaterialsView& view, int c) {
  if (RemoveItemAt(ItemTableOf(doc), c, kDbaseRules) == EraseOutcome::kErasedLast)
    --view.cursor.barRow;
}

void EraseDbaseItem(DbaseDoc& doc, MaterialsView& view, Dialogs& ui) {
  if (EraseCurrentItem(ItemTableOf(doc), ui, kDbaseRules) == EraseOutcome::kErasedLast)
    --view.cursor.barRow;
}

void CopyStep(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, StepHint hint) {
  CopyItemStep(ItemTableOf(doc), {view.copySource, view.moveSource}, ui, hint);
}

void MoveStep(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, StepHint hint) {
  MoveItemStep(ItemTableOf(doc), {view.copySource, view.moveSource}, ui, hint, kDbaseRules);
}

void DropMarks(MaterialsView& view) {
  view.copySource = 0;
  view.moveSource = 0;
}

bool FindText(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, std::string& lastAnswer) {
  return FindInDescriptions(ItemTableOf(doc), view.cursor, ui, lastAnswer);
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

void FindDuplicates(DbaseDoc& doc, MaterialsView& view, Dialogs& ui,
                    const std::function<void(int item)>& erased) {
  for (int i = 1; i <= ItemCount(doc); ++i) {
    for (int j = i + 1; j <= ItemCount(doc);) {
      if (Duplicates(Item(doc, i), Item(doc, j)) &&
          ui.MsgBox(DuplicateQuestion(Item(doc, i), Item(doc, j)), vbYesNo, kDuplicateTitle) ==
              vbYes) {
        doc.currentDbaseItem = static_cast<std::int16_t>(j);
        RemoveItem(doc, view, j);  // the item moved into j is compared next
        if (erased) erased(j);
        continue;
      }
      ++j;
    }
  }
}

}  // namespace korva
