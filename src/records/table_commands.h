// The commands both item windows give their document's item table: add, erase, the two steps
// of Copy and Move, replicate and find. Each works on the current item and marks the document
// modified when it changes the table; the documents' own functions call these with their
// RecordRules and do what is theirs (the window's bar, the summary).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/dialogs.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "itemgrid/copy_marks.h"
#include "itemgrid/grid_cursor.h"
#include "itemgrid/grid_search.h"
#include "records/item_table.h"

namespace korva {

enum class AddOutcome {
  kNoNumber,   // no number (or one below 1) was given: the window stays as it is
  kOverLimit,  // refused with the limit's message
  kAdded,
};
inline bool RedrawsAfter(AddOutcome outcome) {
  return outcome != AddOutcome::kNoNumber;
}

// n blank items inserted before the current one, which is then the first of them; refused
// when the table would hold more than limit - 1.
template <class Item>
AddOutcome InsertBlankItems(const ItemTable<Item>& table, Dialogs& ui, int n,
                            const RecordRules& rules) {
  if (n < 1) return AddOutcome::kNoNumber;
  const int count = table.count;
  if (count + n > table.limit - 1) {
    ShowExceedsLimit(ui);
    return AddOutcome::kOverLimit;
  }
  // The blank records after the end come up to the current item as the items move down.
  for (int k = count; k >= table.current; --k) SwapRecords(table.records, k, k + n);
  table.count = static_cast<std::int16_t>(count + n);
  ClearRecord(table[kWorkRecord]);
  if (rules.addClearsFirstNew) ClearRecord(table[table.current]);
  table.state = DocState::kModified;
  return AddOutcome::kAdded;
}

enum class EraseOutcome {
  kRefused,     // fewer than two items: refused with a message
  kErased,      // the current item is still among the items
  kErasedLast,  // the current item now lies past the new last item
};

// Item c taken out, the items after it closing up towards it.
template <class Item>
EraseOutcome RemoveItemAt(const ItemTable<Item>& table, int c, const RecordRules& rules) {
  const int count = table.count - 1;
  table.count = static_cast<std::int16_t>(count);
  // The erased record, blanked, travels to just past the new last item, so that the records
  // after the last item stay blank.
  if (rules.eraseKeepsFiller) {
    ClearRecord(table[c]);
  } else {
    table[c] = Item{};
  }
  for (int k = c; k <= count; ++k) SwapRecords(table.records, k, k + 1);
  ClearRecord(table[kWorkRecord]);
  table.state = DocState::kModified;
  return table.current > count ? EraseOutcome::kErasedLast : EraseOutcome::kErased;
}

// The current item taken out without a question.
template <class Item>
EraseOutcome EraseCurrentItem(const ItemTable<Item>& table, Dialogs& ui, const RecordRules& rules) {
  if (table.count < 2) {
    ShowEraseNeedsTwo(ui);
    return EraseOutcome::kRefused;
  }
  return RemoveItemAt(table, table.current, rules);
}

// The items a pending first step of Copy and of Move took, 0 none (a window's view holds
// them).
struct StepMarks {
  int& copySource;
  int& moveSource;
};

// A window's view that holds the marks (copySource and moveSource).
template <class View>
concept HoldsStepMarks = requires(View& view) {
  StepMarks{view.copySource, view.moveSource};
};

// The captions of the top-level Copy and Move commands: framed by arrows while marked.
template <HoldsStepMarks View>
std::string CopyCommandCaption(const View& view) {
  return MarkedCaption("Copy", view.copySource != 0);
}
template <HoldsStepMarks View>
std::string MoveCommandCaption(const View& view) {
  return MarkedCaption("Move", view.moveSource != 0);
}

enum class StepOutcome {
  kMarked,    // the first step: the current item marked
  kDone,      // the second step changed the table
  kMarkKept,  // a Move onto the marked item itself, which keeps the mark
};

// The first step marks the current item, the second overwrites the current item with the
// marked one (the marked item itself too). A Copy step drops a pending Move.
template <class Item>
StepOutcome CopyItemStep(const ItemTable<Item>& table, StepMarks marks, Dialogs& ui,
                         StepHint hint) {
  if (hint == StepHint::kShow && marks.copySource == 0) ShowCopyHint(ui);
  marks.moveSource = 0;
  if (marks.copySource == 0) {
    marks.copySource = table.current;
    return StepOutcome::kMarked;
  }
  table[table.current] = table[marks.copySource];
  marks.copySource = 0;
  table.state = DocState::kModified;
  return StepOutcome::kDone;
}

// The second step takes the marked item out and puts it in at the current place, the items
// between closing up towards where it was. A Move step drops a pending Copy.
template <class Item>
StepOutcome MoveItemStep(const ItemTable<Item>& table, StepMarks marks, Dialogs& ui, StepHint hint,
                         const RecordRules& rules) {
  if (hint == StepHint::kShow && marks.moveSource == 0) ShowMoveHint(ui);
  marks.copySource = 0;
  const int source = marks.moveSource;
  const int target = table.current;
  if (source == 0) {
    marks.moveSource = target;
    return StepOutcome::kMarked;
  }
  if (source == target && rules.moveOntoItselfKeepsMark) return StepOutcome::kMarkKept;
  for (int k = source; k > target; --k) SwapRecords(table.records, k, k - 1);
  for (int k = source + 1; k <= target; ++k) SwapRecords(table.records, k, k - 1);
  ClearRecord(table[kWorkRecord]);
  marks.moveSource = 0;
  table.state = DocState::kModified;
  return StepOutcome::kDone;
}

// The fields `members` of `from` copied into `to` where `chosen`, in the same order, says so.
template <class Item, class... Members>
void CopyChosenFields(const Item& from, Item& to,
                      const std::array<bool, sizeof...(Members)>& chosen, Members... members) {
  std::size_t i = 0;
  ((chosen[i++] ? void(to.*members = from.*members) : void()), ...);
}

// The current item's fields copied by `copyFields(from, to)` into each of the next n items,
// as far as the last; an item that `passOver` holds, judged as it was, keeps what it has. The
// document is marked modified even when nothing was copied.
template <class Item, class CopyFields, class PassOver>
void ReplicateCurrentItem(const ItemTable<Item>& table, int n, CopyFields copyFields,
                          PassOver passOver) {
  const int source = table.current;
  const int last = std::min(source + n, static_cast<int>(table.count));
  const Item& from = table[source];
  for (int i = source; i <= last; ++i) {
    if (!passOver(table[i])) copyFields(from, table[i]);
  }
  table.state = DocState::kModified;
}

// The first item after the current one that `matches`, round to the current one, which comes
// last.
template <class Item, class Matches>
std::optional<int> SearchItems(const ItemTable<Item>& table, Matches matches) {
  return SearchFromNext(table.current, table.count, [&](int k) { return matches(table[k]); });
}

// Asks for a text (offering `lastAnswer`, which keeps the answer) and makes the first item
// whose description holds it, without regard to case, current, at the top of the grid with
// the bar on it; searched as SearchItems does. False, after a message, when no item holds it,
// and when the answer was empty.
template <class Item>
bool FindInDescriptions(const ItemTable<Item>& table, GridCursor& cursor, Dialogs& ui,
                        std::string& lastAnswer) {
  const std::string key = ToLowerAscii(PromptFindText(ui, lastAnswer));
  if (key.empty()) return false;
  const auto found = SearchItems(table, [&](const Item& item) {
    return ToLowerAscii(item.description.view()).find(key) != std::string::npos;
  });
  if (!found) {
    ShowSearchFailed(ui);
    return false;
  }
  table.current = static_cast<std::int16_t>(*found);
  cursor.topItem = *found;
  cursor.barRow = 0;
  return true;
}

}  // namespace korva
