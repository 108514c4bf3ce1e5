// The estimate as a spreadsheet workbook (.xlsx) whose formulas recompute the figures the
// program shows: sheets "Estimate" (the lines, with subtotals), "Summary" and "Sections" (with
// a bar chart of the section quotes).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "estimate/estimate_doc.h"
#include "platform/files.h"

namespace korva {

// The names of the cells the formulas take the job's figures from.
inline constexpr std::string_view kProfitPercentName = "ProfitPercent";
inline constexpr std::string_view kTaxRateName = "TaxRate";
inline constexpr std::string_view kNumberOfMenName = "NumberOfMen";
inline constexpr std::string_view kProfitFactorName = "ProfitFactor";
inline constexpr std::string_view kTaxFactorName = "TaxFactor";

// The workbook's bytes in `bytes`: 0, or the program's error number (a figure too large for
// the money type, memory or the system's temporary files failing), with `bytes` empty.
// `taxDescription` names the tax in the summary ("Tax" when empty); `created` is the
// workbook's time of creation, so that the same estimate at the same time gives the same bytes.
int EstimateWorkbook(FileLayer& files, const EstimateDoc& doc, std::string_view taxDescription,
                     std::chrono::system_clock::time_point created, std::string& bytes);

// Writes the workbook to `path`, replacing it atomically as saves do; a failed step offers
// Retry and Cancel, and Cancel leaves any older file as it was. True when it was written.
bool ExportWorkbook(Dialogs& ui, FileLayer& files, const EstimateDoc& doc,
                    std::string_view taxDescription, std::chrono::system_clock::time_point created,
                    const std::string& path);

}  // namespace korva
