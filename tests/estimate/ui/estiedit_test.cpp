// The item dialog through the toolkit on the headless backend, in each of its four modes on a
// workspace's documents: the fields shown, typing, stepping, the keys, OK and Cancel.
#include "estimate/ui/estiedit.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "core/numtext.h"
#include "estimate/item_fields.h"
#include "materials/item_fields.h"
#include "support/sample_records.h"
#include "support/window_test.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using testing::EstimateLine;
using testing::MaterialLine;
using tk::key::kDown;
using tk::key::kEnd;
using tk::key::kEscape;
using tk::key::kHome;
using tk::key::kPageDown;
using tk::key::kPageUp;
using tk::key::kReturn;
using tk::key::kUp;

// Drives the dialog by queued steps: a test first queues its Then blocks, and Open runs them in
// order while the dialog is up. Checks inside a block therefore see the open dialog, and checks
// after Open see what was stored. The blocks hold references to the test's locals, which must
// outlive the call to Open, and the last block has to close the dialog.
class EstieditTest : public testing::WindowTest {
 protected:
  EstieditTest() {
    // Items are numbered from 1 in both tables, so slot 0 is no item and is left out of the
    // counts.
    SizeEstimateTable(ws.estimate, 1001);
    ResetToEmptyEstimate(ws.estimate);
    SizeDbaseTable(ws.dbase, 501);
    // Four items: item i has quantity i, cost 10.125 and 3 hours at 12.50.
    for (int i = 1; i <= 4; ++i)
      ws.estimate.items[i] = EstimateLine("Item " + std::to_string(i), static_cast<float>(i), "m2",
                                          10.125f, 3, 12.5f, 0);
    ws.estimate.job.estimateItemCount = 4;
    // Set after the items are written, so that a later kModified can only come from the dialog.
    ws.estimate.estimateState = DocState::kUnchanged;
    // Three materials against four estimate items: a caption or a step that took the count of the
    // wrong document would show.
    for (int i = 1; i <= 3; ++i)
      ws.dbase.items[i] = MaterialLine("C" + std::to_string(i), "Material " + std::to_string(i),
                                       "m", static_cast<float>(i), 0.5f, 10);
    ws.dbase.details.dbaseItemCount = 3;
    ws.dbase.dbaseState = DocState::kUnchanged;
  }

  // Shows the dialog as a caller does, running the queued input and steps until it closes.
  void Open(EditTarget mode, std::int16_t current = 1) {
    // Both current indexes get the same value, and the mode alone decides which of them the dialog
    // uses. The mode has to be set before Show, and the dialog puts it back to kClosed when it
    // closes, so each call sets it anew.
    ws.EditMode = mode;
    ws.estimate.currentItem = current;
    ws.dbase.currentDbaseItem = current;
    form.Show(tk::ShowMode::Modal);
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(ws.EditMode, EditTarget::kClosed);
  }
  // Gives the screen text within the dialog's frame, so it is meaningful only inside a queued
  // step, while the dialog is shown.
  std::string Dialog() { return tk::ScreenText(app.screen(), form.Bounds()); }
  void Type(const std::string& text) { user.QueueText(text); }
  // Replaces the text of the focused field.
  void Retype(const std::string& text) {
    // End comes first because Shift+Home selects only from the cursor back to the start; from the
    // middle of the text the rest would survive the Delete.
    QueueKey(kEnd);
    QueueKey(kHome, tk::kShiftMask);
    QueueKey(tk::key::kDelete);
    Type(text);
  }
  void Alt(char letter) { user.QueueKey(letter, tk::kAltMask); }
  // The order is material, labour, net and quote. Captions are trimmed so that their alignment
  // within the label does not matter.
  std::vector<std::string> Figures() const {
    std::vector<std::string> shown;
    for (const tk::Label* figure : form.lblCost) shown.push_back(Trim(figure->caption));
    return shown;
  }
  const EstimateItem& Item(int i) const { return ws.estimate.items[static_cast<std::size_t>(i)]; }
  const MaterialItem& Material(int i) const { return ws.dbase.items[static_cast<std::size_t>(i)]; }

