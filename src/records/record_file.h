// What the estimate and materials database files share: format detection, 64-byte records,
// checked numbers and the item count check, item tables, the parse by format and the damaged
// file box.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "core/errors.h"

namespace korva {

inline constexpr std::size_t kFileRecordSize = 64;
inline constexpr std::size_t kHeaderRecords = 20;  // of the current format
inline constexpr std::string_view kVersionMark = "96.9";
inline constexpr std::size_t kCurrentFirstItem = 21;  // record of item 1
inline constexpr std::size_t kOlderFirstItem = 11;    // the same in the older binary format

enum FileFormat : int { kOlderTextFormat = 1, kCurrentFormat = 2, kOlderBinaryFormat = 3 };

// By the file's first line (the bytes before the first carriage return, or all of them): under
// 50 characters the older text format, else the current format when it begins with "96.", else
// the older binary format.
int DetectFormat(std::string_view bytes);

// `text` left-aligned in a record, cut or padded with spaces to 64 bytes.
std::string TextRecord(std::string_view text);

// Thrown by the parsers when the bytes cannot be the file they are reading.
struct DamagedFile {};

// A file seen as 64-byte records numbered from 1; a short tail is no record.
class RecordReader {
 public:
  using Record = std::array<std::uint8_t, kFileRecordSize>;
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Count() const { return bytes_.size() / kFileRecordSize; }
  // Record n; DamagedFile when the file does not hold it whole.
  std::string_view Text(std::size_t n) const;
  Record Bytes(std::size_t n) const;

 private:
  std::string_view bytes_;
};

// A number read from a file as a single; DamagedFile when it is not finite or too large.
float CheckedSingle(double value);
// A finite single as it stands; DamagedFile otherwise.
float CheckedSingle(float value);
// To the nearest integer, ties to even; DamagedFile outside the 16-bit range.
std::int16_t CheckedInt16(double value);

// The count check of a load: more than `maxItems` is cut to it, fewer than 1 raised to 1.
// A negative or non-finite count is a damaged file.
struct ItemCount {
  std::int16_t count = 0;
  bool cut = false;     // the file holds more items than the table takes
  bool raised = false;  // the file holds no item: item 1 may lie beyond its end
};
ItemCount CheckItemCount(double value, int maxItems);

// Items 1..count of the 64-byte `Item` records from record `first` on; returns how many came
// from the file. A count raised from 0 to 1 in a file without item records gives one blank
// item; any other shortfall means a cut file, whose missing items are not invented.
template <class Item>
std::size_t ReadItemRecords(const RecordReader& records, std::size_t first, const ItemCount& count,
                            std::vector<Item>& items) {
  const std::size_t available = records.Count() >= first ? records.Count() - first + 1 : 0;
  const auto wanted = static_cast<std::size_t>(count.count);
  if (wanted > available) {
    if (!count.raised) throw DamagedFile{};
    items.assign(1, Item{});
    return 0;
  }
  for (std::size_t i = 0; i < wanted; ++i) {
    auto item = Item::Decode(records.Bytes(first + i));
    if (!item.IsFinite()) throw DamagedFile{};
    items.push_back(item);
  }
  return wanted;
}

// Appends the 64-byte records of `items`, in order.
template <class Item>
void AppendItemRecords(std::string& out, std::span<const Item> items) {
  for (const auto& item : items) {
    const auto record = item.Encode();
    out.append(reinterpret_cast<const char*>(record.data()), record.size());
  }
}

// Items 1..count of an item table (element 0 is the work record), as far as the table reaches.
template <class Item>
std::span<const Item> TableItems(const std::vector<Item>& table, int count) {
  const std::size_t n =
      std::min<std::size_t>(std::max(count, 0), table.empty() ? 0 : table.size() - 1);
  return n == 0 ? std::span<const Item>() : std::span<const Item>(table).subspan(1, n);
}

// Puts `items` into elements 1.. of an item table. The table is sized at start-up to hold
// every count the check lets through; it grows only if it was never sized.
template <class Item>
void PutTableItems(std::vector<Item>& table, const std::vector<Item>& items) {
  if (table.size() < items.size() + 1) table.resize(items.size() + 1);
  std::copy(items.begin(), items.end(), table.begin() + 1);
}

// Parses `bytes` with the parser of their format (detected and kept in `Data::format`);
// nullopt when they cannot be such a file: a damaged record, a text file that ends early, a
// number out of range.
template <class Data>
using FormatParser = void (*)(std::string_view bytes, int maxItems, Data& data);

template <class Data>
std::optional<Data> ParseByFormat(std::string_view bytes, int maxItems,
                                  FormatParser<Data> olderText, FormatParser<Data> current,
                                  FormatParser<Data> olderBinary) {
  Data data;
  data.format = DetectFormat(bytes);
  const FormatParser<Data> parse = data.format == kOlderTextFormat ? olderText
                                   : data.format == kCurrentFormat ? current
                                                                   : olderBinary;
  try {
    parse(bytes, std::max(maxItems, 1), data);
  } catch (const DamagedFile&) {
    return std::nullopt;
  } catch (const KorvaError&) {
    return std::nullopt;
  }
  return data;
}

// OK only, "File Error": the file cannot be read as `what` ("an Estimate", "a Materials Dbase").
void ShowDamagedFile(Dialogs& ui, std::string_view what, std::string_view fileName);

}  // namespace korva
