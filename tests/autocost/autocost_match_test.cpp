// The matching rules on small fixtures, and the indexed run held to a plain line-by-line
// costing of the same rules over random estimates and databases.
#include "autocost/autocost_match.h"

#include <gtest/gtest.h>

#include <random>

#include "core/numtext.h"
#include "support/autocost_reference.h"

namespace korva {
namespace {

EstimateItem Line(std::string_view description, float quantity = 1) {
  EstimateItem line;
  line.description = description;
  line.quantity = quantity;
  return line;
}

MaterialItem Item(std::string_view description, float unitCost, float hours = 0.5f, float rate = 12,
                  std::string_view units = "m2") {
  MaterialItem item;
  item.description = description;
  item.unitCost = unitCost;
  item.hoursPerUnit = hours;
  item.hourlyRate = rate;
  item.units = units;
  return item;
}

EstimateDoc Estimate(const std::vector<EstimateItem>& lines) {
  EstimateDoc doc;
  SizeEstimateTable(doc, 1001);
  doc.job.estimateItemCount = static_cast<std::int16_t>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) doc.items[i + 1] = lines[i];
  doc.estimateState = DocState::kUnchanged;
  return doc;
}

CostStatistics Cost(EstimateDoc& doc, const std::vector<MaterialItem>& items, CostOptions options,
                    CostRange range = {1, 1000}) {
  range.last = std::min<int>(range.last, doc.job.estimateItemCount);
  const LineWordIndex index(doc.items, range);
  CostStatistics stats;
  CostProgress progress;
  EXPECT_TRUE(CostWithDbase(doc, items, options, index, stats, progress));
  return stats;
}

TEST(ItemWordsTest, CutsAtEverySpaceUpToNineWords) {
  struct Case {
    const char* description;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"  BRICK Wall  ", {" brick ", " wall "}},
      {"brick  wall", {" brick ", "  ", " wall "}},
      {"brick, wall.", {" brick, ", " wall. "}},
      {"a b c d e f g h i j k", {" a ", " b ", " c ", " d ", " e ", " f ", " g ", " h ", " i "}},
      {"   ", {"  "}},  // nothing but the empty word (an empty item is never costed)
  };
  for (const Case& c : cases) EXPECT_EQ(ItemWords(c.description), c.words) << c.description;
}

TEST(CountWordMatchesTest, WordsAreFoundBetweenSpacesOfTheWholeField) {
  struct Case {
    const char* item;
    const char* line;
    int hits;
  };
  const Case cases[] = {
      {"face brick wall 102mm", "build face brick wall in bond", 3},
      {"wall", "Brick wall.", 0},        // punctuation is part of the word
      {"brick brick", "brick wall", 2},  // a repeated word counts twice
      {"brick  wall", "brick wall", 3},  // the empty word: the field's trailing spaces
      {"brick  wall", "123456789012345678901234567 xy", 0},  // 30 characters, no two spaces
      {"fix", "Fixing", 0},
      {"FIX", "fix", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountWordMatches(ItemWords(c.item), Line(c.line)), c.hits)
        << c.item << " / " << c.line;
  }
}

TEST(CostWithDbaseTest, ExactAndWordMatchesAsTheRulesGiveThem) {
  CostOptions options;
  // Exact, case and outer spaces ignored; the trailing full stop is no exact match, and its
  // "wall." is no "wall".
  {
    EstimateDoc doc = Estimate({Line("Brick wall"), Line("Brick wall.")});
    const auto stats = Cost(doc, {Item("  BRICK WALL  ", 7)}, options);
    EXPECT_EQ(doc.items[1].unitCost, 7);
    EXPECT_EQ(doc.items[2].unitCost, 0);
    EXPECT_EQ(stats.exactMatches, 1);
    EXPECT_EQ(stats.totalMatches, 1);
    EXPECT_EQ(doc.estimateState, DocState::kModified);
  }
  // Three words apply; a later item with three replaces it, a later one with two does not.
  {
    EstimateDoc doc = Estimate({Line("build face brick wall in bond")});
    Cost(doc, {Item("face brick wall 102mm", 1), Item("wall face brick", 2), Item("brick wall", 3)},
         options);
    EXPECT_EQ(doc.items[1].unitCost, 2);
  }
  // Headings are never costed, nor is a line matched exactly touched by later word matches;
  // a later exact match applies again.
  {
    EstimateDoc doc = Estimate({Line(" brick wall face"), Line("brick wall face")});
    const auto stats = Cost(
        doc, {Item("brick wall face", 1), Item("face brick wall x", 2), Item("BRICK WALL FACE", 3)},
        options);
    EXPECT_EQ(doc.items[1].unitCost, 0);
    EXPECT_EQ(doc.items[2].unitCost, 3);
    EXPECT_EQ(stats.exactMatches, 2);
    EXPECT_EQ(stats.totalMatches, 2);
  }
  // Only the range is costed.
  {
    EstimateDoc doc = Estimate({Line("brick wall face"), Line("brick wall face")});
    Cost(doc, {Item("brick wall face", 1)}, options, {2, 2});
    EXPECT_EQ(doc.items[1].unitCost, 0);
    EXPECT_EQ(doc.items[2].unitCost, 1);
  }
}

