/*
 * Checks the way between the dialogs' text fields and the stored item and job figures. Records are
 * turned into texts for showing; on storing, the texts are read back, held to their limits and
 * written to the record, and the document state is updated. For an item that update depends on a
 * snapshot of the texts as they were shown. The cost figures are worked out from the texts
 * themselves, without storing anything.
 */
#include "estimate/item_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numtext.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

// A figure as the dialog shows it, right-aligned in its 14 characters.
std::string Figure(const std::string& text) {
  // The text must not be longer than 14 characters: the subtraction is unsigned and would wrap to
  // a huge length.
  return std::string(14 - text.size(), ' ') + text;
}

EstimateItemTexts Texts(const char* description, const char* quantity, const char* unitCost,
                        const char* hours, const char* rate) {
  return {description, quantity, "m2", unitCost, hours, rate, "1"};
}

TEST(EstimateItemFields, ShownTrimmedWithShortNumbers) {
  // The single 1234567.8 comes out as 1234568, seven digits in all. The description keeps its
  // leading space, since that space is what makes the line a heading.
  const EstimateItem item = EstimateLine(" Walls", 0.5f, "m2", 12.5f, 0, 1234567.8f, 3);
  const EstimateItemTexts expected = {" Walls", ".5", "m2", "12.5", "0", "1234568", "3"};
  EXPECT_EQ(EstimateItemFieldTexts(item), expected);
}

struct AmountField {
  std::size_t field;
  float EstimateItem::*member;
};
constexpr AmountField kAmounts[] = {{kItemQuantity, &EstimateItem::quantity},
                                    {kItemUnitCost, &EstimateItem::unitCost},
                                    {kItemTotalHours, &EstimateItem::totalHours},
                                    {kItemHourlyRate, &EstimateItem::hourlyRate},
                                    {kItemActualCost, &EstimateItem::actualCost}};

TEST(StoreEstimateItem, AmountsTakenTruncatedAndWithinRange) {
  struct Case {
    const char* typed;
    float stored;
    const char* shown;
  };
  // Decimals beyond the second are cut, so 12.3456 gives 12.34 where rounding would give 12.35. An
  // amount of 1000000 or one below zero becomes 0, and text after the number is dropped. The
  // accepted figure is written back into the texts with a leading space, but an empty field stays
  // empty while 0 is stored.
  const Case cases[] = {
      {"12.3456", 12.34f, " 12.34"}, {"1000000", 0, " 0"}, {"-5", 0, " 0"}, {"", 0, ""},
      {" 7.5 ", 7.5f, " 7.5"},       {"3abc", 3, " 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    for (const auto& [field, member] : kAmounts) {
      EstimateItemTexts texts = Texts("Wall", "1", "1", "1", "1");
      texts[field] = c.typed;
      EstimateItem item;
      DocState state = DocState::kUnchanged;
      bool stale = false;
      StoreEstimateItem(texts, item, EstimateItem(), "", state, stale);
      EXPECT_EQ(item.*member, c.stored) << "field " << field;
      EXPECT_EQ(texts[field], c.shown) << "field " << field;
    }
  }
}

TEST(StoreEstimateItem, ModifiedOnlyWhenTheFieldsChanged) {
  const EstimateItem before = EstimateLine("Brickwork", 12.5f, "m2", 0.5f, 3, 12, 100);
  const EstimateItemTexts shown = EstimateItemFieldTexts(before);
  // Storing compares the texts with this snapshot, so an item that was shown and stored again
  // unchanged does not mark the document modified.
  const std::string snapshot = EstimateItemSnapshot(shown);
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change);
    EstimateItemTexts texts = shown;
    if (change) texts[kItemUnits] = "m3";
    EstimateItem item = before;
    DocState state = DocState::kUnchanged;
    bool stale = false;
    StoreEstimateItem(texts, item, EstimateItem(), snapshot, state, stale);
    EXPECT_EQ(state, change ? DocState::kModified : DocState::kUnchanged);
    // The flag is raised even when the texts match the snapshot, unlike the state.
    EXPECT_TRUE(stale);
    EXPECT_EQ(item.units.str(), change ? "m3   " : "m2   ");
    EXPECT_EQ(item.quantity, 12.5f);
    EXPECT_EQ(item.description.str(), PadRight("Brickwork", 30));
  }
}

