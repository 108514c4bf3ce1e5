// The commands that change the estimate's list of lines as a whole: add, erase, copy, move,
// find and the searches for items without a cost or without hours. They work on the item
// the window's bar stands on (currentItem); the window redraws afterwards.
#pragma once

#include <string>

#include "core/dialogs.h"
#include "estimate/estimate_doc.h"
#include "estimate/estimate_view.h"
#include "itemgrid/copy_marks.h"
#include "records/table_commands.h"

namespace korva {

// The editing commands by the index of their button and of their Utilities entry.
enum EditCommand : int {
  kEditAddOne,
  kEditAddSeveral,
  kEditErase,
  kEditCopy,
  kEditMove,
  kEditFind,
  kEditReplicate,
  kEditZeroCost,
  kEditZeroHours,
};
inline constexpr int kEditCommandCount = 9;

// Record i blanked: spaces in the texts, 0 in the numbers; its filler bytes are kept.
void ClearItem(EstimateDoc& doc, int i);
// Records a and b exchanged whole through the work record 0, whose description is blanked
// afterwards.
void SwapItems(EstimateDoc& doc, int a, int b);

// Blank lines inserted before the current line (the bar then stands on the first of them).
AddOutcome AddOneItem(EstimateDoc& doc, Dialogs& ui);
// Asks how many.
AddOutcome AddSeveralItems(EstimateDoc& doc, Dialogs& ui);
// n lines; the two above come here.
AddOutcome AddItems(EstimateDoc& doc, Dialogs& ui, int n);

// The current line removed without a question; refused below two lines.
void EraseItem(EstimateDoc& doc, Dialogs& ui, bool& summaryStale);

// The first step marks the current line, the second overwrites the current line with the
// marked one. A Copy step drops a pending Move, and the reverse.
void CopyStep(EstimateDoc& doc, EstimateView& view, Dialogs& ui, bool& summaryStale, StepHint hint);
// The second step takes the marked line out and puts it in at the current line; the lines
// between close up towards where it was.
void MoveStep(EstimateDoc& doc, EstimateView& view, Dialogs& ui, bool& summaryStale, StepHint hint);

// The captions of the top-level Copy and Move commands (CopyCommandCaption(view) and
// MoveCommandCaption(view)) are those of records/table_commands.h.

// Asks for a text (offering `lastAnswer`, which keeps the answer) and puts the first line
// holding it, without regard to case, at the top of the grid with the bar on it; the search
// starts after the current line and wraps round to it. False, after a message, when no line
// holds it, and when the answer was empty.
bool FindText(EstimateDoc& doc, EstimateView& view, Dialogs& ui, std::string& lastAnswer);

enum class ZeroValue { kCost, kHours };
// The next costed item with a quantity but no cost of one unit, or with a rate but no hours,
// searched as FindText does; the current item comes to the top of the grid in any case. No
// message when there is none. True when one was found.
bool FindZeroValue(EstimateDoc& doc, EstimateView& view, ZeroValue kind);

}  // namespace korva
