/*
 * Builds pairs of small estimates in memory, compares them and checks the answer against results
 * written out by hand. Doc turns a list of lines into a document, DiffEstimates turns two
 * documents into differences, and Shown flattens each difference into one short string. The
 * strings are compared as whole vectors, so their order counts as well as their content. Two
 * further tests check section quotes as money and call AlignSequences directly on lists of about a
 * thousand descriptions.
 */
#include "estimate/estimate_diff.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;
using Lines = std::vector<EstimateItem>;

// Two sections, a blank line between them.
Lines BaseLines() {
  return {EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
          EstimateLine("Brick wall", 10, "m2", 5, 2, 15, 0),
          EstimateLine("Coping", 4, "m", 2.5f, 1, 15, 0),
          EstimateLine("Damp course", 10, "m", 1.2f, 0.5f, 15, 0),
          EstimateLine("", 0, "", 0, 0, 0, 0),
          EstimateLine(" Roof", 0, "", 0, 0, 0, 0),
          EstimateLine("Tiles", 20, "m2", 3, 4, 15, 0),
          EstimateLine("Gutters", 6, "m", 4, 1, 15, 0)};
}

// Slot 0 of the item table stays unused, so the table is one longer than the list and lines[0]
// lands in items[1]; the count leaves that slot out.
EstimateDoc Doc(const Lines& lines) {
  EstimateDoc doc;
  doc.job.jobTexts[2] = "A. Client";
  doc.job.estimateItemCount = static_cast<std::int16_t>(lines.size());
  doc.items.resize(lines.size() + 1);
  std::copy(lines.begin(), lines.end(), doc.items.begin() + 1);
  return doc;
}

std::string Shown(const DiffValue& v) {
  // to_string writes six decimals and the cut keeps five characters without rounding: 20 gives
  // 20.00 and -2 gives -2.00. Text is quoted so that an empty value still shows.
  return v.number ? std::to_string(*v.number).substr(0, 5) : "'" + v.text + "'";
}

// One difference as a short line: kind, old and new line numbers, description, field.
std::string Shown(const EstimateDifference& d) {
  // Indexed by the value of the kind, so the order here must follow the order of the enum.
  static const char* const kinds[] = {"job", "+", "-", ">", "~"};
  std::string text = std::string(kinds[static_cast<int>(d.kind)]) + " " +
                     std::to_string(d.oldLine) + ":" + std::to_string(d.newLine) + " " +
                     d.description;
  if (d.field != DiffField::kNone)
    text += " | " + std::string(DiffFieldName(d.field)) + " " + Shown(d.oldValue) + " " +
            Shown(d.newValue);
  return text;
}

std::vector<std::string> Differences(const EstimateDoc& older, const EstimateDoc& newer) {
  std::vector<std::string> shown;
  for (const EstimateDifference& d : DiffEstimates(older, newer)) shown.push_back(Shown(d));
  return shown;
}

// The target index counts in the list after the line is taken out: with eight lines, moving 3 to 7
// inserts behind the seven that remain.
Lines Moved(Lines lines, std::size_t from, std::size_t to) {
  const EstimateItem line = lines[from];
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(to), line);
  return lines;
}

TEST(EstimateDiff, PairsOfEstimates) {
  struct Case {
    const char* what;
    std::function<void(EstimateDoc&)> change;  // made to the base to give the new estimate
    std::vector<std::string> expected;
  };
  // Lets a case edit a plain list without slot 0. The result is made into a new document, so count
  // and table size follow an insert or a removal, and the job details start again from Doc.
  const auto lines = [](std::function<void(Lines&)> edit) {
    return [edit](EstimateDoc& doc) {
      Lines l(doc.items.begin() + 1, doc.items.end());
      edit(l);
      doc = Doc(l);
    };
  };
  const Case cases[] = {
      {"identical", [](EstimateDoc&) {}, {}},
      {"one field changed",
       [](EstimateDoc& doc) { doc.items[7].quantity = 22; },
       {"~ 7:7 Tiles | Quantity 20.00 22.00"}},
      {"units changed to none",
       [](EstimateDoc& doc) { doc.items[3].units = ""; },
       {"~ 3:3 Coping | Units 'm' ''"}},
      // The lines after it keep their pairs: nothing else is told.
      {"a line inserted in the middle",
       lines([](Lines& l) {
         l.insert(l.begin() + 2, EstimateLine("Wall ties", 50, "nr", 0.2f, 0, 0, 0));
       }),
       {"+ 0:3 Wall ties"}},
      {"a line inserted at the top and one removed at the end",
       lines([](Lines& l) {
         l.insert(l.begin(), EstimateLine("Survey", 1, "", 300, 0, 0, 0));
         l.pop_back();
       }),
       {"+ 0:1 Survey", "- 8:0 Gutters"}},
      {"a line moved", lines([](Lines& l) { l = Moved(l, 3, 7); }), {"> 4:8 Damp course"}},
      {"a line moved and changed",
       lines([](Lines& l) {
         l = Moved(l, 7, 1);
         l[1].unitCost = 4.5f;
       }),
       {"> 8:2 Gutters", "~ 8:2 Gutters | Cost 1 Unit 4.000 4.500"}},
      {"two lines swapped", lines([](Lines& l) { std::swap(l[6], l[7]); }), {"> 7:8 Tiles"}},
      {"a section removed",
       lines([](Lines& l) { l.resize(4); }),
       {"- 5:0 ", "- 6:0  Roof", "- 7:0 Tiles", "- 8:0 Gutters"}},
      {"a removed line is told where it stood, before what came in its place",
       lines([](Lines& l) { l[2] = EstimateLine("Coping stone", 4, "m", 2.5f, 1, 15, 0); }),
       {"- 3:0 Coping", "+ 0:3 Coping stone"}},
      {"the job details changed",
       [](EstimateDoc& doc) {
         doc.job.jobTexts[2] = "B. Client";
         doc.job.jobTexts[4] = "1 May";
         doc.job.profitPercent = 25;
         doc.job.password = "secret";
       },
       {"job 0:0  | Client 'A. Client' 'B. Client'", "job 0:0  | Date '' '1 May'",
        "job 0:0  | Profit % 20.00 25.00", "job 0:0  | Password 'not protected' 'protected'"}},
      // A heading holds the schedule: the days the user gave count, the figures the schedule
      // works out from the rest do not.
      {"a section's schedule",
       [](EstimateDoc& doc) {
         // On a heading the units text gives the users days, read as the number 5, and the unit
         // cost gives the days from the previous end.
         doc.items[6].units = " 5";
         doc.items[6].unitCost = -2;
         doc.items[6].quantity = 3;
         doc.items[6].totalHours = 8;
         doc.items[5].quantity = 1;  // a blank line has no fields
       },
       {"~ 6:6  Roof | Users Days 0.000 5.000",
        "~ 6:6  Roof | Days from Previous End 0.000 -2.00"}},
  };
  for (const Case& c : cases) {
    const EstimateDoc older = Doc(BaseLines());
    EstimateDoc newer = Doc(BaseLines());
    c.change(newer);
    EXPECT_EQ(Differences(older, newer), c.expected) << c.what;
  }
}

