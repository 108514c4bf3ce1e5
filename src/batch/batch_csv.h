// Spreadsheet text as RFC 4180 has it: fields joined by commas, CR LF after each row, a field
// quoted (its quotes doubled) when it holds a comma, a quote or a line end; texts in UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/money.h"

namespace korva {

std::string CsvField(std::string_view utf8);
std::string CsvRow(const std::vector<std::string>& fields);
// A code-page-437 text of a record, its padding removed, as a field's UTF-8.
std::string CsvText(std::string_view cp437);
// A plain decimal: "-" for a negative value, no thousands separators, `decimals` places
// ("1234.50"); with `trim` the trailing zeros and a bare point are dropped ("2.5", "3").
std::string PlainDecimal(Money value, int decimals, bool trim = false);
// A single of a record to four decimals, trimmed.
std::string PlainNumber(float value);

}  // namespace korva