TEST(StoreEstimateItem, AHeadingKeepsOnlyItsDescription) {
  EstimateItemTexts texts = Texts(" Walls", "2", "10", "3", "12");
  EstimateItem item = EstimateLine("Old item", 4, "m", 5, 6, 7, 8);
  item.filler[0] = 9;
  DocState state = DocState::kUnchanged;
  bool stale = false;
  StoreEstimateItem(texts, item, EstimateItem(), "", state, stale);
  // The leading space makes the line a heading, so the old amounts, units and filler are wiped and
  // the typed amounts are not taken.
  EstimateItem expected;
  expected.description = " Walls";
  EXPECT_EQ(item, expected);
  EXPECT_EQ(state, DocState::kModified);
}

TEST(ComputeItemCosts, FollowTheTextsAsTyped) {
  struct Case {
    EstimateItemTexts texts;
    float profit;
    const char* material;
    const char* labour;
    const char* net;
    const char* quote;
  };
  // In the first case 2 x 10.125 = 20.25 and 3 x 12.50 = 37.50 add up to 57.75, and 20% profit
  // makes 69.30. Negative amounts come out as 0.00, and an empty description still gets its costs,
  // unlike a heading. A quantity of 9E99 makes the material N/A and carries on into net and quote,
  // while the labour keeps its 4.00.
  const Case cases[] = {
      {Texts("Wall", "2", "10.125", "3", "12.50"), 20, "20.25", "37.50", "57.75", "69.30"},
      {Texts("Wall", "2", "10.125", "3", "12.50"), 0, "20.25", "37.50", "57.75", "57.75"},
      {Texts(" Walls", "2", "10.125", "3", "12.50"), 20, "0.00", "0.00", "0.00", "0.00"},
      {Texts("Wall", "0", "10", "1", "5"), 0, "0.00", "5.00", "5.00", "5.00"},
      {Texts("Wall", "-2", "10", "-1", "5"), 0, "0.00", "0.00", "0.00", "0.00"},
      {Texts("Wall", "1000000", "2x", "", ""), 0, "2,000,000.00", "0.00", "2,000,000.00",
       "2,000,000.00"},
      {Texts("", "abc", "1", "2", "2"), 0, "0.00", "4.00", "4.00", "4.00"},
      {Texts("Wall", "9E99", "1", "2", "2"), 20, "N/A", "4.00", "N/A", "N/A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[kItemDescription] + "|" + c.texts[kItemQuantity]);
    const ItemCosts costs = ComputeItemCosts(c.texts, c.profit);
    EXPECT_EQ(ItemCostText(costs.material), Figure(c.material));
    EXPECT_EQ(ItemCostText(costs.labour), Figure(c.labour));
    EXPECT_EQ(ItemCostText(costs.net), Figure(c.net));
    EXPECT_EQ(ItemCostText(costs.quote), Figure(c.quote));
  }
}

TEST(JobFigure, FirstFiveCharactersWithinZeroToAThousand) {
  struct Case {
    const char* text;
    double value;
  };
  // Outer blanks go before the five characters are taken, or the padded 1000 would read as 100.
  // 123456 is cut to 12345, which is out of range and gives 0, while 1000.9 is cut to 1000 and
  // passes.
  const Case cases[] = {{"1500", 0},        {"20.5", 20.5}, {"  1000  ", 1000},
                        {"-1", 0},          {"abc", 0},     {"123456", 0},
                        {"12.5678", 12.56}, {"", 0},        {"1000.9", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(JobFigure(c.text), c.value);
  }
}

TEST(StoreJobDetails, MenRoundHalvesToEvenAndTheStateIsModified) {
  JobDetails job;
  job.jobTexts[0] = "J-42";
  JobDetailTexts texts = JobDetailFieldTexts(job);
  EXPECT_EQ(texts[kJobReference], "J-42");
  EXPECT_EQ(texts[kJobProfit], "20");
  EXPECT_EQ(texts[kJobTaxRate], "17.5");
  EXPECT_EQ(texts[kJobMen], "2");
  for (const auto& [men, stored] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"7", 7}}) {
    SCOPED_TRACE(men);
    texts[kJobClient] = "Mrs Smith";
    // Above the limit of 1000, so the profit is stored as 0 rather than capped.
    texts[kJobProfit] = "1500";
    texts[kJobTaxRate] = "20.5";
    texts[kJobMen] = men;
    DocState state = DocState::kUnchanged;
    StoreJobDetails(texts, job, state);
    EXPECT_EQ(state, DocState::kModified);
    EXPECT_EQ(job.numberOfMen, stored);
    EXPECT_EQ(job.profitPercent, 0);
    EXPECT_EQ(job.taxRate, 20.5f);
    EXPECT_EQ(job.jobTexts[kJobClient].str(), PadRight("Mrs Smith", 60));
  }
}

}  // namespace
}  // namespace korva
