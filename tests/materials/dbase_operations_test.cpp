// The materials database's commands on small item tables of lettered items.
#include "materials/dbase_operations.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/lettered_items.h"
#include "support/sample_records.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

using testing::BlankOutsideTheItems;
using testing::Letters;
using testing::MaterialLine;
using testing::ScriptedDialogs;
using testing::Select;

// Fifteen usable items: records 1..15 of 0..16.
constexpr std::int16_t kLimit = 16;

// Puts the items in records 1 onwards of a table with limit kLimit, in a document that starts
// unchanged; tests can therefore take a modified state as the command's doing.
DbaseDoc Dbase(const std::vector<MaterialItem>& items) {
  return testing::DocumentOf(SizeDbaseTable, kLimit, items);
}

// Items named A, B, C and so on, so that Letters can show the order of the whole table as one
// string, with a dot for a blank item.
DbaseDoc Lettered(int n) {
  return Dbase(testing::LetteredItems<MaterialItem>(n));
}

// The limit cases start from 14 items. One more makes 15, the last usable record, and is allowed;
// two would need record 16, and the whole request is refused rather than cut to one.
TEST(DbaseOperationsTest, AddInsertsBlankItemsBeforeTheCurrentOne) {
  struct Case {
    const char* name;
    int items;
    int current;
    const char* answer;  // nullptr: Add one, else Add Several typing this
    // Expects a second box after the prompt, and no change to the items.
    bool overLimit;
    const char* after;
  } cases[] = {
      {"five before item 3 of 10", 10, 3, "5", false, "AB.....CDEFGHIJ"},
      {"one on the last item", 10, 10, nullptr, false, "ABCDEFGHI.J"},
      {"no answer", 10, 5, "", false, "ABCDEFGHIJ"},
      {"a negative answer", 10, 5, "-2", false, "ABCDEFGHIJ"},
      {"one at the limit less two: allowed", kLimit - 2, 4, nullptr, false, "ABC.DEFGHIJKLMN"},
      {"two at the limit less two: refused", kLimit - 2, 4, "2", true, "ABCDEFGHIJKLMN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DbaseDoc doc = Lettered(c.items);
    doc.currentDbaseItem = static_cast<std::int16_t>(c.current);
    ScriptedDialogs ui;
    std::vector<std::string> titles;
    // Adding one item asks nothing, so just Add Several queues typed text. The titles are
    // collected in the order the boxes must appear.
    if (c.answer != nullptr) {
      ui.Type(c.answer);
      titles.push_back("Add Items");
    }
    if (c.overLimit) {
      ui.Answer(vbOK);
      titles.push_back("Exceeds Limit");
    }
    const bool added =
        c.answer == nullptr ? AddDbaseItems(doc, ui, 1) : AddSeveralDbaseItems(doc, ui);
    EXPECT_EQ(Letters(doc), c.after);
    EXPECT_EQ(ui.Titles(), titles);
    // The result must tell whether the table really grew: an empty answer, a negative one and a
    // refusal all give false and leave the document unchanged.
    EXPECT_EQ(added, Letters(doc).size() != static_cast<std::size_t>(c.items));
    EXPECT_EQ(doc.dbaseState, added ? DocState::kModified : DocState::kUnchanged);
    EXPECT_TRUE(BlankOutsideTheItems(doc));
  }
  // The former item 3 moved whole, filler and numbers with it.
  DbaseDoc doc = Lettered(10);
  // Copied before the insertion, as record 3 is blank afterwards. Five blanks before it move it to
  // record 3 + 5 = 8.
  const MaterialItem third = doc.items[3];
  doc.currentDbaseItem = 3;
  ScriptedDialogs ui;
  ui.Type("5");
  AddSeveralDbaseItems(doc, ui);
  EXPECT_EQ(doc.details.dbaseItemCount, 15);
  EXPECT_EQ(doc.items[8], third);
}

// The bar moves only when the erased item was the last one. Otherwise the next item slides into
// the same record and the bar stays on its row.
TEST(DbaseOperationsTest, EraseClosesTheGapAndTheBarFollowsTheLastItem) {
  struct Case {
    const char* name;
    int items;
    int current;
    int barRow;  // the bar's row, on the current item
    const char* after;
    int barRowAfter;
  } cases[] = {
      {"the last item: the bar goes up a row", 10, 10, 4, "ABCDEFGHI", 3},
      {"a middle item", 10, 3, 2, "ABDEFGHIJ", 2},
      {"the first of two", 2, 1, 0, "B", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DbaseDoc doc = Lettered(c.items);
    MaterialsView view;
    // The first row's item plus the bar's row must give the current item. For item 10 on row 4 the
    // grid starts at item 6; with nine items left the bar goes to row 3, which is 6 + 3 = 9.
    view.cursor = {c.current - c.barRow, c.barRow};
    doc.currentDbaseItem = static_cast<std::int16_t>(c.current);
    ScriptedDialogs ui;
    EraseDbaseItem(doc, view, ui);
    EXPECT_EQ(Letters(doc), c.after);
    EXPECT_EQ(view.cursor.barRow, c.barRowAfter);
    EXPECT_EQ(doc.dbaseState, DocState::kModified);
    EXPECT_TRUE(ui.shown.empty()) << "no question";
    EXPECT_TRUE(BlankOutsideTheItems(doc));
  }
  // A single item cannot be erased: the command shows a box and leaves both the item and the state
  // alone.
  DbaseDoc doc = Lettered(1);
  MaterialsView view;
  ScriptedDialogs ui;
  ui.Answer(vbOK);
  EraseDbaseItem(doc, view, ui);
  EXPECT_EQ(Letters(doc), "A");
  EXPECT_EQ(ui.shown.at(0).text, "Must have at least 2 items to use Erase");
  EXPECT_EQ(doc.dbaseState, DocState::kUnchanged);
}

// Copying takes two calls of CopyStep: the first marks the current item as the source, the second
// writes it over whatever item is then current and clears the mark.
TEST(DbaseOperationsTest, CopyTwiceOnTheSameItemCopiesItOntoItself) {
  DbaseDoc doc = Lettered(10);
  MaterialsView view;
  ScriptedDialogs ui;
  ui.Answer(vbOK);
  Select(doc, view, 3);
  CopyStep(doc, view, ui, StepHint::kShow);
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"Copy"}) << "the hint, before the first step";
  // The literal is split because a hex escape takes in every hex digit that follows, and the C of
  // "Copy" is one.
  EXPECT_EQ(CopyCommandCaption(view),
            "\x11"
            "Copy\x10");
  EXPECT_EQ(doc.dbaseState, DocState::kUnchanged);
  CopyStep(doc, view, ui, StepHint::kShow);
  EXPECT_EQ(ui.shown.size(), 1u) << "no hint on the second step";
  EXPECT_EQ(Letters(doc), "ABCDEFGHIJ");
  EXPECT_EQ(view.copySource, 0);
  // The letters are the same, yet a completed copy counts as a change even onto the item itself.
  EXPECT_EQ(doc.dbaseState, DocState::kModified);

  // Onto another item: the whole record; a Copy drops a pending Move.
  view.moveSource = 5;
  // The current item is still 3, so this call marks it again and clears the move mark set just
  // above.
  CopyStep(doc, view, ui, StepHint::kNone);
  EXPECT_EQ(view.moveSource, 0);
  // Item 7 is overwritten, not pushed down: G is gone and the count stays at ten.
  doc.currentDbaseItem = 7;
  CopyStep(doc, view, ui, StepHint::kNone);
  EXPECT_EQ(Letters(doc), "ABCDEFCHIJ");
  EXPECT_EQ(doc.items[7], doc.items[3]);
  EXPECT_EQ(ui.shown.size(), 1u);
}