  // Constructed before the fixture's constructor body fills the workspace, and shown again and
  // again by tests that loop over Open.
  Estiedit form{app, ws};
};

TEST_F(EstieditTest, FiguresFollowTheTypingOfAnEstimateItem) {
  // Cleared first, so that the check after Open can tell that a cancelled edit left the summary
  // alone.
  ws.summaryStale = false;
  Then([&] {
    // The quote follows from the rounded net cost: 10.125 shows as 10.13, plus 37.50 makes 47.63,
    // and 47.63 x 1.2 = 57.156 gives 57.16. The unrounded 47.625 would give 57.15.
    EXPECT_EQ(Figures(), (std::vector<std::string>{"10.13", "37.50", "47.63", "57.16"}));
    QueueKey(kDown);
    Retype("2");
  });
  Then([&] {
    EXPECT_EQ(Figures(), (std::vector<std::string>{"20.25", "37.50", "57.75", "69.30"}));
    // Typed after the 2 already there, so the quantity becomes 20 and the material 20 x 10.125 =
    // 202.50.
    Type("0");
  });
  Then([&] {
    EXPECT_EQ(Figures(), (std::vector<std::string>{"202.50", "37.50", "240.00", "288.00"}));
    QueueKey(kUp);
    // Up reaches the description with its whole text selected. Home drops the selection, so the
    // space goes in front of the text instead of replacing it.
    QueueKey(kHome);
    Type(" ");  // a heading
  });
  Then([&] {
    EXPECT_EQ(Figures(), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    QueueKey(kEscape);
  });
  Open(EditTarget::kEstimateItem);
  // No step and no Ok took place, so neither the typed quantity nor the heading reached the
  // record, although the figures followed both.
  EXPECT_EQ(Item(1), EstimateLine("Item 1", 1, "m2", 10.125f, 3, 12.5f, 0));
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
  EXPECT_FALSE(ws.summaryStale);
}

TEST_F(EstieditTest, EachPageCentredWithItsRowsAndButtons) {
  // The pages stand in the order of Estiedit::kModes, because the loop uses one index for both; a
  // new or moved mode needs its page at the same place. Item 2 shows 2 x 10.125 = 20.25 for
  // material, 37.50 for labour, 57.75 net and 57.75 x 1.2 = 69.30 as the quote.
  const char* const pages[] = {
      R"(╔══════════════════════ Edit Item - line 2 of 4 ═══════════════════════╗
║┌────────────────────────────────────────────────────────────────────┐║
║│ Item Description  : Item 2                                         │║
║│ (Put Space before Item for a Section Heading)                      │║
║│                                                                    │║
║│ Quantity          : 2                                              │║
║│ Units Measurement : m2                               Material Cost │║
║│ Cost 1 Unit       : 10.125                                   20.25 │║
║│                                                                    │║
║│ Total Hours       : 3                              Labour Cost Net │║
║│ Cost per Hour     : 12.5                                     37.50 │║
║│                                                                    │║
║│ Actual Cost       : 0                                              │║
║│ (No Tax or Profit Margin)                                          │║
║│                                     Item Net Cost            57.75 │║
║│                                     Item Quote Cost          69.30 │║
║└────────────────────────────────────────────────────────────────────┘║
║        < Ok >  < Cancel >  < Next(PgDn) >  < Previous(PgUp) >        ║
╚══════════════════════════════════════════════════════════════════════╝)",
      R"(╔═══════════════ Edit Item - line 2 of 3 ════════════════╗
║┌──────────────────────────────────────────────────────┐║
║│ Item Code         : C2                               │║
║│                                                      │║
║│ Item Description  : Material 2                       │║
║│                                                      │║
║│ Units Measurement : m                                │║
║│                                                      │║
║│ Cost 1 Unit       : 2                                │║
║│                                                      │║
║│ Labour Hours to   : .5                               │║
║│ fix 1 Unit                                           │║
║│ Labour Rate Hour  : 10                               │║
║└──────────────────────────────────────────────────────┘║
║ < Ok >  < Cancel >  < Next(PgDn) >  < Previous(PgUp) > ║
╚════════════════════════════════════════════════════════╝)",
      R"(╔══════════════════════════════ Edit Job Details ══════════════════════════════╗
║┌────────────────────────────────────────────────────────────────────────────┐║
║│Job Reference : J-42                                                        │║
║│Description   :                                                             │║
║│Client        :                                                             │║
║│Remarks       :                                                             │║
║│                                                                            │║
║│Date          :                                                             │║
║│Created by    :                                                             │║
║│(User who created the Estimate)                                             │║
║│                                                                            │║
║│Profit %      : 20           1000 maximum                                   │║
║│VAT/Tax rate  : 17.5         for each of                                    │║
║│Number of Men : 2            these values                                   │║
║└────────────────────────────────────────────────────────────────────────────┘║
║                              < Ok >  < Cancel >                              ║
╚══════════════════════════════════════════════════════════════════════════════╝)",
      R"(╔═══════════════════════════ Edit Data Base Details ═══════════════════════════╗
