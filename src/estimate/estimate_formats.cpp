/*
 * Turns an estimate file's bytes into job details and items, and back. ParseByFormat gets one
 * parser for each of three layouts; all fill the same EstimateFileData and pass the stored count
 * through CheckItemCount before they read items. Descriptions of a protected file come out still
 * encrypted, and the caller decrypts them with the verifier's help. Writing uses the current
 * layout alone, so an estimate loaded from an older file is saved in the current one.
 */
#include "estimate/estimate_formats.h"

#include <algorithm>

#include "core/errors.h"
#include "core/field_reader.h"
#include "core/numtext.h"
#include "records/record_file.h"

namespace korva {

namespace {

double RecordNumber(const RecordReader& records, std::size_t n) {
  return LeadingNumber(records.Text(n));
}

void ParseCurrent(std::string_view bytes, int maxItems, EstimateFileData& data) {
  const RecordReader records(bytes);
  if (records.Count() < kHeaderRecords) throw DamagedFile{};
  // Record 1 is the version mark, so the job texts are records 2 to 7 and the count follows in
  // record 8.
  for (std::size_t i = 0; i < 6; ++i) data.job.jobTexts[i] = records.Text(2 + i).substr(0, 60);
  const auto count = CheckItemCount(RecordNumber(records, 8), maxItems);
  data.job.numberOfMen = CheckedInt16(RecordNumber(records, 9));
  data.job.taxRate = CheckedSingle(RecordNumber(records, 10));
  data.job.profitPercent = CheckedSingle(RecordNumber(records, 11));
  data.job.reservedValue = CheckedInt16(RecordNumber(records, 12));
  // The older layouts leave this unset, and loading then keeps the value already in memory.
  data.hasReservedValue = true;
  data.verifier = Trim(records.Text(13));
  data.job.estimateItemCount = count.count;
  data.countCut = count.cut;
  data.itemsInFile = ReadItemRecords(records, kCurrentFirstItem, count, data.items);
}

void ParseOlderBinary(std::string_view bytes, int maxItems, EstimateFileData& data) {
  const RecordReader records(bytes);
  if (records.Count() < kOlderFirstItem - 1) throw DamagedFile{};
  for (std::size_t i = 0; i < 5; ++i) {
    // Each job text is stored in two halves, in the description fields of two records: text 0 in
    // records 1 and 6, text 4 in 5 and 10. The sixth text is not in this layout.
    const auto first = EstimateItem::Decode(records.Bytes(1 + i));
    const auto second = EstimateItem::Decode(records.Bytes(6 + i));
    data.job.jobTexts[i] =
        std::string(first.description.view()) + std::string(second.description.view());
  }
  // Each of records 1 to 5 overwrites these, so record 5's values stand.
  const auto last = EstimateItem::Decode(records.Bytes(5));
  const auto count = CheckItemCount(CheckedSingle(last.quantity), maxItems);
  data.job.numberOfMen = CheckedInt16(CheckedSingle(last.unitCost));
  data.job.taxRate = CheckedSingle(last.totalHours);
  data.job.profitPercent = CheckedSingle(last.hourlyRate);
  data.job.estimateItemCount = count.count;
  data.countCut = count.cut;
  data.itemsInFile = ReadItemRecords(records, kOlderFirstItem, count, data.items);
}

void ParseOlderText(std::string_view bytes, int maxItems, EstimateFileData& data) {
  FieldReader fields(bytes);
  for (int i = 0; i < 4; ++i) fields.ReadText();
  for (std::size_t i = 0; i < 5; ++i) data.job.jobTexts[i] = fields.ReadText();
  // Each read takes the next field, so the order is fixed; profit comes before tax here, the
  // reverse of the other layouts.
  const double countValue = fields.ReadNumber();
  data.job.profitPercent = CheckedSingle(fields.ReadNumber());
  data.job.taxRate = CheckedSingle(fields.ReadNumber());
  data.job.numberOfMen = CheckedInt16(fields.ReadNumber());
  for (int i = 0; i < 4; ++i) fields.ReadText();
  const auto count = CheckItemCount(countValue, maxItems);
  data.job.estimateItemCount = count.count;
  data.countCut = count.cut;
  // A raised count asks for an item the text may not hold. If no field is left, one blank item is
  // supplied and itemsInFile is not set, so that it is not counted as read.
  if (count.raised && fields.AtEnd()) {
    data.items.assign(1, EstimateItem{});
    return;
  }
  for (int i = 0; i < count.count; ++i) {
    EstimateItem item;
    item.description = fields.ReadText();
    item.quantity = CheckedSingle(fields.ReadNumber());
    item.units = fields.ReadText();
    item.unitCost = CheckedSingle(fields.ReadNumber());
    item.totalHours = CheckedSingle(fields.ReadNumber());
    item.hourlyRate = CheckedSingle(fields.ReadNumber());
    item.actualCost = CheckedSingle(fields.ReadNumber());
    data.items.push_back(item);
  }
  data.itemsInFile = data.items.size();
}

}  // namespace

std::optional<EstimateFileData> ParseEstimateFile(std::string_view bytes, int maxItems) {
  return ParseByFormat<EstimateFileData>(bytes, maxItems, ParseOlderText, ParseCurrent,
                                         ParseOlderBinary);
}

std::string SerializeEstimate(const JobDetails& job, std::span<const EstimateItem> items,
                              std::string_view verifier) {
  std::string out;
  out.reserve((kHeaderRecords + items.size()) * kFileRecordSize);
  out += TextRecord(kVersionMark);
  for (const auto& text : job.jobTexts) out += TextRecord(text.view());
  // The count written is that of the items passed in, not job.estimateItemCount, so it matches the
  // records that follow.
  out += TextRecord(DecimalText(static_cast<int>(items.size())));
  out += TextRecord(DecimalText(static_cast<int>(job.numberOfMen)));
  out += TextRecord(DecimalText(job.taxRate));
  out += TextRecord(DecimalText(job.profitPercent));
  out += TextRecord(DecimalText(static_cast<int>(job.reservedValue)));
  // Reading takes the verifier from record 13; repeating it fills the header up to kHeaderRecords,
  // the fewest records ParseCurrent accepts.
  for (std::size_t i = 13; i <= kHeaderRecords; ++i) out += TextRecord(verifier);
  AppendItemRecords(out, items);
  return out;
}

}  // namespace korva
