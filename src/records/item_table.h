// The item table both documents keep: a work record (element 0), the items 1..count, then
// blank records to its end. The commands that change it as a whole are in table_commands.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/doc_state.h"

namespace korva {

inline constexpr int kWorkRecord = 0;

// A document's item table as its commands see it: the records and the fields of the document
// that they read and change.
template <class Item>
struct ItemTable {
  std::span<Item> records;
  std::int16_t& count;
  std::int16_t& current;  // the item the window's bar stands on
  std::int16_t limit;     // the table holds at most limit - 1 items
  DocState& state;

  Item& operator[](int i) const { return records[static_cast<std::size_t>(i)]; }
};

// Where the estimate's commands and the materials database's differ.
struct RecordRules {
  // Add blanks the first new item once more, keeping its filler bytes (the estimate), or
  // leaves the records that came up from past the end as they were (the database).
  bool addClearsFirstNew = true;
  // Erase blanks the erased record but for its filler bytes (the estimate), or resets it whole
  // (the database); the record then waits past the last item for the next Add.
  bool eraseKeepsFiller = true;
  // A Move's second step on the marked item itself moves it onto itself: the mark goes and
  // the document is modified (the estimate); or it changes nothing and the mark stays for a
  // move elsewhere (the database).
  bool moveOntoItselfKeepsMark = false;
};

// Blanked: spaces in the texts, 0 in the numbers; its filler bytes are kept.
template <class Item>
void ClearRecord(Item& item) {
  const auto filler = item.filler;
  item = Item{};
  item.filler = filler;
}

// Records a and b exchanged whole through the work record, which keeps a copy of a with its
// description blanked.
template <class Item>
void SwapRecords(std::span<Item> records, int a, int b) {
  Item& work = records[kWorkRecord];
  work = records[static_cast<std::size_t>(a)];
  records[static_cast<std::size_t>(a)] = records[static_cast<std::size_t>(b)];
  records[static_cast<std::size_t>(b)] = work;
  work.description = "";
}

}  // namespace korva