║┌────────────────────────────────────────────────────────────────────────────┐║
║│                                                                            │║
║│DBase Description : Timber                                                  │║
║│                                                                            │║
║│Remarks           :                                                         │║
║│                                                                            │║
║│Created by        :                                                         │║
║│(User who originally created Data Base)                                     │║
║│                                                                            │║
║│Date Last Updated :                                                         │║
║│                                                                            │║
║│Updated by User   :                                                         │║
║└────────────────────────────────────────────────────────────────────────────┘║
║                              < Ok >  < Cancel >                              ║
╚══════════════════════════════════════════════════════════════════════════════╝)",
  };
  ws.estimate.job.jobTexts[0] = "J-42";
  ws.dbase.details.description = "Timber";
  for (std::size_t page = 0; page < Estiedit::kModes.size(); ++page) {
    SCOPED_TRACE(page);
    Then([&] {
      // The screen has 80 columns and 25 rows, and the division drops a half. The materials page
      // is 58 by 16, so it starts at column 11 and row 4, with four rows free above it and five
      // below.
      const tk::Rect b = form.Bounds();
      EXPECT_LE(b.cols, 80);
      EXPECT_LE(b.rows, 25);
      EXPECT_EQ(b.col, (80 - b.cols) / 2);
      EXPECT_EQ(b.row, (25 - b.rows) / 2);
      EXPECT_EQ(Dialog(), pages[page]);
      QueueKey(kEscape);
    });
    Open(Estiedit::kModes[page], 2);
  }
}

