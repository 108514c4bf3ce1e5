// Item tables of lettered items, for the tests of the commands that change a document's items
// as a whole: item i is described by the i-th letter, so that a case reads the order of the
// items as a word ('.' a blank item). Both kinds of record, in tables as the documents keep
// them: element 0 is the work record, the items are 1..count. The helpers of a document take
// its table by ItemTableOf.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/doc_state.h"
#include "estimate/estimate_item.h"
#include "materials/material_item.h"
#include "support/sample_records.h"

namespace korva::testing {

// Item i, from 1: "A", "B", ... with figures of its own (its quantity or cost is i) and the
// number i in its filler bytes, which a whole record copy carries.
template <class Item>
Item LetteredItem(int i) {
  const std::string letter(1, static_cast<char>('A' + i - 1));
  Item item;
  if constexpr (std::is_same_v<Item, EstimateItem>) {
    item = EstimateLine(letter, static_cast<float>(i), "m2", 2.5f, 1, 10, 0);
  } else {
    item = MaterialLine("C-" + letter, letter, "m2", static_cast<float>(i), 0.5f, 12);
  }
  item.filler[0] = static_cast<std::uint8_t>(i);
  return item;
}

template <class Item>
std::vector<Item> LetteredItems(int n) {
  std::vector<Item> items;
  for (int i = 1; i <= n; ++i) items.push_back(LetteredItem<Item>(i));
  return items;
}

// The first letters of items 1..count of `table` (a vector or span of records).
template <class Records>
std::string Letters(const Records& table, int count) {
  std::string word;
  for (int i = 1; i <= count; ++i) {
    const char first = table[static_cast<std::size_t>(i)].description[0];
    word += first == ' ' ? '.' : first;
  }
  return word;
}

// The work record and every record after the last item are blank but for their filler bytes,
// which clearing leaves as they were: as the next Add expects.
template <class Records>
bool BlankOutsideTheItems(const Records& table, int count) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i >= 1 && i <= static_cast<std::size_t>(count)) continue;
    auto blank = table[i];
    blank.filler = {};
    if (!(blank == decltype(blank){})) return false;
  }
  return true;
}

// The same of a document (the estimate or the materials database).
template <class Doc>
std::string Letters(Doc& doc) {
  const auto table = ItemTableOf(doc);
  return Letters(table.records, table.count);
}
template <class Doc>
bool BlankOutsideTheItems(Doc& doc) {
  const auto table = ItemTableOf(doc);
  return BlankOutsideTheItems(table.records, table.count);
}

// A document of `items`, unchanged, in a table that `sizeTable` makes hold limit - 1 items.
template <class Doc, class Item>
Doc DocumentOf(void (*sizeTable)(Doc&, std::int16_t), std::int16_t limit,
               const std::vector<Item>& items) {
  Doc doc;
  sizeTable(doc, limit);
  const auto table = ItemTableOf(doc);
  std::copy(items.begin(), items.end(), table.records.begin() + 1);
  table.count = static_cast<std::int16_t>(items.size());
  table.state = DocState::kUnchanged;
  return doc;
}

// The bar on item i, at the top of the grid.
template <class Doc, class View>
void Select(Doc& doc, View& view, int i) {
  view.cursor.topItem = i;
  view.cursor.barRow = 0;
  ItemTableOf(doc).current = static_cast<std::int16_t>(i);
}

}  // namespace korva::testing
