// Building an estimate from a comma-separated text file: every seven fields make one line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "estimate/estimate_doc.h"
#include "platform/files.h"

namespace korva {

// The estimate's file name for an imported file: the file's own name cut before its first "."
// (unless that is its first character), then ".EST"; the directories are kept as they are.
std::string CsvEstimateFileName(std::string_view chosen);

struct CsvImportResult {
  std::int16_t itemCount = 0;  // the lines read, the one the error stopped in included
  bool complete = false;       // false: a field could not be read
  // The lines the file holds: more than itemCount when it is longer than the estimate takes
  // (counted on to its end, or to a field that cannot be read).
  int linesInFile = 0;
};

// Fills `doc`, which must be freshly cleared, from the file's bytes: items 1 on, at most
// estimateItemLimit - 1 of them; the estimate is modified, named `estimateFileName` by the
// caller, and its job reference is "CSV Import". Fields are description, quantity, units,
// unit cost, total hours, hourly rate and actual cost; an empty number cell is 0, a currency
// sign and thousands commas are read past, and any other text that is not a number stops the
// import. A first row of column titles is skipped, and so are empty cells that pad a row
// after its seventh. A file in UTF-8 (with or without its byte-order mark) has its texts
// turned into the code page; any other is taken as it is. A file without a field imports
// nothing (a count of 0, not complete).
CsvImportResult ImportCsvItems(std::string_view bytes, EstimateDoc& doc);

// Reads the chosen file into `doc`, freshly cleared, and names the estimate after it. A file
// that cannot be read offers Retry; after Cancel nothing is imported and the estimate stays
// the cleared one.
CsvImportResult ImportCsvFile(Dialogs& ui, FileLayer& files, const std::string& path,
                              EstimateDoc& doc);

// The message boxes' texts.
std::string CsvImportedMessage(int itemCount);
std::string CsvImportErrorMessage(int itemCount);

// The password command's answer as it is kept: trimmed and in lower case; empty: none.
std::string PasswordFromAnswer(std::string_view answer);

}  // namespace korva