// Lines of the same description pair in order: the first with the first.
TEST(EstimateDiff, IdenticalDescriptionsPairInOrder) {
  const auto brick = [](float quantity) {
    return EstimateLine("Brick wall", quantity, "m2", 5, 0, 0, 0);
  };
  struct Case {
    const char* what;
    Lines older;
    Lines newer;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"the last one removed", {brick(10), brick(20)}, {brick(10)}, {"- 2:0 Brick wall"}},
      {"one of two taken out: the first pairs with the first",
       {brick(10), brick(20)},
       {brick(20)},
       {"~ 1:1 Brick wall | Quantity 10.00 20.00", "- 2:0 Brick wall"}},
      {"a line put between them",
       {brick(10), brick(20)},
       {brick(10), EstimateLine("Ties", 1, "", 0, 0, 0, 0), brick(25)},
       {"+ 0:2 Ties", "~ 2:3 Brick wall | Quantity 20.00 25.00"}},
      {"blank lines",
       {EstimateLine("A", 1, "", 0, 0, 0, 0), EstimateLine("", 0, "", 0, 0, 0, 0),
        EstimateLine("B", 1, "", 0, 0, 0, 0), EstimateLine("", 0, "", 0, 0, 0, 0)},
       {EstimateLine("A", 1, "", 0, 0, 0, 0), EstimateLine("", 0, "", 0, 0, 0, 0),
        EstimateLine("", 0, "", 0, 0, 0, 0), EstimateLine("B", 1, "", 0, 0, 0, 0),
        EstimateLine("", 0, "", 0, 0, 0, 0)},
       {"+ 0:3 "}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Differences(Doc(c.older), Doc(c.newer)), c.expected) << c.what;
}

TEST(EstimateDiff, SectionQuotesBeforeAndAfter) {
  // Walls: (50 + 30 + 10 + 15 + 12 + 7.5) × 1.2 = 149.40; Roof: (60 + 60 + 24 + 15) × 1.2 = 190.80.
  const EstimateDoc older = Doc(BaseLines());
  Lines l = BaseLines();
  l.resize(4);
  l[1].quantity = 20;  // +50 × 1.2
  l.push_back(EstimateLine(" Drains", 0, "", 0, 0, 0, 0));
  l.push_back(EstimateLine("Pipe", 10, "m", 10, 0, 0, 0));
  const auto changes = DiffSectionQuotes(older, Doc(l));
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].description, " Walls");
  EXPECT_EQ(changes[0].before, Money::FromDouble(149.4));
  EXPECT_EQ(changes[0].after, Money::FromDouble(209.4));
  EXPECT_EQ(changes[1].description, " Roof");
  EXPECT_EQ(changes[1].before, Money::FromDouble(190.8));
  // A section found on one side alone has no amount on the other, which is not the same as zero.
  EXPECT_FALSE(changes[1].after);
  EXPECT_EQ(changes[2].description, " Drains");
  EXPECT_FALSE(changes[2].before);
  EXPECT_EQ(changes[2].after, Money::FromDouble(120));
}

// The largest estimates, with every description the same (no anchors at all), none in
// common, or every one found once on each side in another order (bench/bench_diff times them).
TEST(EstimateDiff, TheLargestEstimatesAlignAsSequences) {
  std::vector<std::string> same(1000, "Brick wall");
  std::vector<std::string> shifted;
  std::vector<std::string> distinct;
  for (int i = 0; i < 1000; ++i) {
    distinct.push_back("Line " + std::to_string(i));
    // 7919 shares no factor with 1000, so the remainders take each value from 0 to 999 once (0,
    // 919, 838 and on): the same descriptions in another order.
    shifted.push_back("Line " + std::to_string((i * 7919) % 1000));
  }
  EXPECT_EQ(AlignSequences(same, std::vector<std::string>(999, "Brick wall")).size(), 999u);
  EXPECT_EQ(AlignSequences(distinct, same).size(), 0u);
  const auto pairs = AlignSequences(distinct, shifted);
  // Both indexes must rise from pair to pair, so no line is used twice and no two pairs cross.
  for (std::size_t k = 1; k < pairs.size(); ++k) {
    EXPECT_LT(pairs[k - 1].first, pairs[k].first);
    EXPECT_LT(pairs[k - 1].second, pairs[k].second);
  }
}

}  // namespace
}  // namespace korva