// The caption of an item's page names the line shown, the current index kept within the
// document's lines; a document without lines has none to name.
TEST_F(EstieditTest, TheCaptionNamesTheLineShown) {
  struct Case {
    EditTarget mode;
    std::int16_t current;
    std::int16_t estimateLines;
    const char* caption;
  };
  // An index of 9 is brought down to the last line, 4. The materials case names 3 lines although
  // the estimate has 4, as its count comes from the data base, and the two details pages name no
  // line whatever the index.
  const Case cases[] = {
      {EditTarget::kEstimateItem, 3, 4, "Edit Item - line 3 of 4"},
      {EditTarget::kEstimateItem, 9, 4, "Edit Item - line 4 of 4"},
      {EditTarget::kEstimateItem, 0, 0, "Edit Item"},
      {EditTarget::kMaterialItem, 1, 4, "Edit Item - line 1 of 3"},
      {EditTarget::kJobDetails, 2, 4, "Edit Job Details"},
      {EditTarget::kDbaseDetails, 2, 4, "Edit Data Base Details"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Only the count changes; the items stay in the table, so the case of 0 lines shows that the
    // count decides and not the contents.
    ws.estimate.job.estimateItemCount = c.estimateLines;
    Then([&] {
      EXPECT_EQ(form.caption, c.caption);
      QueueKey(kEscape);
    });
    Open(c.mode, c.current);
  }
}

TEST_F(EstieditTest, SteppingPastEitherEndStoresTheItemAndShowsItAgain) {
  for (const auto& [start, key] : {std::pair{4, kPageDown}, std::pair{1, kPageUp}}) {
    SCOPED_TRACE(start);
    // Reset on each pass, or the first pass would leave the values that the second one is meant to
    // bring about.
    ws.estimate.estimateState = DocState::kUnchanged;
    ws.summaryStale = false;
    // A structured binding cannot be captured by its plain name before C++20, so the lambda makes
    // its own copy.
    Then([&, key = key] {
      QueueKey(kDown);
      Retype("12.3456");
      QueueKey(key);
    });
    Then([&, start = start] {
      EXPECT_EQ(ws.estimate.currentItem, start);
      // Amounts are cut to two decimals and not rounded, as 12.3456 would round to 12.35. Storing
      // the item cuts the untouched unit cost too, so the material is 12.34 x 10.12 = 124.88,
      // where 10.125 would give 124.94.
      EXPECT_EQ(form.Text1[kItemQuantity]->text(), "12.34");
      EXPECT_EQ(form.ActiveControl(), form.Text1[kItemQuantity]);
      EXPECT_EQ(form.Text1[kItemUnitCost]->text(), "10.12");  // 10.125 as stored
      EXPECT_EQ(Trim(form.lblCost[Estiedit::kMaterialCost]->caption), "124.88");
      QueueKey(kEscape);
    });
    Open(EditTarget::kEstimateItem, static_cast<std::int16_t>(start));
    // Escape came after the step, which had already stored the item, so it takes nothing back.
    EXPECT_EQ(Item(start).quantity, 12.34f);
    EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
    EXPECT_TRUE(ws.summaryStale);
  }
}

// A step keeps the cursor in its field, at the end of the next item's text, so typing there
// adds to it; the ways back to the description the help names: keys select its text, a click
// puts the cursor where it falls.
TEST_F(EstieditTest, AStepKeepsTheFieldAndTheseWaysLeadBackToTheDescription) {
  struct Case {
    const char* name;
    // Runs inside a queued step, after the 5 has been typed, so the keys it queues act on item 2
    // in the open dialog.
    std::function<void()> back;
    const char* typed;  // the description once X is typed
  };
  const Case cases[] = {
      {"Up", [&] { QueueKey(kUp); }, "X"},
      {"Shift+Tab", [&] { QueueKey(tk::key::kTab, tk::kShiftMask); }, "X"},
      {"Alt+N, then Tab from Next and from Previous",
       [&] {
         // Alt+N also moves the focus to the Next button, from which two Tabs pass Previous and
         // come round to the first field.
         Alt('N');
         QueueKey(tk::key::kTab);
         QueueKey(tk::key::kTab);
       },
       "X"},
      {"Alt+P, then Down from the last button",
       [&] {
         // Alt+P leaves the focus on Previous, the last button, and Down goes round from there to
         // the first field.
         Alt('P');
         QueueKey(kDown);
       },
       "X"},
      {"a click on the field", [&] { EXPECT_TRUE(user.ClickText("Item 2")); }, "XItem 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string quantity;  // item 2's, which the cases that step store
    Then([&] {
      QueueKey(kDown);
      QueueKey(kPageDown);
    });
    Then([&] {
      EXPECT_EQ(ws.estimate.currentItem, 2);
      EXPECT_EQ(form.ActiveControl(), form.Text1[kItemQuantity]);
      // Read from the field because the passes build on each other: the Alt+N case stores 25 for
      // item 2, the Alt+P case starts from that and stores 255, and the click case starts from
      // 255.
      quantity = form.Text1[kItemQuantity]->text();
      Type("5");
    });
    Then([&] {
      EXPECT_EQ(form.Text1[kItemQuantity]->text(), quantity + "5");
      c.back();
    });
    Then([&] {
      EXPECT_EQ(form.ActiveControl(), form.Text1[kItemDescription]);
      Type("X");
    });
    Then([&] {
      // X replaces the whole text where keys led to the field, since they select it, and is
      // inserted before the text after the click.
      EXPECT_EQ(TrimRight(form.Text1[kItemDescription]->text()), c.typed);
      QueueKey(kEscape);
    });
    Open(EditTarget::kEstimateItem);
  }
}

TEST_F(EstieditTest, CancelAfterThreeStepsKeepsTheItemsStored) {
  // Marks slot 0 of both tables, so that the checks at the end can tell that the dialog has
  // blanked it, whichever document was edited.
  ws.estimate.items[0].description = "scratch";
  ws.dbase.items[0].description = "scratch";
  Then([&] {
    QueueKey(kDown);
    // One Down is enough for all the items, because a step keeps the focus in the quantity field.
    // Each PageDown stores the 5 just typed and moves on, which ends on item 4.
    for (int i = 0; i < 3; ++i) {
      Retype("5");
      QueueKey(kPageDown);
    }
    Retype("9");
    Alt('C');
  });
  Open(EditTarget::kEstimateItem);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Item(i).quantity, 5) << i;
  // The 9 was typed but no step followed it, so Cancel drops it, while the three items stored by
  // their steps keep the 5.
  EXPECT_EQ(Item(4).quantity, 4);
  EXPECT_EQ(ws.estimate.currentItem, 4);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
  EXPECT_EQ(ws.estimate.items[0].description.str(), std::string(30, ' '));
  EXPECT_EQ(ws.dbase.items[0].description.str(), std::string(30, ' '));
}

// Ok marks the document as modified even when nothing was typed, and only the document that the
// mode belongs to: the estimate for its items and the job details, the data base for the other
// two.
TEST_F(EstieditTest, OkWithoutAChangeModifiesTheDocumentOfTheMode) {
  for (const EditTarget mode : Estiedit::kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    ws.estimate.estimateState = DocState::kUnchanged;
    ws.dbase.dbaseState = DocState::kUnchanged;
    Then([&] { Alt('O'); });
    Open(mode);
    const bool estimate = mode == EditTarget::kEstimateItem || mode == EditTarget::kJobDetails;
    EXPECT_EQ(ws.estimate.estimateState, estimate ? DocState::kModified : DocState::kUnchanged);
    EXPECT_EQ(ws.dbase.dbaseState, estimate ? DocState::kUnchanged : DocState::kModified);
  }
  // Ok writes the fields back from their text, so these checks show that the figures survive the
  // way to text and back.
  EXPECT_EQ(ws.estimate.job.profitPercent, 20);
  EXPECT_EQ(ws.estimate.job.numberOfMen, 2);
  EXPECT_EQ(Material(1), MaterialLine("C1", "Material 1", "m", 1, 0.5f, 10));
}

TEST_F(EstieditTest, AFullFieldDiscardsAtItsEndAndPushesOutInside) {
  // Exactly 30 characters, the length of a description in the record.
  const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  ws.estimate.items[1].description = full;
  // The field can be taken before the dialog is shown, since the controls belong to the form and
  // not to one showing of it.
  tk::TextBox* description = form.Text1[kItemDescription];
  Then([&] {
    EXPECT_EQ(description->selLength(), full.size()) << "a field is typed over when reached";
    QueueKey(kEnd);
    Type("x");
  });
  Then([&] {
    EXPECT_EQ(description->text(), full);
    QueueKey(kHome);
    Type("y");
  });
  Then([&] {
    // Inserting inside the text lets the field grow to 31 characters, one more than at its end,
    // where the x was refused at 30. From there each further insertion pushes the last character
    // out.
    EXPECT_EQ(description->text(), "y" + full);
    Type("z");
  });
  Then([&] {
    EXPECT_EQ(description->text(), "yz" + full.substr(0, 29));
    QueueKey(kEnd);
    Type("w");
  });
  Then([&] {
    EXPECT_EQ(description->text(), "yz" + full.substr(0, 29));
    Alt('O');
  });
  Open(EditTarget::kEstimateItem);
  // The record takes only the first 30 of the 31 characters in the field, so one more of the old
  // text is lost on storing.
  EXPECT_EQ(Item(1).description.str(), "yz" + full.substr(0, 28));
}

TEST_F(EstieditTest, ArrowsAndReturnGoRoundTheFieldsAndButtons) {
  // Same order as Estiedit::kModes, as the loop picks the fields and the mode with one index.
  const std::vector<tk::TextBox*>* const fields[] = {&form.Text1, &form.Text2, &form.Text3,
                                                     &form.Text4};
  for (std::size_t n = 0; n < Estiedit::kModes.size(); ++n) {
    const EditTarget mode = Estiedit::kModes[n];
    SCOPED_TRACE(static_cast<int>(mode));
    const auto& page = *fields[n];
    const bool steps = mode == EditTarget::kEstimateItem || mode == EditTarget::kMaterialItem;
    // The last button of the page, where Up from the first field arrives: Previous on the pages
    // that step, Cancel on the two details pages, which have only Ok and Cancel.
    tk::CommandButton* const above = form.Command1[steps ? Estiedit::kPrevious : Estiedit::kCancel];
    Then([&] {
      EXPECT_EQ(form.ActiveControl(), page[0]);
      QueueKey(kUp);
    });
    Then([&] {
      EXPECT_EQ(form.ActiveControl(), above);
      QueueKey(kDown);
    });
    Then([&] {
      EXPECT_EQ(form.ActiveControl(), page[0]);
      // Down and Return take turns, so both are seen to move on by one field. The Return after the
      // loop leaves the last field for Ok without pressing it; a press would have closed the
      // dialog before the next step.
      for (std::size_t i = 1; i < page.size(); ++i) QueueKey(i % 2 == 0 ? kReturn : kDown);
      QueueKey(kReturn);
    });
    Then([&] {
      EXPECT_EQ(form.ActiveControl(), form.Command1[Estiedit::kOk]);
      // Return must only move the focus, so no carriage return may end up in a field's text.
      for (const tk::TextBox* field : page) EXPECT_EQ(field->text().find('\r'), std::string::npos);
      QueueKey(kUp);
    });
    Then([&] {
      EXPECT_EQ(form.ActiveControl(), page.back());
      QueueKey(kEscape);
    });
    Open(mode);
  }
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kUnchanged);
}

