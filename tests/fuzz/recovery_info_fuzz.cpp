// Any text as the file beside a recovery file: what it gives is written back as it came, and
// reads again the same, for either kind of document.
#include "fuzz_support.h"
#include "recovery/recovery_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  using fuzz::Require;
  for (const RecoveryKind kind : {RecoveryKind::kEstimate, RecoveryKind::kDbase}) {
    const auto read = ParseRecoveryInfo(fuzz::Bytes(data, size), kind);
    if (!read) continue;
    Require(read->kind == kind, "the kind is the one asked for");
    Require(!read->documentPath.empty() && read->processId > 0,
            "a text file read names a document and a process");
    const std::string written = RecoveryInfoText(*read);
    const auto again = ParseRecoveryInfo(written, kind);
    Require(again.has_value() && *again == *read, "what is read survives being written");
    Require(RecoveryInfoText(*again) == written, "write, read, write gives the same text");
  }
  return 0;
}
