/*
 * Turns the bytes of a database file into DbaseFileData and back. ParseDbaseFile gives
 * ParseByFormat one parser per format; each takes the description, the date and the count, passes
 * the count through CheckItemCount and reads as many items as that allows. SerializeDbase writes
 * just the current layout, so an older file that is loaded and saved comes out in the current
 * format.
 */
#include "materials/dbase_formats.h"

#include <algorithm>

#include "core/errors.h"
#include "core/field_reader.h"
#include "core/numtext.h"
#include "records/record_file.h"

namespace korva {

namespace {

void ParseCurrent(std::string_view bytes, int maxItems, DbaseFileData& data) {
  const RecordReader records(bytes);
  // Tested before the header is taken apart, since records 2 to 7 are then fetched by number with
  // no further check.
  if (records.Count() < kHeaderRecords) throw DamagedFile{};
  auto& d = data.details;
  d.description = records.Text(2).substr(0, 30);
  const auto count = CheckItemCount(LeadingNumber(records.Text(3)), maxItems);
  d.lastUpdated = TrimLeft(records.Text(4));
  d.remarks = records.Text(5).substr(0, 60);
  d.createdBy = records.Text(6).substr(0, 60);
  d.updatedByUser = records.Text(7).substr(0, 60);
  data.hasFullHeader = true;
  d.dbaseItemCount = count.count;
  data.countCut = count.cut;
  ReadItemRecords(records, kCurrentFirstItem, count, data.items);
}

void ParseOlderBinary(std::string_view bytes, int maxItems, DbaseFileData& data) {
  const RecordReader records(bytes);
  // The records before the first item must all be there; a file that ends right after them passes
  // this test with no item record.
  if (records.Count() < kOlderFirstItem - 1) throw DamagedFile{};
  // Each of records 1 to 5 overwrites the description and count, each of records 6 to 10
  // the date: the last one stands.
  const auto head = MaterialItem::Decode(records.Bytes(5));
  const auto dated = MaterialItem::Decode(records.Bytes(10));
  data.details.description = head.description.view();
  data.details.lastUpdated = dated.description.view();
  // A header record has the layout of an item, and the item count sits in its unit cost field as a
  // single.
  const auto count = CheckItemCount(CheckedSingle(head.unitCost), maxItems);
  data.details.dbaseItemCount = count.count;
  data.countCut = count.cut;
  ReadItemRecords(records, kOlderFirstItem, count, data.items);
}

void ParseOlderText(std::string_view bytes, int maxItems, DbaseFileData& data) {
  FieldReader fields(bytes);
  // Fields come strictly in order: the second is the date, the fifth the description, the sixth
  // the count. The first, third and fourth are read only to step past them.
  fields.ReadText();
  data.details.lastUpdated = fields.ReadText();
  fields.ReadText();
  fields.ReadText();
  data.details.description = fields.ReadText();
  const auto count = CheckItemCount(fields.ReadNumber(), maxItems);
  data.details.dbaseItemCount = count.count;
  data.countCut = count.cut;
  // A count that had to be raised, with no field left to read, gives one blank item instead of
  // reading past the end.
  if (count.raised && fields.AtEnd()) {
    data.items.assign(1, MaterialItem{});
    return;
  }
  for (int i = 0; i < count.count; ++i) {
    MaterialItem item;
    item.itemCode = fields.ReadText();
    item.description = fields.ReadText();
    item.units = fields.ReadText();
    item.unitCost = CheckedSingle(fields.ReadNumber());
    item.hoursPerUnit = CheckedSingle(fields.ReadNumber());
    item.hourlyRate = CheckedSingle(fields.ReadNumber());
    data.items.push_back(item);
  }
}

}  // namespace

std::optional<DbaseFileData> ParseDbaseFile(std::string_view bytes, int maxItems) {
  return ParseByFormat<DbaseFileData>(bytes, maxItems, ParseOlderText, ParseCurrent,
                                      ParseOlderBinary);
}

std::string SerializeDbase(const DbaseDetails& details, std::span<const MaterialItem> items) {
  std::string out;
  out.reserve((kHeaderRecords + items.size()) * kFileRecordSize);
  out += TextRecord(kVersionMark);
  out += TextRecord(details.description.view());
  out += TextRecord(DecimalText(static_cast<int>(items.size())));
  out += TextRecord(details.lastUpdated.view());
  out += TextRecord(details.remarks.view());
  out += TextRecord(details.createdBy.view());
  // Records 7 to 20 all repeat this text to fill the header, so the items begin at record 21;
  // ParseCurrent reads only record 7 of them.
  for (std::size_t i = 7; i <= kHeaderRecords; ++i) out += TextRecord(details.updatedByUser.view());
  AppendItemRecords(out, items);
  return out;
}

}  // namespace korva
