// The item dialog on its four pages and the replicate dialog on both documents, opened and
// worked by keys alone: the keys of the fields and the buttons, the buttons by their letters,
// the replicate dialog's menu, each with what it leaves in the document.
#include <gtest/gtest.h>

#include "app/keys_documents.h"

namespace korva {
namespace {

using testing::BarOn;
using testing::Has;
using testing::KeyCase;
using testing::Repeat;
using testing::Session;
using Screens = std::vector<std::string>;

// The estimate schedule with the item dialog open on line 2, "Brickwork to walls": 10 m2 at
// 5.00, 2 hours at 15.00, actual cost 99. Each case's keys start in its description field.
void EditBrickwork(Session& s) {
  testing::OpenSchedule(s);
  s.Type("{Down}");
}
// The "|" ends the first part of the keys, so screens[0] is the dialog as it opened, and what a
// case types itself shows from screens[1] on.
constexpr const char* kOpen = "{Enter}|";

TEST(ItemDialogKeys, AnEstimateItem) {
  const std::vector<KeyCase> cases = {
      {"the figures follow the typing, Ok stores", std::string(kOpen) + "{Down}3|{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Edit Item"));
         EXPECT_TRUE(Has(screens[0], "Item Description  : Brickwork to walls"));
         // The net cost is 10 x 5.00 + 2 x 15.00 = 80.00, and the job's profit of 20 percent makes
         // it 96.00.
         EXPECT_TRUE(Has(screens[0], "Item Quote Cost          96.00"));
         EXPECT_TRUE(Has(screens[1], "Quantity          : 3 "));
         EXPECT_TRUE(Has(screens[1], "15.00"));
         // This is still before Ok: 3 x 5.00 = 15.00, plus 30.00 for the hours, which do not
         // change with the quantity.
         EXPECT_TRUE(Has(screens[1], "Item Net Cost            45.00"));
         EXPECT_FLOAT_EQ(s.estimate().items[2].quantity, 3);
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
         EXPECT_TRUE(BarOn(screens[2], "Blockwork")) << "Enter moves on to the next line";
       }},
      {"Ok unchanged still marks the estimate", std::string(kOpen) + "{A-O}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
       }},
      {"Esc cancels", std::string(kOpen) + "{Down}3{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_FLOAT_EQ(s.estimate().items[2].quantity, 10);
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
         EXPECT_FALSE(Has(screens[1], "Edit Item"));
       }},
      {"Cancel by its letter", std::string(kOpen) + "{Down}3{A-C}",
       [](Session& s, const Screens&) {
         EXPECT_FLOAT_EQ(s.estimate().items[2].quantity, 10);
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"PgDn stores and shows the next item", std::string(kOpen) + "{Down}7{PgDn}|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "Item Description  : Blockwork"));
         // {PgDn} stored the 7. The {Esc} after it cancels only the item then shown, Blockwork,
         // and does not take the 7 back.
         EXPECT_FLOAT_EQ(s.estimate().items[2].quantity, 7);
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
       }},
      {"PgUp shows the item before", std::string(kOpen) + "{PgUp}|{Esc}",
       [](Session& s, const Screens& screens) {
         // Two blanks follow the colon: one belongs to the label, the other is the first character
         // of the description, which makes the line a heading.
         EXPECT_TRUE(Has(screens[1], "Item Description  :  WALLS"));
         // Stepping away from an untouched item does not mark the estimate, whereas Ok on an
         // untouched item does.
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"Next and Previous by their letters", std::string(kOpen) + "{A-N}|{A-P}|{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "Item Description  : Blockwork"));
         EXPECT_TRUE(Has(screens[2], "Item Description  : Brickwork to walls"));
       }},
      {"Down and Return go to the next field, Up to the one before",
       std::string(kOpen) + "{Down}{Enter}{Down}{Down}{Up}4{A-O}",
       [](Session& s, const Screens&) {
         // Counting the description as field 0, the keys go to 1, 2, 3, 4 and back to 3, the unit
         // cost. The 4 replaces 5.00.
         EXPECT_FLOAT_EQ(s.estimate().items[2].unitCost, 4) << "field 3, typed over";
         EXPECT_FLOAT_EQ(s.estimate().items[2].quantity, 10);
       }},
      {"Return from the last field goes to Ok, which Return then presses",
       std::string(kOpen) + Repeat("{Enter}", 7) + "|{Enter}",
       [](Session& s, const Screens& screens) {
         // Six Returns lead from the first field to the seventh, and one more moves the focus to
         // Ok. Had that one also pressed the button, the dialog would be gone from this screen.
         EXPECT_TRUE(Has(screens[1], "Edit Item")) << "Ok is not pressed on the way";
         EXPECT_FALSE(Has(screens[2], "Edit Item"));
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
       }},
      {"Up on Ok goes back to the last field",
       std::string(kOpen) + Repeat("{Enter}", 7) + "{Up}5{A-O}",
       [](Session& s, const Screens&) { EXPECT_FLOAT_EQ(s.estimate().items[2].actualCost, 5); }},
      {"Up from the first field goes to Previous(PgUp)", std::string(kOpen) + "{Up}{Space}|{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "Item Description  :  WALLS"));
       }},
      {"Down on Previous(PgUp) goes to the first field",
       std::string(kOpen) + "{Up}{Down}Lintel{A-O}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Line(2), "Lintel"); }},
      {"a description stops at 30 characters", std::string(kOpen) + std::string(35, 'x') + "{A-O}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Line(2), std::string(30, 'x')); }},
      {"a heading keeps only its description", std::string(kOpen) + " FOUNDATIONS|{A-O}",
       [](Session& s, const Screens& screens) {
         // The leading blank turns the line into a heading, and the cost falls to 0.00 during the
         // typing, before Ok.
         EXPECT_TRUE(Has(screens[1], "Item Quote Cost           0.00"));
         EXPECT_EQ(s.Line(2), " FOUNDATIONS");
         // Ok stores the zeros as well: the quantity of 10 and the actual cost of 99 are gone from
         // the item, not just hidden.
         EXPECT_FLOAT_EQ(s.estimate().items[2].quantity, 0);
         EXPECT_FLOAT_EQ(s.estimate().items[2].actualCost, 0);
       }},
  };
  testing::RunCases(cases, EditBrickwork);
}

