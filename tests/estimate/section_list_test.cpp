/*
 * Checks the section list on small estimates built in memory: the table of sections by value, the
 * graphs, the cut for memory and the way back from a list line to its item. The order of the items
 * matters, since a description with a leading space opens a section, a blank one ends it, and the
 * items in between count towards it. BuildSectionList turns them into lines, a view mode and two
 * flags. Where lines are compared it is as whole strings, so padding and column widths count as
 * much as the figures.
 */
#include "estimate/section_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/numtext.h"

namespace korva {
namespace {

// The zero defaults let a description alone make a heading or a blank line without any cost.
EstimateItem Line(std::string_view description, float quantity = 0, float unitCost = 0,
                  float totalHours = 0, float hourlyRate = 0) {
  EstimateItem item;
  item.description = description;
  item.quantity = quantity;
  item.unitCost = unitCost;
  item.totalHours = totalHours;
  item.hourlyRate = hourlyRate;
  return item;
}

// Lines of the table open with the description padded to 30 characters; the four figures after it
// are right-aligned in 11 characters each.
std::string Desc(std::string_view text) {
  return PadRight(text, 30);
}

constexpr std::int64_t kPlentyOfMemory = 1 << 20;
const Money kTwentyPercent = ComputeProfitFactor(20);
const Money kNoProfit = ComputeProfitFactor(0);

// clang-format off
TEST(SectionList, OneLinePerHeadingWithoutBlankLines) {
  const std::vector<EstimateItem> items = {
      Line("Prelims", 1, 100),          // before any heading: in no section
      Line(" Foundations"),
      Line("Concrete", 2, 60, 4, 15),   // material 120, labour 60
      Line("Trench", 10, 5, 6, 15),     // material 50, labour 90
      Line(" Walls"),                   // right after an item
      Line("Bricks", 2000, 0.5f, 20, 15),
      Line(" Roof"),
      Line("Tiles", 100, 1.2f, 10, 15.5f),
      Line(""),
      Line("Stray", 1, 1000),           // after the blank line: in no section
  };
  // For Foundations the material is 2 x 60 + 10 x 5 = 170, the labour (4 + 6) x 15 = 150 and the
  // quote (170 + 150) x 1.2 = 384. The costs of Prelims and Stray enter no line, and thousands are
  // set apart by a space.
  const SectionList list = BuildSectionList(SectionListKind::kSectionsByValue, items,
                                            kTwentyPercent, '-', kPlentyOfMemory);
  //                                     hours      labour    material       quote
  const std::vector<std::string> expected = {
      Desc(" Foundations") + "         10" "        150" "        170" "        384",
      Desc(" Walls") +       "         20" "        300" "      1 000" "      1 560",
      Desc(" Roof") +        "         10" "        155" "        120" "        330",
  };
  EXPECT_EQ(list.lines, expected);
  EXPECT_EQ(list.viewMode, ViewMode::kSectionValueView);
  EXPECT_FALSE(list.noHeadings);
  EXPECT_FALSE(list.cutForMemory);
}
// clang-format on

// One section per value, each of a heading and one item whose material and labour both
// cost the value.
std::vector<EstimateItem> Sections(const std::vector<float>& values) {
  std::vector<EstimateItem> items;
  for (std::size_t i = 0; i < values.size(); ++i) {
    items.push_back(Line(" Section " + std::to_string(i + 1)));
    items.push_back(Line("Item", 1, values[i], 1, values[i]));
  }
  return items;
}

TEST(SectionList, AFigureTooWideForItsColumnShowsNotAvailable) {
  // The material is 1e6 x 10000 = 10 000 000 000, fourteen characters with its spaces, for a
  // column of 11. The quote contains it and is too wide as well, while hours and labour still
  // show.
  const std::vector<EstimateItem> items = {Line(" Tower"), Line("Steel", 1e6f, 10000, 1, 15)};
  const SectionList list =
      BuildSectionList(SectionListKind::kSectionsByValue, items, kNoProfit, '-', kPlentyOfMemory);
  //                                                hours      labour    material       quote
  EXPECT_EQ(list.lines, (std::vector<std::string>{Desc(" Tower") + "          1"
                                                                   "         15"
                                                                   "        N/A"
                                                                   "        N/A"}));
}

// The expected lengths are the value over the scale, rounded half to even, plus 1. With scale 100,
// 5300 gives 53 + 1 = 54 and 2650 gives 26.5, so 26 + 1 = 27. For -250 the sum is -2 + 1, below 0,
// so no bar is drawn; -50 rounds to 0 and keeps a bar of 1.
TEST(SectionList, GraphBarsToTheLargestValue) {
  struct Case {
    const char* what;
    SectionListKind kind;
    std::vector<float> values;
    ViewMode viewMode;
    std::vector<std::size_t> bars;
  } cases[] = {
      // Quotes of twice the values: 5,300 and 2,650, so a scale of 100.
      {"quotes",
       SectionListKind::kSectionTotals,
       {2650, 1325},
       ViewMode::kSectionTotalsGraph,
       {54, 27}},
      {"largest 50 gives scale 1",
       SectionListKind::kSectionMaterials,
       {50, 0},
       ViewMode::kSectionMaterialsGraph,
       {51, 1}},
      {"halves round to even",
       SectionListKind::kSectionMaterials,
       {52.5f, 3.5f},
       ViewMode::kSectionMaterialsGraph,
       {53, 5}},
      {"a negative value too low for a bar",
       SectionListKind::kSectionLabour,
       {5300, -250, -50, 2650},
       ViewMode::kSectionLabourGraph,
       {54, 0, 1, 27}},
      {"nothing above 0",
       SectionListKind::kSectionLabour,
       {-20, -5},
       ViewMode::kSectionLabourGraph,
       {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SectionList list =
        BuildSectionList(c.kind, Sections(c.values), kNoProfit, '=', kPlentyOfMemory);
    std::vector<std::string> expected;
    // Graph lines pad the heading to 24 characters, not the 30 of the table, and a section without
    // a bar still gets its line.
    for (std::size_t i = 0; i < c.bars.size(); ++i)
      expected.push_back(PadRight(" Section " + std::to_string(i + 1), 24) +
                         std::string(c.bars[i], '='));
    EXPECT_EQ(list.lines, expected);
    EXPECT_EQ(list.viewMode, c.viewMode);
  }
}

TEST(SectionList, NoHeadings) {
  // Neither costed item follows a heading, so there is nothing to list and the view falls back to
  // the job details, for the table and the graph alike.
  const std::vector<EstimateItem> items = {Line("Prelims", 1, 100), Line(""), Line("Skip", 1, 5)};
  for (SectionListKind kind :
       {SectionListKind::kSectionsByValue, SectionListKind::kSectionTotals}) {
    const SectionList list = BuildSectionList(kind, items, kNoProfit, '-', kPlentyOfMemory);
    EXPECT_TRUE(list.noHeadings);
    EXPECT_TRUE(list.lines.empty());
    EXPECT_EQ(list.viewMode, ViewMode::kJobDetailsView);
  }
}

TEST(SectionList, CutForMemoryAfterOneSectionTooMany) {
  constexpr std::int64_t kReserved = 32768;
  constexpr std::int64_t kPerSection = 92;
  // The limit is the memory above the reserve divided by 92, kept between 2 and 499, and the list
  // stops one line past it. One byte short of three sections gives a limit of 2, so the three
  // lines are all there and still flagged as cut; with that byte the limit is 3 and nothing is
  // cut.
  struct Case {
    std::int64_t freeMemory;
    int headings;
    std::size_t lines;
    bool cut;
  } cases[] = {
      {kReserved + 2 * kPerSection, 5, 3, true},  {kReserved + 3 * kPerSection - 1, 3, 3, true},
      {kReserved + 3 * kPerSection, 3, 3, false}, {0, 5, 3, true},  // never fewer than 2
      {std::int64_t{1} << 31, 600, 500, true},                      // never more than 499
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeMemory);
    // Headings directly after one another: each ends the one before and starts its own.
    const std::vector<EstimateItem> items(static_cast<std::size_t>(c.headings), Line(" Empty"));
    const SectionList list =
        BuildSectionList(SectionListKind::kSectionsByValue, items, kNoProfit, '-', c.freeMemory);
    EXPECT_EQ(list.lines.size(), c.lines);
    EXPECT_EQ(list.cutForMemory, c.cut);
  }
}

TEST(SectionList, JumpToTheFirstItemSharingTheFirst24Characters) {
  const std::vector<EstimateItem> items = {
      Line("Site clearance", 1, 100),     // 1
      Line(" External walls - phase 1"),  // 2
      Line("Bricks", 100, 0.5f),          // 3
      Line(" External walls - phase 2"),  // 4: its first 24 characters begin item 2
      Line("Blocks", 50, 1),              // 5
      Line(" Roof"),                      // 6
  };
  for (SectionListKind kind :
       {SectionListKind::kSectionsByValue, SectionListKind::kSectionTotals}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const SectionList list = BuildSectionList(kind, items, kNoProfit, '-', kPlentyOfMemory);
    // Asserted rather than expected, because the lines are indexed just below.
    ASSERT_EQ(list.lines.size(), 3u);
    const std::vector<int> jumps = {SectionLineItem(items, list.lines[0]),
                                    SectionLineItem(items, list.lines[1]),
                                    SectionLineItem(items, list.lines[2])};
    EXPECT_EQ(jumps, (std::vector<int>{2, 2, 6}));
  }
  // Item numbers count from 1, so 0 is free to mean that no item matches the line.
  EXPECT_EQ(SectionLineItem(items, Desc(" Doors") + "          1"), 0);
}

}  // namespace
}  // namespace korva
