/*
 * Carries items and job details between their stored form and the texts of the edit fields, and
 * works out a line's costs from those texts as typed. The joined field texts form a snapshot,
 * against which storing an item detects a change. Computing costs reads only the texts and the
 * profit, so it can run before anything is stored.
 */
#include "estimate/item_fields.h"

#include <functional>

#include "core/edit_fields.h"
#include "core/errors.h"
#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::string_view kCostPicture = "###,###,##0.00";
// The length of kCostPicture; the two must change together.
constexpr std::size_t kCostWidth = 14;
constexpr double kJobFigureLimit = 1000;
constexpr std::size_t kJobFigureChars = 5;
constexpr int kJobTextCount = 6;

// The amount fields, which are taken through ParseAmount.
constexpr EstimateItemField kAmountFields[] = {kItemQuantity, kItemUnitCost, kItemTotalHours,
                                               kItemHourlyRate, kItemActualCost};

// A figure that overflows is not shown rather than stopping the typing with an error.
std::optional<Money> Checked(const std::function<Money()>& compute) {
  try {
    return compute();
  } catch (const KorvaError& e) {
    // Only an overflow becomes an empty figure; other errors go on to the caller.
    if (e.number() != err::kOverflow) throw;
    return std::nullopt;
  }
}

// The product of two field texts as typed, when `count` is above 0.
std::optional<Money> CostOf(const std::string& count, const std::string& price) {
  // A count of 3 at 2.50 gives 7.50, and a count of 0 or -2 gives zero. Both texts are converted
  // first, so a price that overflows leaves no figure even then.
  return Checked([&] {
    const Money n = Money::FromDouble(LeadingNumber(count));
    const Money p = Money::FromDouble(LeadingNumber(price));
    return n > Money() ? RoundMoney(n * p) : Money();
  });
}

}  // namespace

EstimateItemTexts EstimateItemFieldTexts(const EstimateItem& item) {
  // The order must match the field indices. The description is trimmed on the right only, because
  // its leading space marks a heading.
  return {TrimRight(item.description.view()), FieldText(item.quantity),
          TrimRight(item.units.view()),       FieldText(item.unitCost),
          FieldText(item.totalHours),         FieldText(item.hourlyRate),
          FieldText(item.actualCost)};
}

std::string EstimateItemSnapshot(const EstimateItemTexts& texts) {
  return JoinFieldTexts(texts);
}

void StoreEstimateItem(EstimateItemTexts& texts, EstimateItem& item, const EstimateItem& workRecord,
                       std::string_view snapshot, DocState& estimateState, bool& summaryStale) {
  item.description = texts[kItemDescription];
  std::array<float, kEstimateItemFieldCount> amounts{};
  for (const EstimateItemField field : kAmountFields)
    amounts[field] = static_cast<float>(ParseAmount(texts[field]));
  item.quantity = amounts[kItemQuantity];
  item.units = texts[kItemUnits];
  item.unitCost = amounts[kItemUnitCost];
  item.totalHours = amounts[kItemTotalHours];
  item.hourlyRate = amounts[kItemHourlyRate];
  item.actualCost = amounts[kItemActualCost];
  // Tested once the new description is in place. A heading such as " Roof" keeps that text alone;
  // the amounts and units typed beside it give way to the work record's.
  if (IsHeading(item)) {
    const FixedText<30> description = item.description;
    item = workRecord;
    item.description = description;
  }
  // The rewritten amounts carry a leading space that the texts shown had not.
  EstimateItemTexts compared = texts;
  // Starts after the description: " Roof" and "Roof" are different kinds of line, and trimming
  // would hide that change.
  for (std::size_t i = kItemQuantity; i < compared.size(); ++i) compared[i] = TrimLeft(texts[i]);
  if (EstimateItemSnapshot(compared) != snapshot) estimateState = DocState::kModified;
  summaryStale = true;
}

ItemCosts ComputeItemCosts(const EstimateItemTexts& texts, float profitPercent) {
  ItemCosts costs;
  const bool heading = !texts[kItemDescription].empty() && texts[kItemDescription][0] == ' ';
  if (heading) {
    costs.material = costs.labour = Money();
  } else {
    costs.material = CostOf(texts[kItemQuantity], texts[kItemUnitCost]);
    costs.labour = CostOf(texts[kItemTotalHours], texts[kItemHourlyRate]);
  }
  // When one of the two has overflowed, the other is still returned, while net and quote stay
  // empty.
  if (!costs.material || !costs.labour) return costs;
  costs.net = Checked([&] { return RoundMoney(*costs.material + *costs.labour); });
  if (!costs.net) return costs;
  if (profitPercent <= 0) {
    costs.quote = costs.net;
  } else {
    // A profit of 20 gives a factor of 1.2, so a net of 150.00 is quoted at 180.00.
    const double factor = static_cast<double>(profitPercent) / 100 + 1;
    costs.quote =
        Checked([&] { return RoundMoney(Money::FromDouble(costs.net->ToDouble() * factor)); });
  }
  return costs;
}

std::string ItemCostText(const std::optional<Money>& figure) {
  // 11 spaces and the three letters fill the 14 characters, which lines the text up with the right
  // edge of the figures.
  if (!figure) return std::string(kCostWidth - 3, ' ') + "N/A";
  return FormatField(*figure, kCostPicture, kCostWidth);
}

JobDetailTexts JobDetailFieldTexts(const JobDetails& job) {
  JobDetailTexts texts;
  for (int i = 0; i < kJobTextCount; ++i) texts[i] = TrimRight(job.jobTexts[i].view());
  texts[kJobProfit] = FieldText(job.profitPercent);
  texts[kJobTaxRate] = FieldText(job.taxRate);
  texts[kJobMen] = FieldText(job.numberOfMen);
  return texts;
}

double JobFigure(std::string_view text) {
  const double value = LeadingNumber(Trim(text), kJobFigureChars);
  // Out of range means 0, not the nearest limit: 1000 is kept, while 1001 and -5 both become 0.
  return value < 0 || value > kJobFigureLimit ? 0 : value;
}

void StoreJobDetails(const JobDetailTexts& texts, JobDetails& job, DocState& estimateState) {
  // Set without a comparison, unlike StoreEstimateItem, so storing the same texts again still
  // counts as a change.
  estimateState = DocState::kModified;
  for (int i = 0; i < kJobTextCount; ++i) job.jobTexts[i] = texts[i];
  job.profitPercent = static_cast<float>(JobFigure(texts[kJobProfit]));
  job.taxRate = static_cast<float>(JobFigure(texts[kJobTaxRate]));
  // JobFigure's ceiling of 1000 keeps the value well inside 16 bits.
  job.numberOfMen = RoundToInt16(JobFigure(texts[kJobMen]));
}

}  // namespace korva