// As with a copy, the first step marks and the second acts, but here the items between close up
// and the target is the item's final position. From 8 to 3, H becomes the third item and C to G
// each go down one; from 2 to 5, C, D and E each go up one.
TEST(DbaseOperationsTest, MoveCarriesTheItemAndTwiceOnTheSameItemKeepsTheMark) {
  struct Case {
    int source;
    int target;
    const char* after;
  } cases[] = {{8, 3, "ABHCDEFGIJ"}, {2, 5, "ACDEBFGHIJ"}, {1, 10, "BCDEFGHIJA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " to " + std::to_string(c.target));
    DbaseDoc doc = Lettered(10);
    // Taken before the move, because the source record holds another item afterwards.
    const MaterialItem moved = doc.items[static_cast<std::size_t>(c.source)];
    MaterialsView view;
    ScriptedDialogs ui;
    ui.Answer(vbOK);
    doc.currentDbaseItem = static_cast<std::int16_t>(c.source);
    MoveStep(doc, view, ui, StepHint::kShow);
    EXPECT_EQ(ui.Titles(), std::vector<std::string>{"Move"});
    doc.currentDbaseItem = static_cast<std::int16_t>(c.target);
    MoveStep(doc, view, ui, StepHint::kShow);
    EXPECT_EQ(Letters(doc), c.after);
    EXPECT_EQ(doc.items[static_cast<std::size_t>(c.target)], moved);
    EXPECT_EQ(view.moveSource, 0);
    EXPECT_EQ(doc.dbaseState, DocState::kModified);
    EXPECT_TRUE(BlankOutsideTheItems(doc));
  }
  DbaseDoc doc = Lettered(10);
  MaterialsView view;
  ScriptedDialogs ui;
  doc.currentDbaseItem = 4;
  // A pending copy is set by hand, to show that marking a move clears it.
  view.copySource = 2;
  MoveStep(doc, view, ui, StepHint::kNone);
  EXPECT_EQ(view.copySource, 0) << "a Move drops a pending Copy";
  // Still on item 4, so there is nowhere to move to. Unlike a copy onto itself, this neither
  // clears the mark nor modifies the document.
  MoveStep(doc, view, ui, StepHint::kNone);
  EXPECT_EQ(Letters(doc), "ABCDEFGHIJ");
  EXPECT_EQ(view.moveSource, 4) << "the mark stays for a move elsewhere";
  EXPECT_EQ(MoveCommandCaption(view),
            "\x11"
            "Move\x10");
  EXPECT_EQ(doc.dbaseState, DocState::kUnchanged);
  // The mark kept from before is now used: D goes from 4 to 1, and A, B and C each go down one.
  doc.currentDbaseItem = 1;
  MoveStep(doc, view, ui, StepHint::kNone);
  EXPECT_EQ(Letters(doc), "DABCEFGHIJ");
}

TEST(DbaseOperationsTest, FindIgnoresCaseAndWrapsRoundOnce) {
  // Items 1 and 3 contain the word in different case and item 2 does not, so each search has to
  // pass over or wrap round something.
  DbaseDoc doc = Dbase({MaterialLine("B1", "Red Brick", "No", 1, 0, 0),
                        MaterialLine("S1", "Sand", "t", 1, 0, 0),
                        MaterialLine("B2", "BRICKWORK", "m2", 1, 0, 0)});
  MaterialsView view;
  view.cursor = {1, 2};
  std::string last;
  ScriptedDialogs ui;
  ui.Type("brick");
  // Item 1 matches as well, but the search begins with the item after the current one, so it finds
  // item 3 first.
  doc.currentDbaseItem = 1;
  ASSERT_TRUE(FindText(doc, view, ui, last));
  EXPECT_EQ(doc.currentDbaseItem, 3);
  EXPECT_EQ(view.cursor.topItem, 3);
  EXPECT_EQ(view.cursor.barRow, 0) << "the found item on the grid's first row";
  EXPECT_EQ(last, "brick");

  ui.Type("brick");  // from the last item: round to the first
  ASSERT_TRUE(FindText(doc, view, ui, last));
  EXPECT_EQ(doc.currentDbaseItem, 1);
  EXPECT_EQ(ui.shown.back().defaultText, "brick") << "the last answer offered";

  // A search without a match goes right round, shows its box and leaves the current item where it
  // was.
  ui.Type("mortar").Answer(vbOK);
  EXPECT_FALSE(FindText(doc, view, ui, last));
  EXPECT_EQ(ui.shown.back().title, "Search Failed");
  EXPECT_EQ(doc.currentDbaseItem, 1);
  // An empty answer ends the command without a search, so no box needs answering.
  ui.Type("");
  EXPECT_FALSE(FindText(doc, view, ui, last));
  EXPECT_TRUE(ui.Done());
}

TEST(DbaseOperationsTest, SortingOnCharacterCodesKeepsEqualKeysInOrder) {
  // The costs 1, 2 and 3 tell apart items whose descriptions look alike.
  DbaseDoc doc = Dbase(
      {MaterialLine("Z9", "brick", "No", 1, 0, 0), MaterialLine("a1", "Brick", "No", 2, 0, 0),
       MaterialLine("B5", " Walling", "", 0, 0, 0), MaterialLine("A1", "brick", "No", 3, 0, 0)});
  // By character code a space (32) comes before B (66), and B before b (98). The heading therefore
  // leads, then "Brick", then Z9 and A1, which have equal keys and keep the order they were
  // entered in.
  SortItems(doc, SortKey::kDescription);
  std::vector<std::string> order;
  for (int i = 1; i <= 4; ++i)
    order.push_back(doc.items[static_cast<std::size_t>(i)].itemCode.str());
  EXPECT_EQ(order, (std::vector<std::string>{"B5          ", "a1          ", "Z9          ",
                                             "A1          "}))
      << "the heading, Brick, then both brick in their order";
  EXPECT_EQ(doc.dbaseState, DocState::kUnchanged) << "sorting alone changes nothing to save";
  EXPECT_TRUE(BlankOutsideTheItems(doc));

  // Sorts the order left by the first sort. Capitals come before small letters here too, so a1
  // goes last, after Z9.
  SortItems(doc, SortKey::kCode);
  order.clear();
  for (int i = 1; i <= 4; ++i)
    order.push_back(doc.items[static_cast<std::size_t>(i)].description.str().substr(0, 8));
  EXPECT_EQ(order, (std::vector<std::string>{"brick   ", " Walling", "brick   ", "Brick   "}));
  // The descriptions alone cannot tell A1 from Z9, as both read "brick"; the cost of 3 belongs to
  // A1.
  EXPECT_EQ(doc.items[1].unitCost, 3) << "A1 before B5, Z9 and a1";
  EXPECT_TRUE(BlankOutsideTheItems(doc));
}

// A description beginning below a space (a file's control bytes) sorts before the work
// record's blank one: the sort still ends, and loses nothing.
TEST(DbaseOperationsTest, ADescriptionBelowASpaceSortsFirstAndTheSortEnds) {
  // The second text is built from a counted string, because a plain literal starting with a zero
  // byte would be taken as empty. Codes 0, 1 and 67 (C) give the expected order 2, 1, 3.
  DbaseDoc doc = Dbase({MaterialLine("1", std::string("\x01tab", 4), "", 0, 0, 0),
                        MaterialLine("2", std::string(1, '\0') + "nul", "", 0, 0, 0),
                        MaterialLine("3", "Cement", "", 0, 0, 0)});
  SortItems(doc, SortKey::kDescription);
  EXPECT_EQ(doc.items[1].itemCode.str()[0], '2');
  EXPECT_EQ(doc.items[2].itemCode.str()[0], '1');
  EXPECT_EQ(doc.items[3].itemCode.str()[0], '3');
  EXPECT_TRUE(BlankOutsideTheItems(doc));
}

// Unit and cost play no part in the comparison: the last item is asked about although it is priced
// per 1000 at 350.
TEST(DbaseOperationsTest, DuplicatesAreAskedAboutAndTheNextComparedInTheSamePlace) {
  // Codes and descriptions equal without regard to case; the same description under another
  // code is no duplicate.
  DbaseDoc doc = Dbase({MaterialLine("BR-1", "Common brick", "No", 0.35f, 0, 0),
                        MaterialLine("br-1", "COMMON BRICK", "No", 0.4f, 0, 0),
                        MaterialLine("BR-2", "Common brick", "No", 0.5f, 0, 0),
                        MaterialLine("BR-1", "Common brick", "1000", 350, 0, 0)});
  MaterialsView view;
  ScriptedDialogs ui;
  // One answer for each pair found. Items 1 and 2 are erased down to one by Yes, and No keeps the
  // other pair; BR-2 raises no question, as its code differs.
  ui.Answer(vbYes).Answer(vbNo);
  FindDuplicates(doc, view, ui);
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].title, "Find Duplicate");
  EXPECT_EQ(ui.shown[0].style, vbYesNo);
  EXPECT_EQ(ui.shown[0].text,
            "Found duplicate item -\r"
            " Common brick                   No         0.35\r"
            " COMMON BRICK                   No         0.40\r\r"
            "Erase second duplicate item ?");
  // Yes erased item 2; the former item 4, now at 3, was compared with item 1 next.
  EXPECT_NE(ui.shown[1].text.find("1000     350.00"), std::string::npos) << ui.shown[1].text;
  // Four items less the one erased. BR-2 has moved up into record 2.
  EXPECT_EQ(doc.details.dbaseItemCount, 3);
  EXPECT_EQ(doc.items[2].itemCode.str().substr(0, 4), "BR-2");
  EXPECT_EQ(doc.dbaseState, DocState::kModified);
  EXPECT_TRUE(BlankOutsideTheItems(doc));
}

// After the first Yes the third item slides into record 2. It has to be compared there, or going
// straight on to record 3 would miss it and leave two items.
TEST(DbaseOperationsTest, ThreeIdenticalItemsAreReducedToOneByYesTwice) {
  DbaseDoc doc =
      Dbase({MaterialLine("X", "Same", "m", 1, 0, 0), MaterialLine("X", "Same", "m", 2, 0, 0),
             MaterialLine("X", "Same", "m", 3, 0, 0)});
  MaterialsView view;
  ScriptedDialogs ui;
  ui.Answer(vbYes).Answer(vbYes);
  FindDuplicates(doc, view, ui);
  EXPECT_TRUE(ui.Done());
  EXPECT_EQ(doc.details.dbaseItemCount, 1);
  // The cost of 1 shows that the first of the three is kept and the later ones are erased.
  EXPECT_EQ(doc.items[1].unitCost, 1);
  EXPECT_EQ(ui.shown.size(), 2u);
}

}  // namespace
}  // namespace korva
