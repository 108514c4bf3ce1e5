// The estimate's editing commands on small item tables of lettered lines.
#include "estimate/edit_operations.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/lettered_items.h"
#include "support/sample_records.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

using testing::BlankOutsideTheItems;
using testing::EstimateLine;
using testing::Letters;
using testing::ScriptedDialogs;
using testing::Select;

// Thirteen usable lines: records 1..13 of 0..14.
EstimateDoc Estimate(const std::vector<EstimateItem>& lines) {
  return testing::DocumentOf(SizeEstimateTable, 14, lines);
}

// Ten lines read ABCDEFGHIJ and leave room for three more, which the limit cases below rely on.
EstimateDoc Lettered(int n) {
  return Estimate(testing::LetteredItems<EstimateItem>(n));
}

TEST(EditOperationsTest, AddInsertsBlankLinesBeforeTheCurrentLine) {
  struct Case {
    const char* name;
    int lines;
    int current;
    const char* answer;  // nullptr: Add one, else Add Several typing this
    AddOutcome outcome;
    const char* after;
  } cases[] = {
      {"one on line 5 of 10", 10, 5, nullptr, AddOutcome::kAdded, "ABCD.EFGHIJ"},
      {"three on the last line", 10, 10, "3", AddOutcome::kAdded, "ABCDEFGHI...J"},
      {"on the first line", 3, 1, "2", AddOutcome::kAdded, "..ABC"},
      {"no answer", 10, 5, "", AddOutcome::kNoNumber, "ABCDEFGHIJ"},
      {"zero", 10, 5, "0", AddOutcome::kNoNumber, "ABCDEFGHIJ"},
      {"exactly up to the limit", 10, 4, "3", AddOutcome::kAdded, "ABC...DEFGHIJ"},
      {"one past the limit", 10, 4, "4", AddOutcome::kOverLimit, "ABCDEFGHIJ"},
      {"one more at the limit", 13, 4, nullptr, AddOutcome::kOverLimit, "ABCDEFGHIJKLM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateDoc doc = Lettered(c.lines);
    doc.currentItem = static_cast<std::int16_t>(c.current);
    ScriptedDialogs ui;
    std::vector<std::string> titles;
    // Boxes are queued before the command runs, in the order they should appear: the number first,
    // then the limit message. AddOneItem asks for no number, so only the limit message can come up
    // there.
    if (c.answer != nullptr) {
      ui.Type(c.answer);
      titles.push_back("Add Items");
    }
    if (c.outcome == AddOutcome::kOverLimit) {
      ui.Answer(vbOK);
      titles.push_back("Exceeds Limit");
    }
    const AddOutcome outcome = c.answer == nullptr ? AddOneItem(doc, ui) : AddSeveralItems(doc, ui);
    EXPECT_EQ(outcome, c.outcome);
    // Going over the limit asks for a redraw although no line changed; only a missing number does
    // not.
    EXPECT_EQ(RedrawsAfter(outcome), c.outcome != AddOutcome::kNoNumber);
    EXPECT_EQ(Letters(doc), c.after);
    EXPECT_EQ(ui.Titles(), titles);
    EXPECT_EQ(doc.estimateState,
              c.outcome == AddOutcome::kAdded ? DocState::kModified : DocState::kUnchanged);
    // The current number stays put, so after an insertion it points at the first new blank line.
    EXPECT_EQ(doc.currentItem, c.current);
    EXPECT_TRUE(BlankOutsideTheItems(doc));
  }
}

TEST(EditOperationsTest, AddMovesTheFollowingLinesWhole) {
  EstimateDoc doc = Lettered(10);
  // A copy is taken first because the insertion blanks the fields of record 5.
  const EstimateItem fifth = doc.items[5];
  doc.currentItem = 5;
  ScriptedDialogs ui;
  AddOneItem(doc, ui);
  EXPECT_EQ(doc.job.estimateItemCount, 11);
  EXPECT_EQ(doc.items[6], fifth) << "filler bytes and numbers travel with the line";
  // The new line is blank in its fields; its filler is whatever the record after the end had.
  EXPECT_EQ(doc.items[5].description.str(), std::string(30, ' '));
  EXPECT_EQ(doc.items[5].quantity, 0);
}

// The lines below move up one, so the current number now names the line that followed the erased
// one. Only when the last line goes must the number drop, here from 10 to 9, to stay among the
// lines.
TEST(EditOperationsTest, EraseClosesTheGapAndKeepsTheBarAmongTheLines) {
  struct Case {
    const char* name;
    int lines;
    int current;
    const char* after;
    int currentAfter;
  } cases[] = {
      {"the last line", 10, 10, "ABCDEFGHI", 9},
      {"a middle line", 10, 3, "ABDEFGHIJ", 3},
      {"the first of two", 2, 1, "B", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateDoc doc = Lettered(c.lines);
    doc.currentItem = static_cast<std::int16_t>(c.current);
    ScriptedDialogs ui;
    bool summaryStale = false;
    EraseItem(doc, ui, summaryStale);
    EXPECT_EQ(Letters(doc), c.after);
    EXPECT_EQ(doc.currentItem, c.currentAfter);
    EXPECT_EQ(doc.estimateState, DocState::kModified);
    EXPECT_TRUE(summaryStale);
    EXPECT_TRUE(ui.shown.empty()) << "no question";
    EXPECT_TRUE(BlankOutsideTheItems(doc));
  }
}

// Erasing from two lines is allowed and leaves one, but the last remaining line is refused. A
// refusal must leave both the document state and the summary flag as they were.
TEST(EditOperationsTest, EraseRefusesTheOnlyLine) {
  EstimateDoc doc = Lettered(1);
  ScriptedDialogs ui;
  ui.Answer(vbOK);
  bool summaryStale = false;
  EraseItem(doc, ui, summaryStale);
  EXPECT_EQ(Letters(doc), "A");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Must have at least 2 items to use Erase");
  EXPECT_EQ(ui.shown[0].title, "Erase");
  EXPECT_EQ(doc.estimateState, DocState::kUnchanged);
  EXPECT_FALSE(summaryStale);
}

TEST(EditOperationsTest, CopyOverwritesTheTargetWithAnExactCopy) {
  EstimateDoc doc = Lettered(10);
  const EstimateItem third = doc.items[3];
  EstimateView view;
  ScriptedDialogs ui;
  ui.Answer(vbOK);
  bool summaryStale = false;

  Select(doc, view, 3);
  CopyStep(doc, view, ui, summaryStale, StepHint::kShow);
  // Lines start at 1, so a source of 0 can mean that no copy is under way.
  EXPECT_EQ(view.copySource, 3);
  // The caption gains a marker on each side while a step is pending. The literal is split after
  // \x11 because the C of Copy is a hex digit and would be read as part of the escape.
  EXPECT_EQ(CopyCommandCaption(view),
            "\x11"
            "Copy\x10");
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"Copy"}) << "the hint, before the first step";
  EXPECT_EQ(doc.estimateState, DocState::kUnchanged);

  // The bar moved to line 7 by the keys: the step reads it from the cursor.
  view.cursor.barRow = 4;
  CopyStep(doc, view, ui, summaryStale, StepHint::kShow);
  EXPECT_EQ(ui.shown.size(), 1u) << "no hint on the second step";
  EXPECT_EQ(Letters(doc), "ABCDEFCHIJ");
  EXPECT_EQ(doc.items[7], third);
  EXPECT_EQ(doc.items[3], third);
  EXPECT_EQ(view.copySource, 0);
  EXPECT_EQ(CopyCommandCaption(view), "Copy");
  EXPECT_EQ(doc.estimateState, DocState::kModified);
  EXPECT_TRUE(summaryStale);
}