TEST(ItemDialogKeys, TheJobDetails) {
  // There is one set of job details, so the dialog has no item to step to. The focus goes round
  // through Cancel instead: {Up} from the first field leads there, and {Down} leads back.
  const std::vector<KeyCase> cases = {
      {"Ok stores the fields", "{A-E}j|J-99" + Repeat("{Down}", 6) + "1500{Down}8{Down}2.5{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Edit Job Details"));
         EXPECT_FALSE(Has(screens[0], "Next(PgDn)"));
         const JobDetails& job = s.estimate().job;
         // TrimRight drops the blanks that follow the stored text, so the typed part alone is
         // compared.
         EXPECT_EQ(TrimRight(job.jobTexts[0].view()), "J-99");
         // Six {Down} lead from the job reference to the profit, then one each to the tax rate and
         // the number of men. A profit out of range does not hold Ok up: 0 is stored, neither 1500
         // nor the percentage from before, and the other fields are stored as usual.
         EXPECT_FLOAT_EQ(job.profitPercent, 0) << "1500 is out of range";
         EXPECT_FLOAT_EQ(job.taxRate, 8);
         // The number of men is a whole number: 2.5 was typed and 2 is kept.
         EXPECT_EQ(job.numberOfMen, 2);
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
         EXPECT_TRUE(Has(screens[1], " Job Ref    : J-99"));
       }},
      {"Esc cancels", "{A-E}j|J-99{Esc}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(TrimRight(s.estimate().job.jobTexts[0].view()), "J-42");
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"PgDn does nothing of its own", "{A-E}j|{PgDn}|{Esc}",
       [](Session&, const Screens& screens) {
         // The dialog is still open on the same details with the field as it was.
         EXPECT_TRUE(Has(screens[1], "Job Reference : J-42"));
       }},
      {"Up from the first field goes to Cancel", "{A-E}j|J-99{Up}{Space}",
       [](Session& s, const Screens&) {
         // {Space} on Cancel drops the J-99 typed before it, so the reference from the file
         // remains.
         EXPECT_EQ(TrimRight(s.estimate().job.jobTexts[0].view()), "J-42");
       }},
      {"Down on Cancel goes to the first field", "{A-E}j|{Up}{Down}J-77{A-O}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(TrimRight(s.estimate().job.jobTexts[0].view()), "J-77");
       }},
  };
  testing::RunCases(cases, testing::OpenJob);
}