// The terminal's cursor stands in the focused field, after its text (selected whole when the
// keys reach the field), on every page, and stays in its field through a step to the next
// item; on the buttons it is hidden.
TEST_F(EstieditTest, TheCursorStandsInTheFocusedField) {
  const std::vector<tk::TextBox*>* const pages[] = {&form.Text1, &form.Text2, &form.Text3,
                                                    &form.Text4};
  // Each key's event presents the screen it leaves.
  const auto cursor = [&] { return user.presented().cursor; };
  // The cell after `at` characters of the field, or its last cell when the text is wider.
  const auto after = [&](const tk::TextBox& field, std::size_t at) {
    const tk::Rect client = form.ClientRect();
    return tk::CellPos{client.row + field.top,
                       client.col + field.left + std::min(static_cast<int>(at), field.width - 1)};
  };
  // At 25 characters this is longer than "Item 2", so a cursor left at the end of the old text
  // would be noticed after the step.
  ws.estimate.items[3].description = "A much longer description";
  for (std::size_t n = 0; n < Estiedit::kModes.size(); ++n) {
    const EditTarget mode = Estiedit::kModes[n];
    SCOPED_TRACE(static_cast<int>(mode));
    const auto& fields = *pages[n];
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // The index is captured by value because the steps run in Open, when this loop has ended.
      // Each step checks its own field and queues the Down to the next, and the last one arrives
      // at Ok.
      Then([&, i] {
        const tk::TextBox& field = *fields[i];
        EXPECT_EQ(form.ActiveControl(), &field);
        EXPECT_EQ(cursor(), after(field, field.text().size())) << "field " << i;
        QueueKey(kDown);
      });
    }
    Then([&] {
      EXPECT_EQ(form.ActiveControl(), form.Command1[Estiedit::kOk]);
      EXPECT_EQ(cursor(), std::nullopt);
      // Up selects the text of the last field and leaves the cursor after it; Home then has to
      // bring the cursor to the first cell.
      QueueKey(kUp);
      QueueKey(tk::key::kHome);
    });
    Then([&] {
      EXPECT_EQ(cursor(), after(*fields.back(), 0));
      QueueKey(kEscape);
    });
    Open(mode, 2);
  }
  // Item 3's description is longer than item 2's: the cursor follows the text of the step.
  Then([&] { QueueKey(kPageDown); });
  Then([&] {
    EXPECT_EQ(ws.estimate.currentItem, 3);
    EXPECT_EQ(cursor(), after(*form.Text1[kItemDescription], 25));
    QueueKey(kEscape);
  });
  Open(EditTarget::kEstimateItem, 2);
}

