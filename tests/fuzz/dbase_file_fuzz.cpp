// Any bytes as a materials database file, in each of its three formats: read with the full
// table and with a small one, saved, read again and loaded.
#include <algorithm>

#include "core/numtext.h"
#include "fuzz_support.h"
#include "materials/dbase_file.h"
#include "materials/dbase_formats.h"
#include "records/record_file.h"

namespace korva {
namespace {

using fuzz::Require;

// The database table of the program holds 500 items; 3 reaches the count cut quickly.
constexpr int kLimits[] = {500, 3};

void CheckWhatWasRead(std::string_view bytes, int maxItems, const DbaseFileData& d) {
  const int count = d.details.dbaseItemCount;
  Require(count >= 1 && count <= maxItems, "the item count stays within 1 and the limit");
  Require(d.items.size() == static_cast<std::size_t>(count), "the count matches the items read");
  Require(!d.countCut || count == maxItems, "a cut count is cut to the limit");
  Require(std::all_of(d.items.begin(), d.items.end(), [](const auto& i) { return i.IsFinite(); }),
          "every number of an item is finite");
  Require(d.hasFullHeader == (d.format == kCurrentFormat),
          "only the current format carries the whole header");

  // The record formats are read whole or not at all. A count of 1 may have been raised from
  // 0, when a missing item 1 is a blank one: then only the header is needed.
  if (d.format == kOlderTextFormat) return;
  const std::size_t firstItem = d.format == kCurrentFormat ? kCurrentFirstItem : kOlderFirstItem;
  const std::size_t items = count >= 2 ? static_cast<std::size_t>(count) : 0;
  const std::size_t needed = (firstItem - 1 + items) * kFileRecordSize;
  Require(bytes.size() >= needed, "the items read were all in the file");
  Require(!ParseDbaseFile(bytes.substr(0, needed - 1), maxItems),
          "a record file cut short is refused");
}

std::string Save(const DbaseFileData& d) {
  return SerializeDbase(d.details, d.items);
}

// The date of the last update is read from the current format without its leading spaces:
// a first save moves nothing else, and a file saved with the date so read is stable.
void CheckSaveAndReadAgain(int maxItems, const DbaseFileData& d) {
  const auto again = ParseDbaseFile(Save(d), maxItems);
  Require(again.has_value(), "what was read is saved in a form that reads again");
  Require(again->format == kCurrentFormat && !again->countCut, "a saved database is current");
  const auto& a = again->details;
  Require(a.dbaseItemCount == d.details.dbaseItemCount, "the count survives a save");
  Require(again->items == d.items, "items survive a save bit for bit");
  Require(a.description == d.details.description && a.remarks == d.details.remarks &&
              a.createdBy == d.details.createdBy && a.updatedByUser == d.details.updatedByUser,
          "the header texts survive a save");
  DbaseFileData trimmed = d;
  trimmed.details.lastUpdated = TrimLeft(d.details.lastUpdated.view());
  Require(Save(*again) == Save(trimmed), "a save moves only the date's leading spaces");
  Require(Save(*ParseDbaseFile(Save(trimmed), maxItems)) == Save(trimmed),
          "save, read, save gives the same bytes once the date is trimmed");
}

// Loading: a damaged file gives the file error box and leaves no items, the state and the
// rest of the database in memory as they were; a readable one loads what the parser read,
// without a box even when the count is cut.
void CheckLoad(std::string_view bytes, int maxItems, const std::optional<DbaseFileData>& d) {
  DbaseDoc db;
  SizeDbaseTable(db, static_cast<std::int16_t>(maxItems + 1));
  db.details.description = "Held before the load";
  db.details.remarks = "Held remarks";
  db.details.dbaseItemCount = 1;
  db.items[1].description = "Held item";
  db.dbaseState = DocState::kModified;
  const DbaseDoc before = db;

  const fuzz::MemoryFile file(bytes);
  fuzz::AnsweringDialogs ui;
  FileLayer files;
  const bool loaded = LoadDbase(ui, files, db, file.path());
  Require(db.details.dbaseFileName == file.path(), "the database takes the file's name");
  if (!d) {
    Require(!loaded && ui.titles == std::vector<std::string>{"File Error"},
            "a damaged file gives the file error box");
    Require(db.details.dbaseItemCount == 0 && db.dbaseState == before.dbaseState &&
                db.items == before.items && db.details.description == before.details.description &&
                db.details.remarks == before.details.remarks,
            "a damaged file leaves no items and the rest as it was");
    return;
  }
  Require(loaded && ui.titles.empty() && db.dbaseState == DocState::kUnchanged,
          "a readable file loads quietly");
  Require(db.details.dbaseItemCount == d->details.dbaseItemCount &&
              db.details.description == d->details.description &&
              std::equal(d->items.begin(), d->items.end(), db.items.begin() + 1),
          "the database loaded is the one read");
  Require(db.details.remarks == (d->hasFullHeader ? d->details.remarks : before.details.remarks),
          "the texts an older file does not carry stay as they were");
}

}  // namespace
}  // namespace korva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  const std::string_view bytes = fuzz::Bytes(data, size);
  for (const int maxItems : kLimits) {
    const auto read = ParseDbaseFile(bytes, maxItems);
    if (read) {
      CheckWhatWasRead(bytes, maxItems, *read);
      CheckSaveAndReadAgain(maxItems, *read);
    }
    CheckLoad(bytes, maxItems, read);
  }
  return 0;
}
