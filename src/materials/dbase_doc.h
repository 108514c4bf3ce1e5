// The one materials database the program holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/doc_state.h"
#include "core/fixed_text.h"
#include "materials/material_item.h"
#include "records/item_table.h"
#include "records/record_history.h"

namespace korva {

struct DbaseDetails {
  FixedText<30> description;
  FixedText<60> remarks;
  FixedText<60> createdBy;
  FixedText<60> lastUpdated;
  FixedText<60> updatedByUser;
  std::int16_t dbaseItemCount = 0;
  std::string dbaseFileName;
};

struct DbaseDoc {
  DbaseDetails details;
  // Elements 0..dbaseItemLimit; 0 is a work record, items are 1..dbaseItemCount.
  std::vector<MaterialItem> items;
  std::int16_t dbaseItemLimit = 0;
  DocState dbaseState = DocState::kNone;
  std::int16_t currentDbaseItem = 1;  // the item the materials window's commands act on
  // The steps that undo and redo take (materials/dbase_history.h).
  RecordHistory history;
};

void SizeDbaseTable(DbaseDoc& doc, std::int16_t limit);

// The description a cleared and a new database give their first item.
inline constexpr std::string_view kEmptyDbaseDescription = "Empty Data Base";

// Record i blanked: spaces in the texts, 0 in the numbers; its filler bytes are kept.
void ClearDbaseItem(DbaseDoc& doc, int i);
// The items as the commands that change them as a whole see them.
ItemTable<MaterialItem> ItemTableOf(DbaseDoc& doc);
// No database: every record blank at the table's size, item 1 described as empty, the header
// blank, no items, no file, state kNone.
void ResetToEmptyDbase(DbaseDoc& doc);

}  // namespace korva
