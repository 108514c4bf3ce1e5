// The commands of the materials window that change or search the database's list of items:
// add, erase, copy, move, find, sort and the search for duplicates. They work on the item the
// window's bar stands on (currentDbaseItem, which the window sets first); the window redraws
// afterwards.
#pragma once

#include <functional>
#include <string>

#include "core/dialogs.h"
#include "itemgrid/copy_marks.h"
#include "materials/dbase_doc.h"
#include "materials/materials_view.h"
#include "records/table_commands.h"

namespace korva {

// The commands by the index of their button (the Utilities entries 0 to 6 are the same).
enum DbaseCommand : int {
  kDbaseAddOne,
  kDbaseAddSeveral,
  kDbaseErase,
  kDbaseCopy,
  kDbaseMove,
  kDbaseFind,
  kDbaseReplicate,
  kDbaseSort,
  kDbaseTransfer,
};
inline constexpr int kDbaseCommandCount = 9;

// Records a and b exchanged through the work record 0, which keeps a copy of a with its
// description blanked.
void SwapDbaseItems(DbaseDoc& doc, int a, int b);

// n blank items inserted before the current one. Nothing for n below 1; refused with the
// limit's message when the database would hold more than dbaseItemLimit - 1. True when added.
bool AddDbaseItems(DbaseDoc& doc, Dialogs& ui, int n);
// Asks how many.
bool AddSeveralDbaseItems(DbaseDoc& doc, Dialogs& ui);

// Item c taken out, the items after it closing up; a bar below the new last item goes up a
// row.
void RemoveItem(DbaseDoc& doc, MaterialsView& view, int c);
// The current item removed without a question; refused below two items.
void EraseDbaseItem(DbaseDoc& doc, MaterialsView& view, Dialogs& ui);

// The first step marks the current item, the second overwrites the current item with the
// marked one (also the marked item itself). A Copy step drops a pending Move.
void CopyStep(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, StepHint hint);
// The second step carries the marked item to the current place, the items between closing up
// towards where it was; on the marked item itself it changes nothing and keeps the mark. A
// Move step drops a pending Copy.
void MoveStep(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, StepHint hint);
// Both marks dropped, as any other command does.
void DropMarks(MaterialsView& view);

// The captions of the top-level Copy and Move commands (CopyCommandCaption(view) and
// MoveCommandCaption(view)) are those of records/table_commands.h.

// Asks for a text (offering `lastAnswer`, which keeps the answer) and puts the first item
// whose description holds it, without regard to case, at the top of the grid with the bar on
// it; the search starts after the current item and wraps round to it. False, after a message,
// when no item holds it, and when the answer was empty.
bool FindText(DbaseDoc& doc, MaterialsView& view, Dialogs& ui, std::string& lastAnswer);

enum class SortKey { kDescription, kCode };
// Sorted on the description or the code as stored (character codes: capitals before small
// letters, a leading space first); items with equal keys keep their order. The state stays.
void SortItems(DbaseDoc& doc, SortKey key);

// Every pair of items with the same code and description (without regard to case) is shown
// with a Yes/No question; Yes removes the second of the pair, tells `erased` its number, and
// compares the item that moves into its place with the first.
void FindDuplicates(DbaseDoc& doc, MaterialsView& view, Dialogs& ui,
                    const std::function<void(int item)>& erased = {});

}  // namespace korva
