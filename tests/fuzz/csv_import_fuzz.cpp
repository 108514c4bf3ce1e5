// Any file chosen for CSV import: the estimate it leaves must be one the program can show and
// save, whatever the bytes.
#include <cmath>
#include <string>
#include <vector>

#include "core/field_reader.h"
#include "estimate/csv_import.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  using fuzz::Require;
  const std::string_view text = fuzz::Bytes(data, size);

  // A spreadsheet's cells are read to the end: each but an empty last one uses up some text.
  FieldReader cells(text, FieldDialect::kSpreadsheet);
  std::size_t count = 0;
  for (; !cells.AtEnd(); ++count) {
    Require(count <= text.size(), "the cells come to an end");
    cells.ReadText();
  }

  constexpr std::int16_t kLimit = 40;
  EstimateDoc doc;
  SizeEstimateTable(doc, kLimit);
  ResetToEmptyEstimate(doc);
  const CsvImportResult result = ImportCsvItems(text, doc);
  Require(result.itemCount >= 0 && result.itemCount <= kLimit - 1, "the count is in range");
  Require(result.itemCount > 0 || !result.complete, "an import of nothing is no success");
  Require(result.itemCount == doc.job.estimateItemCount, "the count is the estimate's");
  Require(doc.estimateState == DocState::kModified, "the estimate is modified");
  Require(doc.job.jobTexts[0].str().starts_with("CSV Import"), "the job reference is set");
  for (std::int16_t i = 1; i <= result.itemCount; ++i)
    Require(doc.items[static_cast<std::size_t>(i)].IsFinite(), "every number is finite");
  return 0;
}