// The target is the number the line has afterwards, in either direction. Moving 2 to 5 takes B
// out, which leaves ACDEFGHIJ, then puts it in as the fifth line: ACDEB and the rest.
TEST(EditOperationsTest, MoveTakesTheLineOutAndPutsItInAtTheTarget) {
  struct Case {
    const char* name;
    int from;
    int to;
    const char* after;
  } cases[] = {
      {"down, 2 to 5", 2, 5, "ACDEBFGHIJ"},
      {"up, 5 to 2", 5, 2, "AEBCDFGHIJ"},
      {"onto itself", 5, 5, "ABCDEFGHIJ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateDoc doc = Lettered(10);
    const EstimateItem moved = doc.items[static_cast<std::size_t>(c.from)];
    EstimateView view;
    // Nothing is queued, so a hint box would fail the case.
    ScriptedDialogs ui;  // the hot key: no hint
    bool summaryStale = false;
    Select(doc, view, c.from);
    MoveStep(doc, view, ui, summaryStale, StepHint::kNone);
    EXPECT_EQ(MoveCommandCaption(view),
              "\x11"
              "Move\x10");
    Select(doc, view, c.to);
    MoveStep(doc, view, ui, summaryStale, StepHint::kNone);
    EXPECT_EQ(Letters(doc), c.after);
    EXPECT_EQ(doc.items[static_cast<std::size_t>(c.to)], moved);
    EXPECT_EQ(view.moveSource, 0);
    // This holds for "onto itself" too: completing the step counts as a change even when the order
    // stays the same.
    EXPECT_EQ(doc.estimateState, DocState::kModified);
    EXPECT_TRUE(summaryStale);
    EXPECT_TRUE(BlankOutsideTheItems(doc));
  }
}

TEST(EditOperationsTest, CopyOntoTheMarkedLineRewritesItAndStartingOneStepDropsTheOther) {
  EstimateDoc doc = Lettered(4);
  const EstimateDoc before = doc;
  EstimateView view;
  ScriptedDialogs ui;
  bool summaryStale = false;
  Select(doc, view, 2);
  MoveStep(doc, view, ui, summaryStale, StepHint::kNone);
  CopyStep(doc, view, ui, summaryStale, StepHint::kNone);
  EXPECT_EQ(view.moveSource, 0);
  EXPECT_EQ(view.copySource, 2);
  CopyStep(doc, view, ui, summaryStale, StepHint::kNone);
  EXPECT_EQ(doc.items, before.items);
  EXPECT_EQ(view.copySource, 0);
  // The items compare equal, yet the finished copy still marks the estimate as modified.
  EXPECT_EQ(doc.estimateState, DocState::kModified);
  EXPECT_TRUE(summaryStale);
}

EstimateDoc Builders() {
  return Estimate({EstimateLine(" GROUND WORKS", 0, "", 0, 0, 0, 0),
                   EstimateLine("Excavate trench", 4, "m3", 12, 2, 15, 0),
                   EstimateLine("Brickwork to walls", 20, "m2", 30, 0, 15, 0),
                   EstimateLine("", 0, "", 0, 0, 0, 0),
                   EstimateLine("Lintel", 1, "nr", 0, 1, 15, 0)});
}

TEST(EditOperationsTest, FindLooksAfterTheCurrentLineFirstAndAtItLast) {
  struct Case {
    const char* name;
    int current;
    const char* answer;
    int found;  // 0: not found
  } cases[] = {
      {"wrapping from the last line", 5, "BRICK", 3},
      {"forwards without wrapping", 1, "brick", 3},
      {"the current line itself, last", 3, "Brick", 3},
      {"a heading, by its leading space", 2, " ground", 1},
      {"nowhere", 2, "Roofing", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateDoc doc = Builders();
    EstimateView view;
    Select(doc, view, c.current);
    view.cursor.topItem = 1;
    view.cursor.barRow = c.current - 1;
    ScriptedDialogs ui;
    ui.Type(c.answer);
    if (c.found == 0) ui.Answer(vbOK);
    std::string lastAnswer;
    EXPECT_EQ(FindText(doc, view, ui, lastAnswer), c.found != 0);
    // The text is remembered whether or not it was found, ready to be offered next time.
    EXPECT_EQ(lastAnswer, c.answer);
    if (c.found != 0) {
      EXPECT_EQ(doc.currentItem, c.found);
      EXPECT_EQ(view.cursor.topItem, c.found);
      EXPECT_EQ(view.cursor.barRow, 0);
      EXPECT_EQ(ui.Titles(), std::vector<std::string>{"Find"});
    } else {
      // A failed search leaves the current line and the top line where they were.
      EXPECT_EQ(doc.currentItem, c.current);
      EXPECT_EQ(view.cursor.topItem, 1);
      EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Find", "Search Failed"}));
      EXPECT_EQ(ui.shown[1].text, "Search string NOT found");
    }
  }
}

// The remembered text appears as the default in the box. Typing only spaces counts as no answer:
// the result is false, as for a failed search, but no second box appears.
TEST(EditOperationsTest, FindOffersTheLastAnswerAndAnEmptyOneDoesNothing) {
  EstimateDoc doc = Builders();
  EstimateView view;
  Select(doc, view, 1);
  ScriptedDialogs ui;
  ui.Type("   ");
  std::string lastAnswer = "lintel";
  EXPECT_FALSE(FindText(doc, view, ui, lastAnswer));
  EXPECT_EQ(ui.shown.at(0).defaultText, "lintel");
  EXPECT_EQ(ui.shown.size(), 1u) << "no message for an empty key";
  EXPECT_EQ(doc.currentItem, 1);
}

TEST(EditOperationsTest, ZeroValueStopsOnlyAtCostedItems) {
  // Headings, blank lines and an item without a quantity are passed over.
  EstimateDoc doc =
      Estimate({EstimateLine(" HEADING", 3, "", 0, 0, 15, 0), EstimateLine("", 3, "", 0, 0, 15, 0),
                EstimateLine("No quantity", 0, "nr", 0, 1, 15, 0),
                EstimateLine("No cost", 2, "nr", 0, 1, 15, 0),
                EstimateLine("No hours", 2, "nr", 5, 0, 15, 0),
                EstimateLine("Priced", 2, "nr", 5, 1, 15, 0)});
  struct Case {
    const char* name;
    ZeroValue kind;
    int current;
    int found;  // 0: none
  } cases[] = {
      {"zero cost, forwards", ZeroValue::kCost, 1, 4},
      {"zero cost, wrapping from the last item", ZeroValue::kCost, 6, 4},
      {"zero hours (the rate without hours)", ZeroValue::kHours, 1, 5},
      {"zero hours, the current item last", ZeroValue::kHours, 5, 5},
  };
  // One document serves all the cases, since a search moves the current line but changes no item.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateView view;
    view.cursor.topItem = 1;
    view.cursor.barRow = c.current - 1;
    doc.currentItem = static_cast<std::int16_t>(c.current);
    EXPECT_TRUE(FindZeroValue(doc, view, c.kind));
    EXPECT_EQ(doc.currentItem, c.found);
    EXPECT_EQ(view.cursor.topItem, c.found);
    EXPECT_EQ(view.cursor.barRow, 0);
  }
}

// Unlike a failed FindText, this search moves the top line even when it finds nothing, here from 1
// to 3. It shows no box; the false result is the only sign.
TEST(EditOperationsTest, ZeroValueFindingNothingPutsTheCurrentItemOnTopAndLeavesTheBarRow) {
  EstimateDoc doc = Builders();
  doc.items[5].unitCost = 1;  // the lintel was the only item without a cost
  EstimateView view;
  view.cursor.topItem = 1;
  view.cursor.barRow = 2;
  doc.currentItem = 3;
  EXPECT_FALSE(FindZeroValue(doc, view, ZeroValue::kCost));
  EXPECT_EQ(doc.currentItem, 3);
  EXPECT_EQ(view.cursor.topItem, 3);
  EXPECT_EQ(view.cursor.barRow, 2);
}

}  // namespace
}  // namespace korva
