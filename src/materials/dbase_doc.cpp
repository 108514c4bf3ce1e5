/*
 * Sizes the item table from a limit and blanks the document in place without changing that size.
 */
#include "materials/dbase_doc.h"

#include "materials/dbase_history.h"

namespace korva {

void SizeDbaseTable(DbaseDoc& doc, std::int16_t limit) {
  doc.dbaseItemLimit = limit < 0 ? 0 : limit;
  // One more than the limit, for element 0: a limit of 500 gives 501 records, a negative one gives
  // 1.
  doc.items.assign(static_cast<std::size_t>(doc.dbaseItemLimit) + 1, MaterialItem{});
}

void ClearDbaseItem(DbaseDoc& doc, int i) {
  ClearRecord(doc.items[static_cast<std::size_t>(i)]);
}

ItemTable<MaterialItem> ItemTableOf(DbaseDoc& doc) {
  return {doc.items, doc.details.dbaseItemCount, doc.currentDbaseItem, doc.dbaseItemLimit,
          doc.dbaseState};
}

void ResetToEmptyDbase(DbaseDoc& doc) {
  for (std::size_t i = 0; i < doc.items.size(); ++i) ClearDbaseItem(doc, static_cast<int>(i));
  if (doc.items.size() > 1) doc.items[1].description = kEmptyDbaseDescription;
  doc.details = DbaseDetails{};
  doc.dbaseState = DocState::kNone;
  // Last, because the new history starts from the document's content and state as they are now.
  ResetHistory(doc);
}

}  // namespace korva
