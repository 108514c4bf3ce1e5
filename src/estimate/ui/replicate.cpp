/*
 * Lays out the replicate dialog and turns its answer into one call that copies fields in the
 * estimate or the materials database. The constructor places the controls, and Form_Load fills
 * them from the selected item. The buttons and the File menu meet in Command1_Click, which reads
 * the count and hands a valid one to ReplicateChecked, where the boxes become a field choice. The
 * target is read from ws_.EditMode both on loading and on OK, so it must not change while the
 * dialog is open; Form_Unload resets it only at the end.
 */
#include "estimate/ui/replicate.h"

#include <string>

#include "core/messages.h"
#include "estimate/replicate.h"
#include "materials/replicate.h"
#include "tk/keys.h"

namespace korva {

namespace {

// The dialog's size and where its controls sit in the client area.
constexpr int kWidth = 54;
constexpr int kHeight = 17;
constexpr int kLabelCol = 2;
constexpr int kLabelWidth = 17;
constexpr int kFieldCol = 20;
constexpr int kDescriptionWidth = 30;
constexpr int kCountWidth = 6;
// One column is left free after the count: 20 + 6 + 1 = 27.
constexpr int kItemsCol = kFieldCol + kCountWidth + 1;
constexpr int kSelectedRow = 1;
constexpr int kCountRow = 3;
constexpr int kFirstBoxRow = 5;
constexpr int kFillEmptyRow = 12;  // apart, below the fields' boxes
constexpr int kBoxCol = 4;
constexpr int kBoxWidth = 22;
constexpr int kButtonCol = 36;
constexpr int kButtonWidth = 12;

// The order must be that of the Box enum, since AddControls pairs them by index. Form_Load sets
// the second caption again to suit the mode.
constexpr const char* kBoxCaptions[] = {"Item Description",  "Quantity",     "Units",
                                        "Cost per Unit",     "Labour Hours", "Rate per Hour",
                                        "Fill Empty Entries"};
constexpr const char* kButtonCaptions[] = {"&Ok", "&Cancel"};

// The selected item's description as stored, or blank when there is no such item.
template <class Items>
std::string DescriptionOf(const Items& items, int i) {
  // The negative test has to come before the cast below, which would turn -1 into a huge index.
  // The blank has the width of the text box, 30 spaces.
  if (i < 0 || i >= static_cast<int>(items.size())) return std::string(kDescriptionWidth, ' ');
  return items[static_cast<std::size_t>(i)].description.str();
}

}  // namespace

Replicate::Replicate(tk::Application& app, Workspace& ws)
    : Form(app, "Replicate"),
      Label1(Add<tk::Label>("Label1")),
      Text2(Add<tk::TextBox>("Text2")),
      Label2(Add<tk::Label>("Label2")),
      Text1(Add<tk::TextBox>("Text1")),
      Label3(Add<tk::Label>("Label3")),
      ws_(ws) {
  caption = "Replicate Item";
  Move(0, 0, kWidth, kHeight);
  AddControls();
  tk::AddEntries(menuBar.Add("&File"), mnuFile, {"&OK", "&Cancel"},
                 [this](int i) { mnuFile_Click(i); });
}

void Replicate::AddControls() {
  Label1.caption = "Selected Item   :";
  Label1.Move(kLabelCol, kSelectedRow, kLabelWidth, 1);
  Text2.Move(kFieldCol, kSelectedRow, kDescriptionWidth, 1);
  Text2.locked = true;  // shows the item, takes nothing
  Text2.tabStop = false;
  Label2.caption = "Replicate to next";
  Label2.Move(kLabelCol, kCountRow, kLabelWidth, 1);
  Text1.Move(kFieldCol, kCountRow, kCountWidth, 1);
  Text1.selectOnFocus = true;  // a count typed replaces the one offered
  Text1.onKeyDown = [this](int& keyCode, int shift) { Text1_KeyDown(keyCode, shift); };
  Label3.caption = "items(s)";
  Label3.Move(kItemsCol, kCountRow, kWidth - 2 - kItemsCol, 1);
  for (int i = 0; i < kBoxCount; ++i) {
    auto& box = Add<tk::CheckBox>("Check1", i);
    box.caption = kBoxCaptions[i];
    // The six field boxes take rows 5 to 10, and the fill box goes to row 12, leaving row 11 empty
    // between them.
    box.Move(kBoxCol, i == kFillEmptyBox ? kFillEmptyRow : kFirstBoxRow + i, kBoxWidth, 1);
    // Boxes are added in index order, so a Box value can be used directly as a subscript of
    // Check1, as Checked and Form_Load do.
    Check1.push_back(&box);
  }
  for (int i = 0; i < 2; ++i) {
    auto& button = Add<tk::CommandButton>("Command1", i);
    button.caption = kButtonCaptions[i];
    // The buttons stand two rows apart, on rows 5 and 7.
    button.Move(kButtonCol, kFirstBoxRow + 2 * i, kButtonWidth, 1);
    button.isCancel = i == kCancel;
    button.onClick = [this, i] { Command1_Click(i); };
    Command1.push_back(&button);
  }
  // Tab runs from the count down the boxes to the buttons.
  std::vector<tk::Control*> order = {&Text1};
  order.insert(order.end(), Check1.begin(), Check1.end());
  order.insert(order.end(), Command1.begin(), Command1.end());
  // The count gets 0, the seven boxes 1 to 7 and the buttons 8 and 9. Text2 is left out because it
  // is no tab stop.
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->tabIndex = static_cast<int>(i);
}

bool Replicate::EstimateMode() const {
  return ws_.EditMode == EditTarget::kEstimateItem;
}

bool Replicate::Checked(Box box) const {
  return Check1[static_cast<std::size_t>(box)]->value() == tk::CheckBox::kChecked;
}

void Replicate::Form_Load() {
  // The second box serves two fields, the quantity of an estimate item or the code of a database
  // item, so its caption follows the mode.
  Check1[kQuantityBox]->caption = EstimateMode() ? "Quantity" : "Item Code";
  Text2.SetText(EstimateMode() ? DescriptionOf(ws_.estimate.items, ws_.estimate.currentItem)
                               : DescriptionOf(ws_.dbase.items, ws_.dbase.currentDbaseItem));
  Text1.SetText("1");
  // Each load starts with no field chosen and only the fill box ticked, whatever was ticked
  // before.
  for (int i = 0; i < kBoxCount; ++i)
    Check1[static_cast<std::size_t>(i)]->SetValue(i == kFillEmptyBox ? tk::CheckBox::kChecked
                                                                     : tk::CheckBox::kUnchecked);
  Centre();
  FocusControl(&Text1);
}

void Replicate::Form_Unload(int& /*cancel*/) {
  // However the dialog closes, the item dialogs' word is free again.
  ws_.EditMode = EditTarget::kClosed;
}

void Replicate::Text1_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != tk::key::kReturn && keyCode != tk::key::kDown) return;
  // Zero marks the key as used up, so it does nothing more after the focus has moved.
  keyCode = 0;
  FocusControl(Check1[kDescriptionBox]);
}

