// The schedule's export: one comma-separated line per section in "radorer.csv" with its days,
// days from the previous end, hours, material, labour, quote and actual cost. There is no
// header line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "core/money.h"
#include "estimate/estimate_item.h"
#include "platform/files.h"
#include "schedule/schedule.h"

namespace korva {

inline constexpr std::string_view kScheduleCsvName = "radorer.csv";

// The number print form: a space before a value of 0 or more ("-" before a negative one),
// the shortest decimal text, then a space: " 12 ", "-3 ", " 1050.5 ", " .25 ".
std::string PrintForm(std::int64_t value);
std::string PrintForm(float value);  // at most 7 significant digits
std::string PrintForm(Money value);  // at most 4 decimals

// The section's name without its leading and trailing spaces; quoted, with its quotes
// doubled, when it holds a comma or a double quote, so that it stays one field.
std::string CsvName(std::string_view description);

// The line of the section whose heading is item `headingItem` of `items` (items
// 1..estimateItemCount), CR LF ended. Its items run to the next line that begins with a
// space. A sum beyond its range raises KorvaError(err::kOverflow).
std::string ScheduleCsvLine(std::span<const EstimateItem> items, int headingItem,
                            Money profitFactor);
// Every section's line, in order.
std::string ScheduleCsvText(std::span<const EstimateItem> items, const ScheduleSections& sections,
                            float profitPercent);

// Replaces radorer.csv (any letter case of the name) in `dir` with the sections' lines and
// tells the user. A file that cannot be written, or a figure too large to total, is told in
// one OK box and ends the export: nothing is written and an old file stays whole. True when
// the file was written.
bool ExportScheduleCsv(Dialogs& ui, FileLayer& files, const std::string& dir,
                       std::span<const EstimateItem> items, const ScheduleSections& sections,
                       float profitPercent);

}  // namespace korva