// Two lists are needed because their keys start in different places: the items from the grid with
// the bar on item 1, the details from the opened database, where {A-E}d brings up the dialog.
TEST(ItemDialogKeys, AMaterialsItemAndTheDatabaseDetails) {
  const std::vector<KeyCase> items = {
      {"Ok stores the fields", "{Enter}|{Down}{Down}{Down}{Down}4.5{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Edit Item"));
         EXPECT_TRUE(Has(screens[0], "Item Code         : TIM-100"));
         // The item code is the first field, and four {Down} lead to the hours per unit, the
         // fifth.
         EXPECT_FLOAT_EQ(s.dbase().items[1].hoursPerUnit, 4.5f);
         EXPECT_EQ(s.dbase().dbaseState, DocState::kModified);
         // As in the estimate, the bar has gone on from the edited item to the next.
         EXPECT_TRUE(BarOn(screens[1], "75x50"));
       }},
      {"PgDn stores and steps, Esc keeps what was stored", "{Enter}|X-1{PgDn}|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "Item Code         : TIM-075"));
         // X-1 replaced TIM-100 when {PgDn} left item 1; the {Esc} came while item 2 was shown and
         // cancels nothing of item 1.
         EXPECT_EQ(TrimRight(s.dbase().items[1].itemCode.view()), "X-1");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kModified);
       }},
      {"Up from the first field goes to Previous(PgUp)", "{Down}{Enter}|{Up}{Space}|{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "Item Code         : TIM-100"));
       }},
  };
  // The keys above count on the bar standing on item 1, "Sawn softwood 100x50", as OpenWoodItems
  // leaves it.
  testing::RunCases(items, testing::OpenWoodItems);

  const std::vector<KeyCase> details = {
      {"Ok stores the fields", "{A-E}d|Softwoods{Down}Planed{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Edit Data Base Details"));
         EXPECT_FALSE(Has(screens[0], "Next(PgDn)"));
         EXPECT_EQ(TrimRight(s.dbase().details.description.view()), "Softwoods");
         EXPECT_EQ(TrimRight(s.dbase().details.remarks.view()), "Planed");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kModified);
         EXPECT_TRUE(Has(screens[1], " Dbase Description : Softwoods"));
       }},
      {"Cancel by its letter", "{A-E}d|Softwoods{A-C}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(TrimRight(s.dbase().details.description.view()), "Timber");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
       }},
  };
  testing::RunCases(details, testing::OpenWood);
}

// Below the count stand boxes for the fields to copy, the description first and the quantity next.
// {Enter}, {Down} or {Tab} moves on and {Space} ticks. Ok writes the ticked fields of the selected
// line into as many lines after it as the count says.
TEST(ReplicateDialogKeys, InTheEstimate) {
  // R on line 2, "Brickwork to walls"; the count has the focus.
  const std::vector<KeyCase> cases = {
      {"Ok by its letter copies the ticked field", "r|{Enter}{Tab}{Space}|{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Replicate Item"));
         EXPECT_TRUE(Has(screens[0], "Selected Item   : Brickwork to walls"));
         EXPECT_TRUE(Has(screens[0], "Replicate to next 1"));
         EXPECT_TRUE(Has(screens[1], "[X] Quantity"));
         EXPECT_FLOAT_EQ(s.estimate().items[3].quantity, 10);
         EXPECT_EQ(s.Line(3), "Blockwork");
         EXPECT_FLOAT_EQ(s.estimate().items[4].quantity, 2) << "one item only";
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
       }},
      {"File > OK, over two items from Down", "r|2{Down}{Space}{A-F}o",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Line(3), "Brickwork to walls");
         EXPECT_EQ(s.Line(4), "Brickwork to walls");
         EXPECT_EQ(s.Line(5), "") << "the blank line is out of reach";
       }},
      {"File > Cancel", "r|{Enter}{Space}{A-F}c",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Line(3), "Blockwork");
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"Cancel by its letter", "r|{Enter}{Space}{A-C}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Line(3), "Blockwork");
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"Esc", "r|{Enter}{Space}{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(s.Line(3), "Blockwork");
         EXPECT_FALSE(Has(screens[1], "Replicate Item"));
       }},
      {"a count of five characters is refused", "r|20000{A-O}|{Enter}|{Esc}",
       [](Session& s, const Screens& screens) {
         // The refusal comes before any line is written, which is why the estimate stays
         // unchanged. The {Enter} that follows closes the message only, and {Esc} then leaves the
         // dialog.
         EXPECT_TRUE(Has(screens[1], "Value out of Range !"));
         EXPECT_TRUE(Has(screens[2], "Replicate Item")) << "the dialog stays open";
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
  };
  testing::RunCases(cases, EditBrickwork);
}

TEST(ReplicateDialogKeys, InTheDatabase) {
  const std::vector<KeyCase> cases = {
      {"Ok copies the item code", "r|{Enter}{Tab}{Space}{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Selected Item   : Sawn softwood 100x50"));
         EXPECT_TRUE(Has(screens[0], "Item Code"));
         // Here the second box is the item code. Item 2 takes TIM-100 in place of its own TIM-075,
         // while its description, not ticked, stays as it was.
         EXPECT_EQ(TrimRight(s.dbase().items[2].itemCode.view()), "TIM-100");
         EXPECT_EQ(s.Item(2), "Sawn softwood 75x50");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kModified);
       }},
      {"File > Cancel", "r|{Enter}{Space}{A-F}c",
       [](Session& s, const Screens&) {
         // The first box, the description, was ticked, so a copy that ran would have put "Sawn
         // softwood 100x50" here.
         EXPECT_EQ(s.Item(2), "Sawn softwood 75x50");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
       }},
  };
  testing::RunCases(cases, testing::OpenWoodItems);
}

}  // namespace
}  // namespace korva
