// What the estimate and materials database files share: format detection, 64-byte records,
// checked numbers and the item count check, and reading a file with Retry and Cancel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

inline constexpr std::size_t kFileRecordSize = 64;
inline constexpr std::size_t kHeaderRecords = 20;  // of the current format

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

// Reads a whole file; a failure shows the file-access box with `operation`, and Retry reads
// again. False after Cancel.
bool ReadFileRetrying(Dialogs& ui, FileLayer& files, std::string_view operation,
                      const std::string& path, std::string& bytes);

// Writes a whole file atomically; a failure shows the file-access box, and Retry writes
// again. False after Cancel.
bool WriteFileRetrying(Dialogs& ui, FileLayer& files, std::string_view operation,
                       const std::string& path, std::string_view bytes);

// OK only, "File Error": the file cannot be read as `what` ("an Estimate", "a Materials Dbase").
void ShowDamagedFile(Dialogs& ui, std::string_view what, std::string_view fileName);

}  // namespace korva