void Replicate::Command1_Click(int index) {
  if (index == kOk) {
    const ReplicateCount count = ReadReplicateCount(Text1.text());
    // Only a count that is too long keeps the dialog open. A valid one copies and closes, and any
    // other verdict closes without copying, just as Cancel does.
    if (count.verdict == ReplicateCount::kTooLong) {
      ShowValueOutOfRange(ws_.ui);
      FocusControl(&Text1);  // for the new count, which replaces the one refused
      return;
    }
    if (count.verdict == ReplicateCount::kValid) ReplicateChecked(count.n);
  }
  Unload();
}

void Replicate::ReplicateChecked(int n) {
  if (EstimateMode()) {
    // The choice is filled by position, so the boxes must be listed in the order of the
    // structure's fields. The same holds for the database choice below, where the second box means
    // the item code.
    const EstimateFieldChoice fields{Checked(kDescriptionBox), Checked(kQuantityBox),
                                     Checked(kUnitsBox),       Checked(kUnitCostBox),
                                     Checked(kHoursBox),       Checked(kRateBox)};
    ReplicateEstimateItem(ws_.estimate, n, fields, Checked(kFillEmptyBox));
  } else {
    const MaterialFieldChoice fields{Checked(kDescriptionBox), Checked(kQuantityBox),
                                     Checked(kUnitsBox),       Checked(kUnitCostBox),
                                     Checked(kHoursBox),       Checked(kRateBox)};
    ReplicateDbaseItem(ws_.dbase, n, fields);
  }
}

void Replicate::mnuFile_Click(int index) {
  Command1_Click(index);
}

}  // namespace korva
