/*
 * Totals each section of a computed schedule and saves the result as one text file.
 * ExportScheduleCsv has ScheduleCsvText join a ScheduleCsvLine per section, which sums the items
 * under the heading and formats the figures with PrintForm. The whole text exists before
 * WriteScheduleCsv touches the disk, so an overflow while totalling leaves the old file as it was.
 * ComputeSchedule must have run on the same items first, since the section numbers and the
 * estimated days come from it.
 */
#include "schedule/schedule_csv.h"

#include <filesystem>
#include <limits>

#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "estimate/line_layout.h"

namespace korva {

namespace {

constexpr std::string_view kCsvTitle = "CSV Export";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSeparator = ",";

// Rounds the running total after each item rather than once at the end, so fractions do not build
// up: two items of 1.4 hours give 1, then 2.4 rounded to 2, not 2.8 rounded to 3.
std::int32_t AddHours(std::int32_t hours, float lineHours) {
  const std::int64_t sum = RoundToInteger(static_cast<double>(hours) + lineHours);
  if (sum < std::numeric_limits<std::int32_t>::min() ||
      sum > std::numeric_limits<std::int32_t>::max())
    throw KorvaError(err::kOverflow);
  return static_cast<std::int32_t>(sum);
}

// The file's whole text replaces the old one at once, or nothing is changed: 0 or the error.
int WriteScheduleCsv(FileLayer& files, const std::string& dir, std::string_view text) {
  const std::string where = dir.empty() ? "." : dir;
  std::string name;
  // An existing file keeps its own spelling, such as RADORER.CSV, so a case-sensitive disk does
  // not end up with two.
  if (const int e = files.FindNoCase(where, kScheduleCsvName, name); e != 0) return e;
  if (name.empty()) name = kScheduleCsvName;
  return files.WriteAtomic((std::filesystem::path(where) / name).string(), text);
}

}  // namespace

std::string PrintForm(std::int64_t value) {
  return DecimalText(value) + " ";
}

std::string PrintForm(float value) {
  return DecimalText(value) + " ";
}

std::string PrintForm(Money value) {
  const std::int64_t count = value.Count();
  // Unsigned, so that the most negative count has a magnitude too.
  const std::uint64_t magnitude =
      count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  const auto scale = static_cast<std::uint64_t>(Money::kScale);
  const std::uint64_t whole = magnitude / scale;
  // Adding the scale keeps the leading zeros: a count of 10500 leaves 500, which becomes 10500,
  // then "0500", and " 1.05 " in the end.
  std::string fraction = std::to_string(magnitude % scale + scale).substr(1);  // 4 digits
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = count < 0 ? "-" : " ";
  if (whole != 0 || fraction.empty()) text += std::to_string(whole);
  if (!fraction.empty()) text += "." + fraction;
  return text + " ";
}

std::string CsvName(std::string_view description) {
  const std::string name = Trim(description);
  if (name.find_first_of(",\"") == std::string::npos) return name;
  std::string quoted = "\"";
  for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string ScheduleCsvLine(std::span<const EstimateItem> items, int headingItem,
                            Money profitFactor) {
  const EstimateItem& heading = items[static_cast<std::size_t>(headingItem - 1)];
  Money material;
  Money labour;
  Money actual;
  std::int32_t hours = 0;
  // Item numbers count from 1, so index headingItem is already the line below the heading. The
  // loop stops at the next heading too, whereas ComputeSchedule's hours run on to a blank line, so
  // the two hour totals can differ.
  for (std::size_t j = static_cast<std::size_t>(headingItem);
       j < items.size() && items[j].description[0] != ' '; ++j) {
    const EstimateItem& item = items[j];
    material += Money::FromProduct(item.quantity, item.unitCost);
    labour += Money::FromProduct(item.totalHours, item.hourlyRate);
    hours = AddHours(hours, item.totalHours);
    actual += Money::FromSingle(item.actualCost);
  }
  const Money quote = (material + labour) * profitFactor;
  std::string line = CsvName(heading.description.view());
  for (const std::string& field :
       {PrintForm(std::int64_t{SectionDays(heading)}), PrintForm(heading.unitCost),
        PrintForm(std::int64_t{hours}), PrintForm(material), PrintForm(labour), PrintForm(quote),
        PrintForm(actual)})
    line += std::string(kSeparator) + field;
  return line + std::string(kLineEnd);
}

std::string ScheduleCsvText(std::span<const EstimateItem> items, const ScheduleSections& sections,
                            float profitPercent) {
  const Money profitFactor = ComputeProfitFactor(profitPercent);
  std::string text;
  for (const int item : sections.sectionItem) {
    // ScheduleCsvLine indexes without a check, and the sections may be older than the items, so a
    // number past the end is left out here.
    if (item >= 1 && item <= static_cast<int>(items.size()))
      text += ScheduleCsvLine(items, item, profitFactor);
  }
  return text;
}

bool ExportScheduleCsv(Dialogs& ui, FileLayer& files, const std::string& dir,
                       std::span<const EstimateItem> items, const ScheduleSections& sections,
                       float profitPercent) {
  bool written = false;
  try {
    written = WriteScheduleCsv(files, dir, ScheduleCsvText(items, sections, profitPercent)) == 0;
  } catch (const KorvaError&) {
    // A figure too large to total: nothing is written either.
  }
  if (!written) {
    ui.MsgBox("Error ! unable to export CSV file", vbOKOnly, kCsvTitle);
    return false;
  }
  ui.MsgBox("Time Schedule exported to CSV file", vbOKOnly, kCsvTitle);
  return true;
}

}  // namespace korva
