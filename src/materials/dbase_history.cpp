/*
 * Turns the document into byte images for its history and writes an image back when a step is
 * undone or redone. Undo and redo first hand the present content to the history through Absorb,
 * then let it choose the step, and TakeBack brings the blocks that step names into the document.
 * RecordStep, UndoStep and RedoStep do nothing while the state is kNone.
 */
#include "materials/dbase_history.h"

#include <array>

#include "records/record_bytes.h"

namespace korva {

namespace {

using namespace record_bytes;

// The header as the history compares it: the five texts and the item count. The file name is
// no step's.
constexpr std::size_t kDetailBytes = 30 + 4 * 60 + 2;
constexpr std::size_t kDetailBlocks = BlocksFor(kDetailBytes);

std::array<std::uint8_t, kDetailBytes> DetailBytes(const DbaseDetails& d) {
  std::array<std::uint8_t, kDetailBytes> bytes{};
  std::uint8_t* at = bytes.data();
  PutText(at, d.description);
  PutText(at + 30, d.remarks);
  PutText(at + 90, d.createdBy);
  PutText(at + 150, d.lastUpdated);
  PutText(at + 210, d.updatedByUser);
  // The texts fill 30 + 4 * 60 = 270 bytes, so the count takes the last two of the 272;
  // TakeDetails must read at these same offsets.
  PutInt16(at + 270, d.dbaseItemCount);
  return bytes;
}

void TakeDetails(const HistoryImage& image, DbaseDetails& d) {
  const std::uint8_t* at = image.data();
  GetText(at, d.description);
  GetText(at + 30, d.remarks);
  GetText(at + 90, d.createdBy);
  GetText(at + 150, d.lastUpdated);
  GetText(at + 210, d.updatedByUser);
  d.dbaseItemCount = GetInt16(at + 270);
}

HistoryImage ImageNow(const DbaseDoc& doc) {
  const auto details = DetailBytes(doc.details);
  return ImageOf<MaterialItem>(details, kDetailBlocks, doc.items);
}

std::optional<StepPlace> TakeBack(DbaseDoc& doc,
                                  const std::optional<RecordHistory::Applied>& applied) {
  if (!applied) return std::nullopt;
  const HistoryImage& image = doc.history.image();
  if (TakeRecordsBack<MaterialItem>(image, kDetailBlocks, applied->blocks, doc.items))
    TakeDetails(image, doc.details);
  doc.dbaseState = doc.history.StateNow();
  return applied->where;
}

}  // namespace

void ResetHistory(DbaseDoc& doc) {
  doc.history.Reset(ImageNow(doc), doc.dbaseState == DocState::kUnchanged);
}

bool RecordStep(DbaseDoc& doc, std::string_view name, const StepPlace& where, StepEffect effect) {
  if (doc.dbaseState == DocState::kNone) return false;
  return doc.history.Record(name, where, effect, ImageNow(doc));
}

void MarkHistorySaved(DbaseDoc& doc) {
  // Absorb comes before MarkSaved so that the content marked as saved is the one just written.
  doc.history.Absorb(ImageNow(doc), false);
  doc.history.MarkSaved();
}

std::optional<StepPlace> UndoStep(DbaseDoc& doc) {
  if (doc.dbaseState == DocState::kNone) return std::nullopt;
  // Before Undo, because TakeBack overwrites the document from the history's image, and content
  // not yet absorbed could be lost.
  doc.history.Absorb(ImageNow(doc), doc.dbaseState == DocState::kModified);
  return TakeBack(doc, doc.history.Undo());
}

std::optional<StepPlace> RedoStep(DbaseDoc& doc) {
  if (doc.dbaseState == DocState::kNone) return std::nullopt;
  doc.history.Absorb(ImageNow(doc), doc.dbaseState == DocState::kModified);
  return TakeBack(doc, doc.history.Redo());
}

}  // namespace korva
