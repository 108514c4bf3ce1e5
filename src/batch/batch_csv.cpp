/*
 * Builds CSV text from single values: CsvText and PlainDecimal make the field texts, and CsvRow
 * quotes them through CsvField and ends the row.
 */
#include "batch/batch_csv.h"

#include <cstdlib>

#include "core/cp437.h"
#include "core/numtext.h"

namespace korva {

std::string CsvField(std::string_view utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string quoted = "\"";
  for (const char c : utf8) {
    // a"b becomes "a""b"; bytes of multi-byte UTF-8 characters never equal a quote.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "," : "") + CsvField(fields[i]);
  return row + "\r\n";
}

std::string CsvText(std::string_view cp437) {
  return Cp437ToUtf8(Trim(cp437));
}

std::string PlainDecimal(Money value, int decimals, bool trim) {
  // `decimals` must not exceed the scale's zeros, or step reaches 0 and the division fails.
  std::int64_t step = Money::kScale;
  for (int i = 0; i < decimals; ++i) step /= 10;
  // Halves away from zero, as a picture rounds.
  const std::int64_t count = value.Count();
  const std::int64_t magnitude = (count < 0 ? -count : count) + step / 2;
  const std::int64_t units = magnitude / step * step;
  std::string text = std::to_string(units / Money::kScale);
  if (decimals > 0) {
    // Adding the scale keeps leading zeros; substr drops the extra 1.
    std::string fraction = std::to_string(units % Money::kScale + Money::kScale).substr(1);
    fraction.resize(static_cast<std::size_t>(decimals));
    // All zeros leave nothing, so the point goes too.
    if (trim) fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty()) text += "." + fraction;
  }
  // A negative value rounded to zero loses its sign.
  return (count < 0 && units != 0 ? "-" : "") + text;
}

std::string PlainNumber(float value) {
  return PlainDecimal(Money::FromSingle(value), 4, true);
}

}  // namespace korva