TEST_F(EstieditTest, MaterialsItemsStepWithTheKeysAndTheButtons) {
  Then([&] {
    QueueKey(kPageDown);  // nothing changed on item 1
  });
  Then([&] {
    // A step over an item without changes leaves the state alone, unlike Ok, which marks the
    // document as modified in any case.
    EXPECT_EQ(ws.dbase.dbaseState, DocState::kUnchanged);
    EXPECT_EQ(ws.dbase.currentDbaseItem, 2);
    std::vector<std::string> texts;
    for (const tk::TextBox* field : form.Text2) texts.push_back(field->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"C2", "Material 2", "m", "2", ".5", "10"}));
    // The step kept the focus on the code, so three Downs pass the description and the unit and
    // reach the unit cost.
    for (int i = 0; i < 3; ++i) QueueKey(kDown);
    Retype("3.999");
    Alt('N');
  });
  Then([&] {
    EXPECT_EQ(ws.dbase.currentDbaseItem, 3);
    EXPECT_EQ(form.Text2[kMaterialCode]->text(), "C3");
    Alt('P');
  });
  Then([&] {
    EXPECT_EQ(ws.dbase.currentDbaseItem, 2);
    // Item 2 was stored by Alt+N and read again by Alt+P, which shows 3.999 cut to 3.99 and not
    // rounded up to 4.
    EXPECT_EQ(form.Text2[kMaterialUnitCost]->text(), "3.99");
    QueueKey(kEscape);
  });
  Open(EditTarget::kMaterialItem);
  EXPECT_EQ(Material(2), MaterialLine("C2", "Material 2", "m", 3.99f, 0.5f, 10));
  EXPECT_EQ(Material(3), MaterialLine("C3", "Material 3", "m", 3, 0.5f, 10));
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kModified);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
}

