// Replicate in the estimate: the count as typed, the range it reaches, the fields it copies
// and the lines it passes over.
#include "estimate/replicate.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numtext.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

// The length is checked first and blanks count towards it, so a 1 with four blanks is too long
// although it would read as 1, and 20000 is too long rather than out of range. What passes is read
// for its leading number and rounded, 1.5 giving 2, and must lie from 1 to 2000; otherwise n is 0.
TEST(ReplicateCountTest, ReadsTheLeadingNumberOfAtMostFourCharacters) {
  struct Case {
    const char* text;
    ReplicateCount::Verdict verdict;
    int n;
  } cases[] = {
      {"1", ReplicateCount::kValid, 1},         {"2000", ReplicateCount::kValid, 2000},
      {"3x", ReplicateCount::kValid, 3},        {"1.5", ReplicateCount::kValid, 2},
      {"2001", ReplicateCount::kOutOfRange, 0}, {"0", ReplicateCount::kOutOfRange, 0},
      {"", ReplicateCount::kOutOfRange, 0},     {"-5", ReplicateCount::kOutOfRange, 0},
      {"abc", ReplicateCount::kOutOfRange, 0},  {"9E99", ReplicateCount::kOutOfRange, 0},
      {"20000", ReplicateCount::kTooLong, 0},   {"1   ", ReplicateCount::kValid, 1},
      {"1    ", ReplicateCount::kTooLong, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ReplicateCount count = ReadReplicateCount(c.text);
    EXPECT_EQ(count.verdict, c.verdict);
    EXPECT_EQ(count.n, c.n);
  }
}

// Six lines with their own actual costs; line 2 is the usual selected one.
EstimateDoc Walls() {
  EstimateDoc doc;
  SizeEstimateTable(doc, 10);
  const EstimateItem lines[] = {
      EstimateLine("Apron", 1, "m", 1, 1, 10, 11),  EstimateLine("Brick", 5, "m2", 3, 2, 15, 12),
      EstimateLine("Coping", 3, "m", 4, 1, 12, 13), EstimateLine(" WALLS", 0, "", 0, 0, 0, 14),
      EstimateLine("", 0, "", 0, 0, 0, 15),         EstimateLine("Tile", 6, "nr", 2, 3, 14, 16)};
  // Index 0 is not a numbered line, so the lines go in from 1. Each actual cost is 10 plus its
  // line number, which shows whether one was copied to another line.
  for (std::size_t i = 0; i < std::size(lines); ++i) doc.items[i + 1] = lines[i];
  doc.job.estimateItemCount = 6;
  doc.estimateState = DocState::kUnchanged;
  return doc;
}

// The lines by their first letters ('_' a heading, '.' a blank line) and their quantities.
std::string Letters(const EstimateDoc& doc) {
  std::string word;
  for (int i = 1; i <= doc.job.estimateItemCount; ++i) {
    const EstimateItem& item = doc.items[static_cast<std::size_t>(i)];
    const LineKind kind = KindOf(item);
    word += kind == LineKind::BlankLine        ? '.'
            : kind == LineKind::SectionHeading ? '_'
                                               : item.description[0];
  }
  return word;
}

std::string Quantities(const EstimateDoc& doc) {
  std::string digits;
  // The character ahead of the digits is dropped, so each line gives one digit as long as its
  // quantity is a whole number below ten.
  for (int i = 1; i <= doc.job.estimateItemCount; ++i)
    digits += DecimalText(doc.items[static_cast<std::size_t>(i)].quantity).substr(1);
  return digits;
}

constexpr EstimateFieldChoice kQuantity{.quantity = true};
constexpr EstimateFieldChoice kWordsAndQuantity{.description = true, .quantity = true};
// None of the six choices stands for the actual cost, so even this one leaves that field alone.
constexpr EstimateFieldChoice kAll{true, true, true, true, true, true};

TEST(ReplicateEstimateTest, FillsTheNextItemsAndPassesOverHeadingsUnlessAskedToFillThem) {
  struct Case {
    const char* name;
    int current;
    int n;
    EstimateFieldChoice fields;
    bool fillEmpty;
    const char* letters;
    const char* quantities;
  } cases[] = {
      {"the default count, quantity", 2, 1, kQuantity, true, "ABC_.T", "155006"},
      {"filling empty entries", 2, 4, kWordsAndQuantity, true, "ABBBBB", "155555"},
      {"headings and blank lines kept", 2, 4, kWordsAndQuantity, false, "ABB_.B", "155005"},
      {"a count past the last item", 2, 2000, kQuantity, false, "ABC_.T", "155005"},
      {"the last item", 6, 1, kAll, true, "ABC_.T", "153006"},
      {"from a heading, into costed items only", 4, 2, kQuantity, false, "ABC_.T", "153000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateDoc doc = Walls();
    doc.currentItem = static_cast<std::int16_t>(c.current);
    ReplicateEstimateItem(doc, c.n, c.fields, c.fillEmpty);
    EXPECT_EQ(Letters(doc), c.letters);
    EXPECT_EQ(Quantities(doc), c.quantities);
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(doc.items[static_cast<std::size_t>(i)].actualCost, 10.0f + i) << "never copied";
    EXPECT_EQ(doc.estimateState, DocState::kModified) << "modified, copied or not";
  }
}

TEST(ReplicateEstimateTest, CopiesEachChosenFieldAsStoredAndNothingElse) {
  EstimateDoc doc = Walls();
  doc.items[2].filler[0] = 0xAB;
  doc.items[2].unitCost = 0.1f;
  doc.currentItem = 2;
  ReplicateEstimateItem(doc, 1, kAll, true);
  EstimateItem expected = doc.items[2];
  expected.actualCost = 13;
  expected.filler = {};
  EXPECT_EQ(doc.items[3], expected);

  doc = Walls();
  doc.currentItem = 2;
  ReplicateEstimateItem(doc, 1, {.units = true, .totalHours = true}, true);
  expected = Walls().items[3];
  expected.units = "m2";
  expected.totalHours = 2;
  EXPECT_EQ(doc.items[3], expected);
}

}  // namespace
}  // namespace korva
