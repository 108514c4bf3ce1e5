#include "schedule/schedule_edit.h"

#include <optional>
#include <string>

#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::size_t kAnswerChars = 4;  // only the first characters of an answer are read

// The whole number an answer starts with, nullopt when it is too large to be any answer's.
std::optional<int> WholeAnswer(std::string_view answer) {
  const double value = LeadingNumber(answer, kAnswerChars);
  if (!(value > -1e9 && value < 1e9)) return std::nullopt;
  return static_cast<int>(RoundToInteger(value));
}

std::string DaysFromPreviousPrompt() {
  return std::string("Enter number of days to start after/before previous section ends.") +
         std::string(lineBreak) + "Negative value starts before the last section ends." +
         std::string(lineBreak) + "Use 0 to start the day after the previous section ends.";
}

}  // namespace

bool EditSectionDays(Dialogs& ui, EstimateItem& heading) {
  const std::string days = ui.InputBox(
      "Enter days needed to complete this section, enter 0 to use Korva's estimated days",
      "Days Taken", heading.units.view());
  if (days.empty()) return false;
  if (const auto d = WholeAnswer(days); d && *d >= 0 && *d <= kMaxUsersDays)
    heading.units = DecimalText(*d);

  const std::string offset =
      ui.InputBox(DaysFromPreviousPrompt(), "Start Day", DecimalText(heading.unitCost));
  if (const auto f = WholeAnswer(offset);
      !offset.empty() && f && *f >= -kMaxDaysFromPrevious && *f <= kMaxDaysFromPrevious)
    heading.unitCost = static_cast<float>(*f);
  return true;
}

}  // namespace korva