TEST_F(EstieditTest, JobDetailsKeepTheirFiguresWithinLimits) {
  Then([&] {
    Type("J-42");
    QueueKey(kPageDown);  // no stepping here
    // Six Downs lead from the job reference to the profit, the seventh field. Had PageDown stepped
    // or moved the focus, the figures below would land elsewhere.
    for (int i = 0; i < 6; ++i) QueueKey(kDown);
    Retype("1500");
    QueueKey(kDown);
    Retype("20.5");
    QueueKey(kDown);
    Retype("2.5");
    // The first Return leaves the last field for Ok, and only the second one presses it.
    QueueKey(kReturn);
    QueueKey(kReturn);  // on "Ok"
  });
  Open(EditTarget::kJobDetails);
  const JobDetails& job = ws.estimate.job;
  EXPECT_EQ(job.jobTexts[0].str(), PadRight("J-42", 60));
  // A profit of 1500 is above the maximum of 1000 and is stored as 0, not as 1000. The tax rate
  // keeps its fraction, while 2.5 men become 2.
  EXPECT_EQ(job.profitPercent, 0);
  EXPECT_EQ(job.taxRate, 20.5f);
  EXPECT_EQ(job.numberOfMen, 2);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
  EXPECT_EQ(ws.estimate.currentItem, 1);
}

