// What the materials window shows: the rows of the items, the file details, the headings and
// the pages of the grid; a cleared and a new database.
#include "materials/materials_view.h"

#include <gtest/gtest.h>

#include "support/sample_records.h"

namespace korva {
namespace {

using testing::MaterialLine;

// The code starts at column 0, the description at 13, the units at 44 and the numbers at 50, 60
// and 69, counted from zero. Each row must come out exactly 78 characters long, because horizontal
// scrolling and the headings depend on these positions.
TEST(MaterialsViewTest, ARowHasItsFieldsInFixedColumns) {
  struct Case {
    const char* name;
    MaterialItem item;
    const char* row;
  } cases[] = {
      {"plain", MaterialLine("BR-100", "Facing brick", "1000", 450, 12.5f, 18.75f),
       "BR-100       Facing brick                   1000     450.00     12.50    18.75"},
      {"a number too wide keeps its first 9 characters",
       MaterialLine("X", "Big", "m", 1234567.891f, 0.125f, -3),
       "X            Big                            m     1234568.0      0.13    -3.00"},
      {"full texts", MaterialLine("ABCDEFGHIJKL", std::string(30, 'd'), "units", 0, 0, 0),
       "ABCDEFGHIJKL dddddddddddddddddddddddddddddd units      0.00      0.00     0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatMaterialRow(c.item), c.row);
    EXPECT_EQ(FormatMaterialRow(c.item).size(), 78u);
  }
}

// The three numbers of a row go straight through "#####0.00" from their decimal text.
TEST(MaterialsViewTest, TheNumbersOfARowRoundAsTheyWereTyped) {
  // Several of these values lie just below a tie in binary: 2.675f is about 2.67499995, which
  // would round to 2.67. Rounding its decimal text gives 2.68 instead. Ties go away from zero, so
  // 0.125 becomes 0.13 and -2.675 becomes -2.68. The last value must stay 0.00, which fails if it
  // is first rounded to 0.005 and then again.
  struct Case {
    float value;
    const char* field;
  } cases[] = {
      {0.835f, "     0.84"},  {2.675f, "     2.68"},     {1.005f, "     1.01"},
      {99.995f, "   100.00"}, {0.125f, "     0.13"},     {-0.835f, "    -0.84"},
      {-2.675f, "    -2.68"}, {0.0049996f, "     0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string row =
        FormatMaterialRow(MaterialLine("C", "D", "m", c.value, c.value, c.value));
    // The text columns end before position 50. The first two numbers have a space between them,
    // while the third follows directly, relying on its own leading blanks.
    EXPECT_EQ(row.substr(50), std::string(c.field) + " " + c.field + c.field);
  }
}

// Builds an unmodified database with items numbered from 1, leaving entry 0 blank. The table is
// sized for 20 items, so count must not exceed 20.
DbaseDoc Timber(int count) {
  DbaseDoc doc;
  SizeDbaseTable(doc, 20);
  for (int i = 1; i <= count; ++i)
    doc.items[static_cast<std::size_t>(i)] =
        MaterialLine("T" + std::to_string(i), "Timber " + std::to_string(i), "m", 1, 0, 0);
  doc.details.dbaseItemCount = static_cast<std::int16_t>(count);
  doc.details.description = "Carpentry";
  doc.details.remarks = "Prices 1998";
  doc.details.lastUpdated = "12 May 1998";
  // Lower case on purpose: the details view shows the name in capitals, while the document keeps
  // it as given.
  doc.details.dbaseFileName = "/home/joiner/wood.dbe";
  doc.dbaseState = DocState::kUnchanged;
  return doc;
}

TEST(MaterialsViewTest, TheFileDetailsShowTheHeaderAfterABlankLine) {
  const auto lines = FileDetailsLines(Timber(3));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "");
  // Carpentry has 9 characters, so 21 blanks fill the 30-character field; the view does not trim
  // it.
  EXPECT_EQ(lines[1], " Dbase Description : Carpentry" + std::string(21, ' '));
  EXPECT_EQ(lines[2].substr(0, 32), " Remarks           : Prices 1998");
  EXPECT_EQ(lines[2].size(), 21u + 60u);
  EXPECT_EQ(lines[3], " Total Items       : 3 ");
  EXPECT_EQ(lines[5].substr(0, 32), " Last Updated      : 12 May 1998");
  EXPECT_EQ(lines[7], " File Name         : /HOME/JOINER/WOOD.DBE");
}

TEST(MaterialsViewTest, HeadingsAndPagesFollowTheFirstColumnShown) {
  DbaseDoc doc = Timber(3);
  MaterialsView view;
  view.viewMode = MaterialsViewMode::kItemListView;
  // The cursor holds the first item shown, the bar's row counted from 0 and the first visible
  // column counted from 1.
  view.cursor = {1, 0, 1};
  auto [first, second] = MaterialsHeadings(view, 78);
  EXPECT_EQ(first, std::string(kMaterialsHeading1).substr(0, 78));
  EXPECT_EQ(second, kMaterialsHeading2);
  view.cursor.hOffset = 2;
  EXPECT_EQ(MaterialsHeadings(view, 10).first, "Code      ");

  // With 3 items and 17 rows, the bar below the last item stands on an empty row.
  view.cursor = {1, 3, 2};
  MaterialRowCache cache;
  const GridPage page = MaterialsPage(view, doc, 17, 20, cache);
  // Starting at column 2 drops the T of "T1", and the 20 columns left end exactly after "Timber
  // 1".
  EXPECT_EQ(page.rows[0], "1           Timber 1");
  EXPECT_EQ(page.rows[3], std::string(20, ' '));
  EXPECT_EQ(page.bar, ">" + std::string(19, ' '));
  view.cursor.barRow = 2;
  // Row 2 is the third item. The mark replaces the first visible character, here the 3 of "T3", so
  // the rest of the bar stays aligned with the grid.
  EXPECT_EQ(MaterialsPage(view, doc, 17, 20, cache).bar, "\x10           Timber 3");

  view.viewMode = MaterialsViewMode::kFileDetailsView;
  EXPECT_EQ(MaterialsHeadings(view, 78),
            (std::pair<std::string, std::string>{" File Details", ""}));
}

TEST(MaterialsViewTest, ClearingEmptiesTheTableAndANewDatabaseHasTenItems) {
  DbaseDoc doc = Timber(5);
  MaterialsView view;
  view.viewMode = MaterialsViewMode::kItemListView;
  // Every position differs from its starting value, so the checks below can tell what clearing
  // resets from what it keeps.
  view.cursor = {3, 4, 7};
  view.copySource = 2;
  view.moveSource = 4;
  doc.currentDbaseItem = 5;
  ClearDatabase(doc, view);
  EXPECT_EQ(view.viewMode, MaterialsViewMode::kFileDetailsView);
  EXPECT_EQ(view.copySource, 0) << "a mark would name an item of the next database";
  EXPECT_EQ(view.moveSource, 0);
  EXPECT_EQ(view.cursor.barRow, 0);
  // The sideways position survives although the bar returns to the top row.
  EXPECT_EQ(view.cursor.hOffset, 7);
  // The current item is 1 even with a count of 0, so it still names a real table entry.
  EXPECT_EQ(doc.currentDbaseItem, 1);
  EXPECT_EQ(doc.details.dbaseItemCount, 0);
  EXPECT_EQ(doc.details.dbaseFileName, "");
  EXPECT_EQ(doc.details.description.str(), std::string(30, ' '));
  EXPECT_EQ(doc.dbaseState, DocState::kNone);
  EXPECT_EQ(doc.items.size(), 21u) << "the table keeps its size";
  // The placeholder text sits in item 1 although the count says there are no items; the entries
  // after it are plain blanks.
  EXPECT_EQ(doc.items[1].description.str().substr(0, 16), "Empty Data Base ");
  EXPECT_EQ(doc.items[1].itemCode.str(), std::string(12, ' '));
  EXPECT_EQ(doc.items[2], MaterialItem{});

  StartNewDatabase(doc, view, "NEW.DBE");
  EXPECT_EQ(doc.details.dbaseItemCount, 10);
  EXPECT_EQ(doc.details.description.str().substr(0, 15), "Empty Data Base");
  EXPECT_EQ(doc.details.dbaseFileName, "NEW.DBE");
  EXPECT_EQ(doc.dbaseState, DocState::kModified) << "so that closing asks to save";

  // A table sized for fewer items at start-up still holds the ten, and a blank past them.
  DbaseDoc small;
  SizeDbaseTable(small, 4);
  StartNewDatabase(small, view, "NEW.DBE");
  EXPECT_EQ(small.details.dbaseItemCount, 10);
  // Items are numbered from 1, so item 10 needs index 10 and the table at least 11 entries. The
  // table sized for 4 has to grow.
  EXPECT_GE(small.items.size(), 11u);
}

}  // namespace
}  // namespace korva
