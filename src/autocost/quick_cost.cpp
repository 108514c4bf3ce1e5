/*
 * Keeps one rate for each building type in a text file and lets the user edit the rates and a
 * total area. Loading finds and parses the file, or writes a first one when there is none.
 * RatesFileText and ParseRatesFile are the two ends of one format, numbers in building type order
 * with commas between, and have to change together. The edit functions change only the caller's
 * values; saving the rates is a separate call.
 */
#include "autocost/quick_cost.h"

#include <cmath>
#include <limits>

#include "core/field_reader.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "platform/file_access.h"
#include "platform/file_steps.h"

namespace korva {

namespace {

constexpr float kDefaultDomesticRate = 12.5f;
constexpr std::size_t kAnswerChars = 8;
constexpr double kAreaAbove = 0;
constexpr double kAreaBelow = 1000000;
constexpr double kRateAbove = 0.1;
constexpr double kRateBelow = 9999;
constexpr std::string_view kLoadOperation = "load AutoCost Rates";
constexpr std::string_view kSquared = "\xFD";  // the superscript two of the code page

std::string RatesPath(FileLayer& files, const std::string& dir) {
  std::string found;
  files.FindNoCase(dir, kRatesFileName, found);
  // A file already there is written under the name it was found by; otherwise the standard name is
  // used.
  return JoinPath(dir, found.empty() ? std::string(kRatesFileName) : found);
}

}  // namespace

std::string RatesFileText(const BuildingTypeRate& rates) {
  std::string text;
  for (int i = 0; i < kBuildingTypes; ++i) {
    if (i > 0) text += ",";
    text += TrimLeft(DecimalText(rates[static_cast<std::size_t>(i)]));
  }
  return text + "\r\n";
}

BuildingTypeRate ParseRatesFile(std::string_view text) {
  BuildingTypeRate rates{};
  FieldReader reader(text);
  for (auto& rate : rates) {
    // A short file leaves the remaining rates at 0, and numbers beyond the last building type are
    // not read.
    if (reader.AtEnd()) break;
    // Any number a single holds: the decimal text saved for one near the top rounds up, and
    // a bound below the top read it back as 0.
    const double value = reader.ReadNumber();
    // Tested as a double, before the cast: converting a value outside a single's range is
    // undefined.
    const bool fits = std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
    rate = fits ? static_cast<float>(value) : 0;
  }
  return rates;
}

BuildingTypeRate LoadBuildingRates(Dialogs& ui, FileLayer& files, const std::string& dir) {
  // A lookup or a read that fails offers Retry; after Cancel the rates stay 0 and nothing
  // is written.
  BuildingTypeRate rates{};
  std::string found;
  if (!RetryFileAccess(ui, kLoadOperation, kRatesFileName,
                       [&] { return files.FindNoCase(dir, kRatesFileName, found); }))
    return rates;
  // Only a lookup that succeeded and found nothing gets here, so a failed one can't cause the
  // default to be written over existing rates.
  if (found.empty()) {
    rates[0] = kDefaultDomesticRate;
    // The result is not needed: the default rate is returned even if the save is cancelled.
    SaveBuildingRates(ui, files, dir, rates);
    return rates;
  }
  std::string bytes;
  if (!ReadFileRetrying(ui, files, kLoadOperation, JoinPath(dir, found), bytes)) return rates;
  return ParseRatesFile(bytes);
}

bool SaveBuildingRates(Dialogs& ui, FileLayer& files, const std::string& dir,
                       const BuildingTypeRate& rates) {
  // Looked up once, so a retry repeats only the write.
  const std::string path = RatesPath(files, dir);
  const std::string text = RatesFileText(rates);
  return RetryFileAccess(ui, "save AutoCost Rates", kRatesFileName,
                         [&] { return files.WriteAtomic(path, text); });
}

bool EditTotalArea(Dialogs& ui, float& area) {
  const std::string answer =
      ui.InputBox("Enter Total Area for the works", "Area", DecimalText(area));
  if (answer.empty()) return false;
  const double value = LeadingNumber(answer, kAnswerChars);
  // Both bounds are excluded. An area of 0 or 1000000 is passed over without a message, the old
  // one stays, and the result is still true.
  if (value > kAreaAbove && value < kAreaBelow) area = static_cast<float>(value);
  return true;
}

bool EditBuildingRates(Dialogs& ui, BuildingTypeRate& rates) {
  for (int i = 0; i < kBuildingTypes; ++i) {
    auto& rate = rates[static_cast<std::size_t>(i)];
    const std::string prompt =
        "Enter Unit" + std::string(kSquared) + " Rate for the Building Type - " +
        std::string(kBuildingTypeNames[static_cast<std::size_t>(i)]) + std::string(lineBreak) +
        "Unit" + std::string(kSquared) + " can be any unit of measurement - metric, imperial etc.";
    const std::string answer = ui.InputBox(prompt, "New Rate", DecimalText(rate));
    // Stops at the first empty answer, but rates entered for earlier types stay changed in the
    // caller's array.
    if (answer.empty()) return false;
    const double value = LeadingNumber(answer, kAnswerChars);
    // A value out of bounds keeps the old rate and goes on to the next type. As 0 is refused, a
    // rate once set can't be returned to 0 here.
    if (value > kRateAbove && value < kRateBelow) rate = static_cast<float>(value);
  }
  return true;
}

}  // namespace korva
