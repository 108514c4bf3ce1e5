// Any bytes as a database list file: what is read lies within the file and the list's
// limit, reads back the same after it is written again, and opening it never throws.
#include "autocost/dbase_list.h"
#include "fuzz_support.h"

namespace korva {
namespace {

using fuzz::Require;

void CheckWhatWasRead(std::string_view bytes, const DbaseListData& d) {
  Require(d.recordCount >= 1 && d.recordCount <= MaxListLines, "the count stays within the limit");
  Require(static_cast<std::size_t>(d.recordCount) * kListRecordSize <= bytes.size(),
          "every record counted is in the file");
  Require(d.entries.size() == static_cast<std::size_t>(d.recordCount - 1),
          "one entry per record after the header");
  for (const auto& e : d.entries) {
    Require(ListEntryText(e).size() == 59, "a list line is 59 characters");
    Require(DecodeEntry(EncodeEntry(e)).dbasePath == e.dbasePath &&
                DecodeEntry(EncodeEntry(e)).dbaseFile == e.dbaseFile &&
                DecodeEntry(EncodeEntry(e)).dbaseDescription == e.dbaseDescription,
            "an entry survives being written again");
  }
  // The list written afresh, with its header made anew, reads as the same list.
  std::string again = EncodeHeader(MakeHeader(d.header.listDescription.view(), d.recordCount));
  for (const auto& e : d.entries) again += EncodeEntry(e);
  const auto reread = ParseDbaseList(again);
  Require(reread && reread->recordCount == d.recordCount, "a list written again reads again");
}

}  // namespace
}  // namespace korva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const auto read = ParseDbaseList(bytes);
  if (read) CheckWhatWasRead(bytes, *read);

  const fuzz::MemoryFile file(bytes);
  fuzz::AnsweringDialogs ui;
  FileLayer files;
  const auto opened = OpenDbaseList(ui, files, file.path());
  Require(opened.has_value() == read.has_value(), "a list opens exactly when it can be read");
  Require(opened ? ui.titles.empty() : ui.titles == std::vector<std::string>{"File Error"},
          "a list that cannot be read gives the file error box");
  return 0;
}