TEST(ApplyMaterialRatesTest, FillsOnlyEmptyFieldsUnlessReplacing) {
  const MaterialItem item = Item("x", 5, 0.25f, 20, "m3");
  EstimateItem line = Line("x", 8);
  line.unitCost = 3;
  line.units = "nr";
  CostStatistics stats;
  ASSERT_TRUE(ApplyMaterialRates(line, item, {3, false, true}, stats));
  EXPECT_EQ(line.unitCost, 3);
  EXPECT_EQ(line.units.str(), "nr   ");
  EXPECT_EQ(line.hourlyRate, 20);
  EXPECT_EQ(line.totalHours, 2);
  ASSERT_TRUE(ApplyMaterialRates(line, item, {3, true, true}, stats));
  EXPECT_EQ(line.unitCost, 5);
  EXPECT_EQ(line.units.str(), "m3   ");
  EXPECT_EQ(stats.totalMatches, 2);

  // No quantity: left alone, but an exact match still counts as one.
  EstimateDoc doc = Estimate({Line("brick wall", 0)});
  const auto zero = Cost(doc, {Item("brick wall", 9)}, {3, true, false});
  EXPECT_EQ(doc.items[1].unitCost, 0);
  EXPECT_EQ(zero.exactMatches, 1);
  EXPECT_EQ(zero.totalMatches, 0);
  EXPECT_EQ(doc.estimateState, DocState::kUnchanged);
}

TEST(CostWithDbaseTest, StopsBeforeTheNextItemWhenAsked) {
  struct StopAt : CostProgress {
    int at;
    explicit StopAt(int n) : at(n) {}
    bool Poll(int item, int) override { return item == at; }
  } progress(2);
  EstimateDoc doc = Estimate({Line("brick wall face")});
  const LineWordIndex index(doc.items, {1, 1});
  CostStatistics stats;
  EXPECT_FALSE(CostWithDbase(doc,
                             std::vector{Item("brick wall face", 1), Item("brick wall face", 2)},
                             {}, index, stats, progress));
  EXPECT_EQ(doc.items[1].unitCost, 1);
}

// Random texts from a small vocabulary, so that words and whole descriptions recur; with
// punctuation, upper case, leading spaces (headings) and runs of spaces.
std::string RandomText(std::mt19937& rng, int maxWords) {
  static const char* const kWords[] = {"brick", "Wall", "wall.", "face", "BLOCK", "pipe",
                                       "15mm",  "a",    "fix",   "x",    "tile",  "door,"};
  std::string text;
  const int words = std::uniform_int_distribution<int>(0, maxWords)(rng);
  for (int w = 0; w < words; ++w) {
    if (w > 0) text += std::uniform_int_distribution<int>(0, 6)(rng) == 0 ? "  " : " ";
    text += kWords[std::uniform_int_distribution<std::size_t>(0, std::size(kWords) - 1)(rng)];
  }
  if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) text = " " + text;
  return text;
}

TEST(CostWithDbaseTest, IndexedRunEqualsThePlainOne) {
  std::mt19937 rng(20261225);
  std::int64_t applied = 0;
  std::int64_t exact = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<EstimateItem> lines;
    const int lineCount = std::uniform_int_distribution<int>(1, 60)(rng);
    for (int i = 0; i < lineCount; ++i) {
      EstimateItem line = Line(RandomText(rng, 7), static_cast<float>(rng() % 3));
      if (rng() % 3 == 0) line.unitCost = 4;
      if (rng() % 4 == 0) line.units = "nr";
      lines.push_back(line);
    }
    std::vector<std::vector<MaterialItem>> databases(std::uniform_int_distribution<int>(1, 3)(rng));
    for (auto& db : databases) {
      const int items = std::uniform_int_distribution<int>(1, 40)(rng);
      for (int t = 0; t < items; ++t)
        db.push_back(Item(RandomText(rng, 12), static_cast<float>(t + 1),
                          0.5f * static_cast<float>(t), static_cast<float>(rng() % 5),
                          rng() % 2 ? "m" : " "));
    }
    const CostOptions options{static_cast<std::int16_t>(rng() % 8 + 2), rng() % 2 == 0,
                              rng() % 2 == 0};
    const int first = std::uniform_int_distribution<int>(1, lineCount)(rng);
    const CostRange range{first, std::uniform_int_distribution<int>(first - 1, lineCount)(rng)};

    EstimateDoc fast = Estimate(lines);
    EstimateDoc plain = Estimate(lines);
    CostStatistics fastStats;
    CostStatistics plainStats;
    const LineWordIndex index(fast.items, range);
    CostProgress progress;
    for (const auto& db : databases) {
      CostWithDbase(fast, db, options, index, fastStats, progress);
      testing::ReferenceCostWithDbase(plain, db, options, range, plainStats);
    }
    EXPECT_EQ(fastStats, plainStats);
    applied += plainStats.totalMatches;
    exact += plainStats.exactMatches;
    EXPECT_EQ(fast.estimateState, plain.estimateState);
    for (int i = 1; i <= lineCount; ++i)
      ASSERT_EQ(fast.items[static_cast<std::size_t>(i)], plain.items[static_cast<std::size_t>(i)])
          << "line " << i;
  }
  // The random cases reach both kinds of match often.
  EXPECT_GT(applied, 1000);
  EXPECT_GT(exact, 50);
}

}  // namespace
}  // namespace korva
