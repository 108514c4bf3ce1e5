#include "estimate/csv_import.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/cp437.h"
#include "core/dialogs.h"
#include "core/errors.h"
#include "core/field_reader.h"
#include "core/numtext.h"
#include "estimate/estimate_history.h"
#include "platform/file_access.h"

namespace korva {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kFieldsPerLine = 7;

// Currency signs a spreadsheet may write before an amount: UTF-8, code page 437, Latin-1 and
// Windows-1252 forms.
constexpr std::string_view kCurrencySigns[] = {"\xC2\xA3", "\xE2\x82\xAC", "\x9C",
                                               "\xA3",     "\x80",         "$"};

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A number cell: an optional sign, digits with an optional point, an optional exponent. As
// spreadsheets write amounts the way they show them, a currency sign after the sign and
// commas between digits are read past. An empty cell is 0, as a spreadsheet shows it; what a
// single cannot hold is no number.
std::optional<float> CellNumber(std::string_view cell) {
  const std::string text = Trim(cell);
  if (text.empty()) return 0.0f;
  std::string_view rest = text;
  const bool negative = rest.front() == '-';
  if (negative || rest.front() == '+') rest.remove_prefix(1);
  for (const std::string_view sign : kCurrencySigns) {
    if (rest.starts_with(sign)) {
      rest.remove_prefix(sign.size());
      break;
    }
  }
  // A thousands comma stands after a digit and before a group of exactly three digits.
  const auto thousandsComma = [rest](std::size_t i) {
    if (rest[i] != ',' || i == 0 || !IsDigit(rest[i - 1]) || i + 3 >= rest.size()) return false;
    for (std::size_t k = i + 1; k <= i + 3; ++k)
      if (!IsDigit(rest[k])) return false;
    return i + 4 == rest.size() || !IsDigit(rest[i + 4]);
  };
  std::string digits;
  for (std::size_t i = 0; i < rest.size(); ++i)
    if (!thousandsComma(i)) digits += rest[i];
  if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.'))
    return std::nullopt;  // no second sign, no "inf" or "nan"
  double value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if (value > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(negative ? -value : value);
}

float ReadNumberCell(FieldReader& fields) {
  const std::optional<float> value = CellNumber(fields.ReadText());
  if (!value) throw KorvaError(err::kTypeMismatch);
  return *value;
}

// Reads one line's seven fields into `item`, field by field, so that an error leaves the ones
// read so far in place.
void ReadItem(FieldReader& fields, bool utf8, EstimateItem& item) {
  const auto text = [&] {
    const std::string cell = fields.ReadText();
    return utf8 ? Utf8ToCp437(cell) : cell;
  };
  item.description = text();
  item.quantity = ReadNumberCell(fields);
  item.units = text();
  item.unitCost = ReadNumberCell(fields);
  item.totalHours = ReadNumberCell(fields);
  item.hourlyRate = ReadNumberCell(fields);
  item.actualCost = ReadNumberCell(fields);
  fields.SkipEmptyCellsToRowEnd();
}

// A first row of column titles, as spreadsheets begin: seven cells, the five number cells
// all holding text that is no number. Read from a copy, so the reader stays where it was.
bool IsTitleRow(FieldReader probe) {
  constexpr bool kNumberCell[kFieldsPerLine] = {false, true, false, true, true, true, true};
  try {
    for (const bool numberCell : kNumberCell) {
      const std::string cell = probe.ReadText();
      if (numberCell && (Trim(cell).empty() || CellNumber(cell))) return false;
    }
    return true;
  } catch (const KorvaError&) {
    return false;
  }
}

void SkipTitleRow(FieldReader& fields) {
  if (!IsTitleRow(fields)) return;
  for (int i = 0; i < kFieldsPerLine; ++i) fields.ReadText();
  fields.SkipEmptyCellsToRowEnd();
}

std::string TotalLine(int itemCount) {
  return "Total items imported : " + DecimalText(itemCount);
}

// The lines that follow, read into a scratch item and not kept.
int CountLinesLeft(FieldReader& fields, bool utf8) {
  int count = 0;
  EstimateItem scratch;
  try {
    while (!fields.AtEnd()) {
      ++count;
      ReadItem(fields, utf8, scratch);
    }
  } catch (const KorvaError&) {
  }
  return count;
}

}  // namespace

std::string CsvEstimateFileName(std::string_view chosen) {
  const std::size_t nameStart =
      chosen.rfind('/') == std::string_view::npos ? 0 : chosen.rfind('/') + 1;
  const std::size_t dot = chosen.find('.', nameStart);
  const std::size_t cut = dot == std::string_view::npos || dot == nameStart ? chosen.size() : dot;
  return std::string(chosen.substr(0, cut)) + ".EST";
}

CsvImportResult ImportCsvItems(std::string_view bytes, EstimateDoc& doc) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const bool utf8 = IsValidUtf8(bytes);
  doc.estimateState = DocState::kModified;
  doc.job.estimateItemCount = 0;
  doc.job.jobTexts[0] = "CSV Import";

  FieldReader fields(bytes, FieldDialect::kSpreadsheet);
  SkipTitleRow(fields);
  // A file with no field (but titles) begins no line: nothing is imported.
  if (fields.AtEnd()) return {};
  const int lastItem = doc.estimateItemLimit - 1;
  CsvImportResult result;
  try {
    do {
      ++doc.job.estimateItemCount;
      EstimateItem& item = doc.items[static_cast<std::size_t>(doc.job.estimateItemCount)];
      item = EstimateItem{};
      ReadItem(fields, utf8, item);
    } while (doc.job.estimateItemCount < lastItem && !fields.AtEnd());
    result.complete = true;
  } catch (const KorvaError&) {
    result.complete = false;
  }
  result.itemCount = doc.job.estimateItemCount;
  result.linesInFile = result.itemCount;
  if (result.complete) result.linesInFile += CountLinesLeft(fields, utf8);
  return result;
}

CsvImportResult ImportCsvFile(Dialogs& ui, FileLayer& files, const std::string& path,
                              EstimateDoc& doc) {
  std::string bytes;
  if (!ReadFileRetrying(ui, files, "import CSV", path, bytes)) return {};
  doc.estimateFileName = CsvEstimateFileName(path);
  doc.nameUnconfirmed = true;
  const CsvImportResult result = ImportCsvItems(bytes, doc);
  ResetHistory(doc);  // the imported estimate is where its steps start
  return result;
}

std::string CsvImportedMessage(int itemCount) {
  return "CSV file import successful !" + std::string(lineBreak) + TotalLine(itemCount);
}

std::string CsvImportErrorMessage(int itemCount) {
  std::string text = "CSV Import Error - may be incorrect file";
  for (const std::string& line : {std::string("format, some items may have been imported."),
                                  std::string(), TotalLine(itemCount)}) {
    text += lineBreak;
    text += line;
  }
  return text;
}

std::string PasswordFromAnswer(std::string_view answer) {
  return ToLowerAscii(Trim(answer));
}

}  // namespace korva
