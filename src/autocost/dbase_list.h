// Database list files (.LIS): the materials databases an AutoCost run may use. A list is a
// file of 140-byte records: record 1 the header, records 2..recordCount one entry each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "core/fixed_text.h"
#include "platform/files.h"

namespace korva {

inline constexpr std::size_t kListRecordSize = 140;
// List1 holds the description line and at most 99 databases.
inline constexpr int MaxListLines = 100;
inline constexpr std::size_t kListDescriptionChars = 50;  // written of the 78 the field holds
inline constexpr std::string_view kNewListDescription = "List of Data Bases used by AutoCost";

struct DbaseListHeader {
  FixedText<78> listDescription;
  FixedText<12> recordCount;
  FixedText<50> reserved;
};

struct DbaseListEntry {
  FixedText<78> dbasePath;
  FixedText<12> dbaseFile;
  FixedText<50> dbaseDescription;
};

using ListRecord = std::string;  // 140 bytes

ListRecord EncodeHeader(const DbaseListHeader& header);
ListRecord EncodeEntry(const DbaseListEntry& entry);
DbaseListHeader DecodeHeader(std::string_view record);
DbaseListEntry DecodeEntry(std::string_view record);

// The header of a list: the description as the first 50 characters of `description`, the
// count as decimal text.
DbaseListHeader MakeHeader(std::string_view description, int recordCount);
// The count field read back: its number rounded; text that is no number reads as 0.
int ReadRecordCount(const DbaseListHeader& header);

// dbasePath without trailing spaces, then dbaseFile without them; a "\" of an old list is
// taken as "/".
std::string FullName(const DbaseListEntry& entry);
// The name FindDuplicateDbases compares: the path without trailing spaces, then the whole
// 12-character file field.
std::string DuplicateKey(const DbaseListEntry& entry);
// File name (12) + " " + 25 characters of the description + " " + 20 of the path.
std::string ListEntryText(const DbaseListEntry& entry);

// Splits a database's full name at its last "/" (searched from the second-to-last character
// back) into the entry's path and file; nullopt, with the reason in `why`, when either part
// is longer than its field, so that no name is cut into another.
std::optional<DbaseListEntry> EntryForName(const std::string& fullName,
                                           std::string_view description, std::string& why);

// What a list file holds, read once when it is opened; every change is written back whole
// and atomically, so the file on disk is always one whole list.
class DbaseListFile {
 public:
  DbaseListFile() = default;
  DbaseListFile(std::string path, std::string bytes)
      : path_(std::move(path)), bytes_(std::move(bytes)) {}

  const std::string& path() const { return path_; }
  const std::string& bytes() const { return bytes_; }
  // Whole records in the file.
  std::size_t RecordsInFile() const { return bytes_.size() / kListRecordSize; }
  // Record n (from 1); a record beyond the end reads as spaces.
  ListRecord Record(std::size_t n) const;
  // Puts record n in the image (the file grows with records of spaces when needed).
  void SetRecord(std::size_t n, std::string_view record);

 private:
  std::string path_;
  std::string bytes_;
};

// The list as the window shows it, from the bytes of a list file: the header's count and
// the entries 2..count; nullopt when the bytes cannot be such a list (a count beyond the
// records in the file or beyond the list's limit). A count below 1 reads as a list without
// databases, so that the next entry added can never overwrite the header.
struct DbaseListData {
  DbaseListHeader header;
  int recordCount = 1;
  std::vector<DbaseListEntry> entries;
};
std::optional<DbaseListData> ParseDbaseList(std::string_view bytes);

// The edits of an open list, on its image and the lines List1 shows (line 0 the list's
// description, line k the entry of record k + 1); the caller writes the image.
// Record 1 from line 0 (its first 50 characters) and the count.
void PutListHeader(DbaseListFile& image, std::string_view line0, int recordCount);
// Takes the entry of line s out: the records after it move up one, and the count drops.
void RemoveListEntry(DbaseListFile& image, std::vector<std::string>& lines, int& recordCount,
                     int s);
// A bubble sort of lines 1.. on the whole line (file name first) or on its characters 14 to
// 53 (the description, then the path), by character code; each exchange of two lines also
// exchanges their records. Returns whether anything moved.
bool SortDbaseLines(DbaseListFile& image, std::vector<std::string>& lines, bool byDescription);

// Reads the whole list file, with the file-access box ("load AutoCost .LIS") and Retry.
// nullopt after Cancel, or (after a "File Error" box) when the file is no list.
std::optional<DbaseListFile> OpenDbaseList(Dialogs& ui, FileLayer& files, const std::string& path);
// Writes `image` over the list's file atomically, with the file-access box ("save AutoCost
// .LIS", `shownName`) and Retry; on success the list takes the image. False after Cancel:
// then neither the file nor the list has changed.
bool WriteDbaseList(Dialogs& ui, FileLayer& files, DbaseListFile& list, const DbaseListFile& image,
                    std::string_view shownName);

}  // namespace korva
