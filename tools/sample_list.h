// The sample database list delivered in data/: every sample price book by its plain name,
// with no directory, so that it is found in the program's home, which is made current.
#pragma once

#include <string>
#include <string_view>

#include "autocost/dbase_list.h"
#include "sample_dbases.h"

namespace korva::samples {

inline constexpr std::string_view kSampleListFile = "SAMPLES.LIS";
inline constexpr std::string_view kSampleListDescription = "Sample price books";

inline std::string SampleListBytes() {
  std::string bytes = EncodeHeader(
      MakeHeader(kSampleListDescription, static_cast<int>(std::size(kSampleBooks)) + 1));
  for (const SampleBook& book : kSampleBooks) {
    DbaseListEntry entry;
    entry.dbaseFile = book.fileName;
    entry.dbaseDescription = book.description;
    bytes += EncodeEntry(entry);
  }
  return bytes;
}

}  // namespace korva::samples
