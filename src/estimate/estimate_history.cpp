/*
 * Turns the estimate into a byte image, job details first and then the item records, and hands it
 * to the document's history. A step is recorded after the change it describes; undo and redo pass
 * in the present image before they take a step, then copy the blocks it names back into the
 * document. The document state guards these calls and is rewritten from the history afterwards.
 */
#include "estimate/estimate_history.h"

#include <array>
#include <span>

#include "records/record_bytes.h"

namespace korva {

namespace {

using namespace record_bytes;

// The job details as the history compares them: the six texts, the item count, the number of
// men, the tax rate, the profit and the reserved value. The password is no step's.
constexpr std::size_t kTextsBytes = 6 * 60;
// 360 + 14 = 374 bytes. DetailBytes and TakeDetails must keep the same fields, order and widths,
// or a step would restore one field from another's bytes.
constexpr std::size_t kDetailBytes = kTextsBytes + 2 + 2 + 4 + 4 + 2;
constexpr std::size_t kDetailBlocks = BlocksFor(kDetailBytes);

std::array<std::uint8_t, kDetailBytes> DetailBytes(const JobDetails& job) {
  std::array<std::uint8_t, kDetailBytes> bytes{};
  std::uint8_t* at = bytes.data();
  for (const auto& text : job.jobTexts) {
    PutText(at, text);
    at += text.size();
  }
  PutInt16(at, job.estimateItemCount);
  PutInt16(at + 2, job.numberOfMen);
  PutSingle(at + 4, job.taxRate);
  PutSingle(at + 8, job.profitPercent);
  PutInt16(at + 12, job.reservedValue);
  return bytes;
}

void TakeDetails(const HistoryImage& image, JobDetails& job) {
  const std::uint8_t* at = image.data();
  for (auto& text : job.jobTexts) {
    GetText(at, text);
    at += text.size();
  }
  job.estimateItemCount = GetInt16(at);
  job.numberOfMen = GetInt16(at + 2);
  job.taxRate = GetSingle(at + 4);
  job.profitPercent = GetSingle(at + 8);
  job.reservedValue = GetInt16(at + 12);
}

HistoryImage ImageNow(const EstimateDoc& doc) {
  const auto details = DetailBytes(doc.job);
  return ImageOf<EstimateItem>(details, kDetailBlocks, doc.items);
}

// Undo or Redo has run by the time this is entered, so the image and the state read here are those
// after the step.
std::optional<StepPlace> TakeBack(EstimateDoc& doc,
                                  const std::optional<RecordHistory::Applied>& applied) {
  if (!applied) return std::nullopt;
  const HistoryImage& image = doc.history.image();
  if (TakeRecordsBack<EstimateItem>(image, kDetailBlocks, applied->blocks, doc.items))
    TakeDetails(image, doc.job);
  doc.estimateState = doc.history.StateNow();
  return applied->where;
}

}  // namespace

// The state must be settled before the call: only kUnchanged makes this image count as the saved
// one.
void ResetHistory(EstimateDoc& doc) {
  doc.history.Reset(ImageNow(doc), doc.estimateState == DocState::kUnchanged);
}

bool RecordStep(EstimateDoc& doc, std::string_view name, const StepPlace& where,
                StepEffect effect) {
  if (doc.estimateState == DocState::kNone) return false;
  return doc.history.Record(name, where, effect, ImageNow(doc));
}

void MarkHistorySaved(EstimateDoc& doc) {
  // The image goes in before the mark, so that the mark falls on the estimate as it now stands.
  doc.history.Absorb(ImageNow(doc), false);
  doc.history.MarkSaved();
}

std::optional<StepPlace> UndoStep(EstimateDoc& doc) {
  if (doc.estimateState == DocState::kNone) return std::nullopt;
  // This has to come before the step, because TakeBack writes over the items and details the image
  // is made from.
  doc.history.Absorb(ImageNow(doc), doc.estimateState == DocState::kModified);
  return TakeBack(doc, doc.history.Undo());
}

std::optional<StepPlace> RedoStep(EstimateDoc& doc) {
  if (doc.estimateState == DocState::kNone) return std::nullopt;
  doc.history.Absorb(ImageNow(doc), doc.estimateState == DocState::kModified);
  return TakeBack(doc, doc.history.Redo());
}

}  // namespace korva
