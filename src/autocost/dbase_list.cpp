/*
 * Turns the 140-byte records of a database list into headers and entries and back, and edits the
 * list as one image in memory. Opening reads the whole file and accepts it only if ParseDbaseList
 * does. Edits then change the image and the shown lines together, line k standing for record k +
 * 1. RemoveListEntry lowers the count without touching record 1, so PutListHeader has to follow it
 * before WriteDbaseList replaces the file.
 */
#include "autocost/dbase_list.h"

#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "core/numtext.h"
#include "platform/file_access.h"
#include "records/record_file.h"

namespace korva {

namespace {

constexpr std::size_t kPathField = 78;
constexpr std::size_t kFileField = 12;
constexpr std::size_t kShownDescription = 25;
constexpr std::size_t kShownPath = 20;

// Both records of a list share one layout: fields of 78, 12 and 50 characters.
constexpr std::size_t kSecondField = kPathField;
constexpr std::size_t kThirdField = kPathField + kFileField;

// The widths come from the arguments' types, so a header or entry that no longer fits the shared
// layout fails to compile instead of shifting the record.
template <std::size_t A, std::size_t B, std::size_t C>
ListRecord EncodeFields(const FixedText<A>& first, const FixedText<B>& second,
                        const FixedText<C>& third) {
  static_assert(A == kSecondField && A + B == kThirdField && A + B + C == kListRecordSize);
  ListRecord record(kListRecordSize, ' ');
  std::copy_n(first.data(), A, record.begin());
  std::copy_n(second.data(), B, record.begin() + static_cast<std::ptrdiff_t>(kSecondField));
  std::copy_n(third.data(), C, record.begin() + static_cast<std::ptrdiff_t>(kThirdField));
  return record;
}

template <std::size_t A, std::size_t B, std::size_t C>
void DecodeFields(std::string_view record, FixedText<A>& first, FixedText<B>& second,
                  FixedText<C>& third) {
  // Padding first keeps the substr calls in range for a short record; `r` has to stay alive
  // because the views point into it.
  const std::string r = PadRight(record, kListRecordSize);
  const std::string_view v = r;
  first = v.substr(0, A);
  second = v.substr(kSecondField, B);
  third = v.substr(kThirdField, C);
}

}  // namespace

ListRecord EncodeHeader(const DbaseListHeader& header) {
  return EncodeFields(header.listDescription, header.recordCount, header.reserved);
}

ListRecord EncodeEntry(const DbaseListEntry& entry) {
  return EncodeFields(entry.dbasePath, entry.dbaseFile, entry.dbaseDescription);
}

DbaseListHeader DecodeHeader(std::string_view record) {
  DbaseListHeader header;
  DecodeFields(record, header.listDescription, header.recordCount, header.reserved);
  return header;
}

DbaseListEntry DecodeEntry(std::string_view record) {
  DbaseListEntry entry;
  DecodeFields(record, entry.dbasePath, entry.dbaseFile, entry.dbaseDescription);
  return entry;
}

DbaseListHeader MakeHeader(std::string_view description, int recordCount) {
  DbaseListHeader header;
  header.listDescription =
      description.substr(0, std::min(description.size(), kListDescriptionChars));
  header.recordCount = DecimalText(recordCount);
  return header;
}

// Clamped before the conversion because a double outside the int range has no defined int value;
// 999999999999 becomes 1000000000, which ParseDbaseList then refuses as above its limit.
int ReadRecordCount(const DbaseListHeader& header) {
  const double value = LeadingNumber(header.recordCount.view());
  // Twelve characters hold no count beyond the int range worth keeping apart.
  return static_cast<int>(RoundToInteger(std::clamp(value, -1e9, 1e9)));
}

// No separator is put between the parts: the path carries its own, as EntryForName leaves it.
std::string FullName(const DbaseListEntry& entry) {
  std::string name = TrimRight(entry.dbasePath.view()) + TrimRight(entry.dbaseFile.view());
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

std::string DuplicateKey(const DbaseListEntry& entry) {
  std::string name = TrimRight(entry.dbasePath.view()) + entry.dbaseFile.str();
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

// The columns start at 0, 13 and 39, and SortDbaseLines cuts its key by them, so widths changed
// here must be changed there.
std::string ListEntryText(const DbaseListEntry& entry) {
  return entry.dbaseFile.str() + " " + entry.dbaseDescription.str().substr(0, kShownDescription) +
         " " + entry.dbasePath.str().substr(0, kShownPath);
}

std::optional<DbaseListEntry> EntryForName(const std::string& fullName,
                                           std::string_view description, std::string& why) {
  // A "/" in the last place is no separator: the search starts one character before it.
  std::size_t split = 0;
  // Below two characters size() - 2 would wrap round. "/data/pipe.dbs" splits into "/data/" and
  // "pipe.dbs", while a name without "/" is all file.
  if (fullName.size() >= 2) {
    const auto slash = fullName.find_last_of('/', fullName.size() - 2);
    if (slash != std::string::npos) split = slash + 1;
  }
  const std::string path = fullName.substr(0, split);
  const std::string file = fullName.substr(split);
  if (path.size() > kPathField) {
    why = "its directory is longer than " + std::to_string(kPathField) + " characters";
    return std::nullopt;
  }
  if (file.size() > kFileField) {
    why = "its file name is longer than " + std::to_string(kFileField) + " characters";
    return std::nullopt;
  }
  DbaseListEntry entry;
  entry.dbasePath = path;
  entry.dbaseFile = file;
  entry.dbaseDescription = description;
  return entry;
}

ListRecord DbaseListFile::Record(std::size_t n) const {
  const std::size_t at = (n - 1) * kListRecordSize;
  // A last record cut short is filled up with spaces, so the result has its full length there too.
  if (n < 1 || at >= bytes_.size()) return ListRecord(kListRecordSize, ' ');
  return PadRight(std::string_view(bytes_).substr(at, kListRecordSize), kListRecordSize);
}

// n must be at least 1, since the offset comes from n - 1. Writing record 4 into an image of one
// record makes it 560 bytes long, with records 2 and 3 blank.
void DbaseListFile::SetRecord(std::size_t n, std::string_view record) {
  const std::size_t at = (n - 1) * kListRecordSize;
  if (bytes_.size() < at + kListRecordSize) bytes_.resize(at + kListRecordSize, ' ');
  bytes_.replace(at, kListRecordSize, PadRight(record, kListRecordSize));
}

std::optional<DbaseListData> ParseDbaseList(std::string_view bytes) {
  const std::size_t records = bytes.size() / kListRecordSize;
  if (records < 1) return std::nullopt;
  DbaseListData data;
  data.header = DecodeHeader(bytes.substr(0, kListRecordSize));
  // Raised to 1 before the cast below, so a negative count cannot turn into a huge one. In a file
  // of 3 records a count of 3 gives two entries, 4 is refused, and with 2 the third record is
  // ignored.
  data.recordCount = std::max(ReadRecordCount(data.header), 1);
  if (static_cast<std::size_t>(data.recordCount) > records || data.recordCount > MaxListLines)
    return std::nullopt;
  for (int n = 2; n <= data.recordCount; ++n)
    data.entries.push_back(DecodeEntry(
        bytes.substr(static_cast<std::size_t>(n - 1) * kListRecordSize, kListRecordSize)));
  return data;
}

void PutListHeader(DbaseListFile& image, std::string_view line0, int recordCount) {
  image.SetRecord(1, EncodeHeader(MakeHeader(line0, recordCount)));
}

void RemoveListEntry(DbaseListFile& image, std::vector<std::string>& lines, int& recordCount,
                     int s) {
  const auto record = [](int n) { return static_cast<std::size_t>(n); };
  image.SetRecord(record(s + 1), std::string(kListRecordSize, ' '));
  for (int n = s + 1; n <= recordCount; ++n)
    image.SetRecord(record(n), image.Record(record(n + 1)));
  --recordCount;
  lines.erase(lines.begin() + s);
}

bool SortDbaseLines(DbaseListFile& image, std::vector<std::string>& lines, bool byDescription) {
  // The 40 characters are the description's 25, a space and the first 14 of the path.
  constexpr std::size_t kKeyFrom = 13;
  constexpr std::size_t kKeyChars = 40;
  const auto key = [&](std::size_t k) {
    const std::string& line = lines[k];
    if (!byDescription) return line;
    return line.size() > kKeyFrom ? line.substr(kKeyFrom, kKeyChars) : std::string();
  };
  // Compared by character code: the bytes as unsigned.
  const auto greater = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  };
  bool moved = false;
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (std::size_t k = 2; k < lines.size(); ++k) {
      if (!greater(key(k - 1), key(k))) continue;
      std::swap(lines[k - 1], lines[k]);
      // Lines k - 1 and k are records k and k + 1; the first is copied out because the next call
      // overwrites it.
      const std::string first = image.Record(k);
      image.SetRecord(k, image.Record(k + 1));
      image.SetRecord(k + 1, first);
      exchanged = moved = true;
    }
  }
  return moved;
}

std::optional<DbaseListFile> OpenDbaseList(Dialogs& ui, FileLayer& files, const std::string& path) {
  std::string bytes;
  if (!ReadFileRetrying(ui, files, "load AutoCost .LIS", path, bytes)) return std::nullopt;
  if (!ParseDbaseList(bytes)) {
    ShowDamagedFile(ui, "a Dbase List", path);
    return std::nullopt;
  }
  return DbaseListFile(path, std::move(bytes));
}

bool WriteDbaseList(Dialogs& ui, FileLayer& files, DbaseListFile& list, const DbaseListFile& image,
                    std::string_view shownName) {
  if (!RetryFileAccess(ui, "save AutoCost .LIS", shownName,
                       [&] { return files.WriteAtomic(list.path(), image.bytes()); }))
    return false;
  // Takes the image's path along with its bytes, so the image should be an edited copy of this
  // same list.
  list = image;
  return true;
}

}  // namespace korva