TEST_F(EstieditTest, DatabaseDetailsShowTheirTrailingSpaces) {
  ws.dbase.details.description = "Timber";
  ws.dbase.details.remarks = "Prices 1996";
  Then([&] {
    EXPECT_EQ(form.Text4[kDbaseDescription]->text(), PadRight("Timber", 30));
    QueueKey(kDown);
    // Home drops the selection, so "New " goes in front. The trailing spaces fill the field up to
    // its 60 characters, and the insertion pushes four of them out at the end without touching the
    // words.
    QueueKey(kHome);
    Type("New ");
    Alt('O');
  });
  Open(EditTarget::kDbaseDetails);
  EXPECT_EQ(ws.dbase.details.remarks.str(), PadRight("New Prices 1996", 60));
  EXPECT_EQ(ws.dbase.details.description.str(), PadRight("Timber", 30));
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kModified);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
}

// Whatever is typed, the items stay finite amounts within range and no error escapes.
TEST_F(EstieditTest, RandomTypingNeverBreaksARecord) {
  // Besides digits there are signs, points, exponents and separators, so that text which is no
  // number, or a huge or negative one, comes up as well.
  const std::string chars = "0123456789.-+eE ,x";
  const int keys[] = {kPageUp,        kPageDown,       kUp,
                      kDown,          kReturn,         kHome,
                      kEnd,           tk::key::kBack,  tk::key::kDelete,
                      tk::key::kLeft, tk::key::kInsert};
  // A fixed seed makes each run type the same keys, so a failure can be repeated.
  std::mt19937 random(7);
  for (std::int16_t run = 0; run < 40; ++run) {
    const EditTarget mode = run % 2 == 0 ? EditTarget::kEstimateItem : EditTarget::kMaterialItem;
    Then([&] {
      for (int i = 0; i < 200; ++i) {
        if (random() % 3 == 0) {
          // Escape is not among the keys, but Return on a button can close the dialog before all
          // the input is used.
          QueueKey(keys[random() % std::size(keys)]);
        } else {
          Type(std::string(1, chars[random() % chars.size()]));
        }
      }
    });
    Then([&] { QueueKey(kEscape); });
    // Even runs open items 1 and 3 of the estimate, odd runs materials 2 and 4. The data base has
    // only three, so 4 also tries an index past its end.
    Open(mode, static_cast<std::int16_t>(1 + run % 4));
    user.ClearQueue();  // what was left when a key pressed a button
  }
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const EstimateItem& item = Item(i);
    EXPECT_TRUE(item.IsFinite());
    for (const float amount : {item.quantity, item.unitCost, item.totalHours, item.hourlyRate})
      EXPECT_TRUE(amount >= 0 && amount <= 999999.99f) << amount;
    // The data base holds three items, so there is no fourth material to check.
    if (i <= 3) {
      EXPECT_TRUE(Material(i).IsFinite());
    }
  }
  // Stepping past the ends must not add lines, nor may typing remove them.
  EXPECT_EQ(ws.estimate.job.estimateItemCount, 4);
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 3);
}

}  // namespace
}  // namespace korva
