// Any bytes as an estimate file, in each of its three formats, with or without a password
// verifier: read with the full table and with a small one, saved, read again and opened.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/numtext.h"
#include "estimate/estimate_file.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "fuzz_support.h"
#include "records/record_file.h"

namespace korva {
namespace {

using fuzz::Require;

// The estimate table of the program holds 1000 items; 3 reaches the count cut quickly.
constexpr int kLimits[] = {1000, 3};

void CheckWhatWasRead(std::string_view bytes, int maxItems, const EstimateFileData& d) {
  const int count = d.job.estimateItemCount;
  Require(count >= 1 && count <= maxItems, "the item count stays within 1 and the limit");
  Require(d.items.size() == static_cast<std::size_t>(count), "the count matches the items read");
  Require(d.itemsInFile <= d.items.size(), "no more items from the file than the count");
  Require(!d.countCut || count == maxItems, "a cut count is cut to the limit");
  Require(std::all_of(d.items.begin(), d.items.end(), [](const auto& i) { return i.IsFinite(); }),
          "every number of an item is finite");
  Require(std::isfinite(d.job.taxRate) && std::isfinite(d.job.profitPercent),
          "tax rate and profit are finite");
  Require(d.format == kCurrentFormat || (d.verifier.empty() && !d.hasReservedValue),
          "only the current format carries a verifier and the reserved value");

  // The record formats are read whole or not at all: every item taken from the file was in
  // it, and the file cut before its last needed byte is refused. A count of 1 is left out,
  // since it may have been raised from 0, and then a missing item 1 is a blank one.
  if (d.format == kOlderTextFormat) return;
  const std::size_t firstItem = d.format == kCurrentFormat ? kCurrentFirstItem : kOlderFirstItem;
  const std::size_t needed = (firstItem - 1 + d.itemsInFile) * kFileRecordSize;
  Require(bytes.size() >= needed, "the items read were all in the file");
  if (d.itemsInFile == 0 || count >= 2)
    Require(!ParseEstimateFile(bytes.substr(0, needed - 1), maxItems),
            "a record file cut short is refused");
}

std::string Save(const EstimateFileData& d) {
  return SerializeEstimate(d.job, d.items, d.verifier);
}

// A float is saved as decimal text of 7 significant digits, so it may move on the first
// save; from then on the file is stable.
void CheckSaveAndReadAgain(int maxItems, const EstimateFileData& d) {
  const std::string saved = Save(d);
  const auto again = ParseEstimateFile(saved, maxItems);
  Require(again.has_value(), "what was read is saved in a form that reads again");
  Require(again->format == kCurrentFormat && !again->countCut, "a saved estimate is current");
  Require(again->job.jobTexts == d.job.jobTexts, "job texts survive a save");
  Require(again->job.estimateItemCount == d.job.estimateItemCount, "the count survives a save");
  Require(again->items == d.items, "items survive a save bit for bit");
  Require(again->itemsInFile == d.items.size(), "every item saved is read from the file");
  Require(again->job.numberOfMen == d.job.numberOfMen, "the number of men survives a save");
  Require(again->job.reservedValue == d.job.reservedValue, "the reserved value survives a save");
  Require(again->verifier == d.verifier, "the verifier survives a save");
  Require(DecimalText(again->job.taxRate) == DecimalText(d.job.taxRate) &&
              DecimalText(again->job.profitPercent) == DecimalText(d.job.profitPercent),
          "tax rate and profit keep their 7 significant digits");
  Require(Save(*again) == saved, "save, read, save gives the same bytes");
}

// Opening the file: a damaged one, or one whose verifier is malformed, gives the file error
// box; a protected one asks for the password (none is typed here); either way nothing
// opens and the estimate in memory stays as it was, less its password once the file was
// read. A file without a verifier opens with what the parser read.
void CheckOpen(std::string_view bytes, int maxItems, const std::optional<EstimateFileData>& d) {
  EstimateDoc doc;
  SizeEstimateTable(doc, static_cast<std::int16_t>(maxItems + 1));
  ResetToEmptyEstimate(doc);
  doc.job.jobTexts[0] = "Held before the load";
  doc.job.password = "earlier";
  doc.job.estimateItemCount = 1;
  doc.job.reservedValue = 5;
  doc.items[1].description = "Held item";
  doc.estimateState = DocState::kModified;
  const EstimateDoc before = doc;

  const fuzz::MemoryFile file(bytes);
  fuzz::AnsweringDialogs ui;
  FileLayer files;
  const bool opened = LoadEstimate(ui, files, doc, file.path());
  Require(doc.estimateFileName == file.path(), "the estimate takes the file's name");

  const bool damaged = !d || (!d->verifier.empty() && !IsWellFormedVerifier(d->verifier));
  std::vector<std::string> boxes;
  if (d && d->countCut && !damaged) boxes.emplace_back("");  // the memory warning
  if (damaged) {
    boxes.emplace_back("File Error");
  } else if (!d->verifier.empty()) {
    boxes.emplace_back("Enter Password");
    boxes.emplace_back("Password");
  }
  Require(ui.titles == boxes,
          "the boxes of an open are the file error, the memory warning "
          "and the password prompt, as the file calls for");

  if (d && d->verifier.empty()) {
    Require(opened && doc.estimateState == DocState::kUnchanged,
            "a readable file without a verifier opens");
    Require(doc.job.jobTexts == d->job.jobTexts && doc.job.taxRate == d->job.taxRate &&
                doc.job.estimateItemCount == d->job.estimateItemCount,
            "the estimate opened is the one read");
    Require(std::equal(d->items.begin(), d->items.end(), doc.items.begin() + 1),
            "the items opened are the ones read");
    Require(doc.job.reservedValue == (d->hasReservedValue ? d->job.reservedValue : 5),
            "the reserved value stays unless the file carries one");
    Require(doc.job.password.empty(), "an estimate opened without a verifier has no password");
    return;
  }
  Require(!opened && doc.estimateState == DocState::kNone, "nothing opens");
  Require(doc.items == before.items && doc.job.jobTexts == before.job.jobTexts &&
              doc.job.estimateItemCount == before.job.estimateItemCount &&
              doc.job.reservedValue == before.job.reservedValue,
          "an estimate that does not open leaves the one in memory as it was");
  Require(doc.job.password.empty(),
          "the earlier password is gone once the file was read, damaged or not");
}

}  // namespace
}  // namespace korva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  const std::string_view bytes = fuzz::Bytes(data, size);
  for (const int maxItems : kLimits) {
    const auto read = ParseEstimateFile(bytes, maxItems);
    if (read) {
      CheckWhatWasRead(bytes, maxItems, *read);
      CheckSaveAndReadAgain(maxItems, *read);
    }
    CheckOpen(bytes, maxItems, read);
  }
  return 0;
}
