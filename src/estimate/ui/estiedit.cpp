// The item dialog's pages: the controls of each mode's page laid out, and the page of the mode
// shown when the dialog loads.
#include "estimate/ui/estiedit.h"

#include <algorithm>

#include "estimate/item_fields.h"
#include "materials/item_fields.h"
#include "tk/caption.h"

namespace korva {

namespace {

// A row of a page: its label and the field beside it (kNoField for a note).
constexpr int kNoField = -1;
// The field number is used as the control's index, its tab position and its place in the page's
// field list, so it must lie below the number of maximum lengths for that mode.
struct PageRow {
  int row;
  const char* label;
  int field;
};

// Rows and columns are in character cells; the caption also becomes the dialog's title when the
// page is shown.
struct PageLayout {
  const char* caption;
  int width;  // the panel, frame included
  int height;
  int labelCol;
  int fieldCol;
  std::span<const PageRow> rows;
};

// In this and the next three tables each field number of the mode needs one row. A number left out
// would leave a null pointer in the field list, which WireFields dereferences.
constexpr PageRow kEstimateItemRows[] = {
    {1, "Item Description  :", kItemDescription},
    {2, "(Put Space before Item for a Section Heading)", kNoField},
    {4, "Quantity          :", kItemQuantity},
    {5, "Units Measurement :", kItemUnits},
    {6, "Cost 1 Unit       :", kItemUnitCost},
    {8, "Total Hours       :", kItemTotalHours},
    {9, "Cost per Hour     :", kItemHourlyRate},
    {11, "Actual Cost       :", kItemActualCost},
    {12, "(No Tax or Profit Margin)", kNoField},
};
constexpr PageRow kMaterialItemRows[] = {
    {1, "Item Code         :", kMaterialCode},
    {3, "Item Description  :", kMaterialDescription},
    {5, "Units Measurement :", kMaterialUnits},
    {7, "Cost 1 Unit       :", kMaterialUnitCost},
    {9, "Labour Hours to   :", kMaterialHoursPerUnit},
    {10, "fix 1 Unit", kNoField},
    {11, "Labour Rate Hour  :", kMaterialHourlyRate},
};
constexpr PageRow kJobDetailRows[] = {
    {1, "Job Reference :", kJobReference},
    {2, "Description   :", kJobDescription},
    {3, "Client        :", kJobClient},
    {4, "Remarks       :", kJobRemarks},
    {6, "Date          :", kJobDate},
    {7, "Created by    :", kJobCreatedBy},
    {8, "(User who created the Estimate)", kNoField},
    {10, "Profit %      :", kJobProfit},
    {11, "VAT/Tax rate  :", kJobTaxRate},
    {12, "Number of Men :", kJobMen},
};
constexpr PageRow kDbaseDetailRows[] = {
    {2, "DBase Description :", kDbaseDescription},
    {4, "Remarks           :", kDbaseRemarks},
    {6, "Created by        :", kDbaseCreatedBy},
    {7, "(User who originally created Data Base)", kNoField},
    {9, "Date Last Updated :", kDbaseLastUpdated},
    {11, "Updated by User   :", kDbaseUpdatedByUser},
};

// By mode, in the order of Estiedit::kModes.
constexpr PageLayout kPages[] = {
    {"Edit Item", 70, 16, 2, 22, kEstimateItemRows},
    {"Edit Item", 56, 13, 2, 22, kMaterialItemRows},
    {"Edit Job Details", 78, 14, 1, 17, kJobDetailRows},
    {"Edit Data Base Details", 78, 13, 1, 21, kDbaseDetailRows},
};

// Must be asked before LayoutOf is given a mode that may have no page, since LayoutOf does not
// check.
bool KnownMode(EditTarget mode) {
  return std::find(Estiedit::kModes.begin(), Estiedit::kModes.end(), mode) !=
         Estiedit::kModes.end();
}
const PageLayout& LayoutOf(EditTarget mode) {
  // Relies on the modes being numbered from 1 in the order of kPages.
  return kPages[static_cast<std::size_t>(mode) - 1];
}

// The figures of the estimate item's page: a caption above each (ending where the figure
// ends) or before it.
struct FigurePlace {
  // A caption above its figure is right-aligned with it: "Labour Cost Net" has 15 characters, so
  // it starts at 54 + 14 - 15 = 53 and both end at 68.
  const char* caption;
  int captionRow;
  bool above;
  int row;
};
constexpr int kFigureCol = 54;
constexpr int kFigureWidth = 14;
constexpr int kCaptionBeforeCol = 38;
// In the order of CostFigure, since the position here becomes the index in lblCost.
constexpr FigurePlace kFigures[] = {
    {"Material Cost", 5, true, 6},
    {"Labour Cost Net", 8, true, 9},
    {"Item Net Cost", 13, false, 13},
    {"Item Quote Cost", 14, false, 14},
};

// The note beside the job details' three figures.
constexpr const char* kJobFiguresNote = "1000 maximum\rfor each of\rthese values";
// Rows 10 to 12 are those of the profit, tax rate and number of men; moving them in kJobDetailRows
// means moving the note too.
constexpr int kJobNoteRow = 10;
constexpr int kJobNoteCol = 30;
constexpr int kJobNoteWidth = 14;
constexpr int kJobNoteRows = 3;

// In the order of Button, whose values index the created buttons.
constexpr const char* kButtonCaptions[] = {"&Ok", "&Cancel", "&Next(PgDn)", "&Previous(PgUp)"};
constexpr int kButtonGap = 2;
constexpr int kButtonPadding = 4;  // "< " and " >"
// Above the tab positions of the fields, which start at 0 and reach 8 on the longest page, so the
// buttons come after the fields.
constexpr int kButtonsTabIndex = 20;

}  // namespace

Estiedit::Estiedit(tk::Application& app, Workspace& ws)
    : Form(app, "Estiedit"),
      Picture1(Add<tk::Frame>("Picture1")),
      Picture2(Add<tk::Frame>("Picture2")),
      Picture3(Add<tk::Frame>("Picture3")),
      Picture4(Add<tk::Frame>("Picture4")),
      pages_{&Picture1, &Picture2, &Picture3, &Picture4},
      ws_(ws) {
  borderStyle = tk::BorderStyle::Double;
  // The pages come before the cost figures, because the figures' captions continue the numbering
  // of Label1 where the first page's labels stop.
  for (const EditTarget mode : kModes) AddPage(mode);
  AddCostFigures();
  AddButtons();
}

// The number of lengths also fixes how many fields a page has. Modes other than the first three
// get the database details' lengths.
std::span<const std::size_t> Estiedit::MaxLengths(EditTarget mode) const {
  switch (mode) {
    case EditTarget::kEstimateItem:
      return kEstimateItemMaxLengths;
    case EditTarget::kMaterialItem:
      return kMaterialItemMaxLengths;
    case EditTarget::kJobDetails:
      return kJobDetailMaxLengths;
    default:
      return kDbaseDetailMaxLengths;
  }
}

bool Estiedit::HasPage() const {
  return KnownMode(mode_);
}

int Estiedit::LastField() const {
  // 0 stands in for a mode without a page, whose field list cannot be looked up.
  return HasPage() ? static_cast<int>(Fields(mode_).size()) - 1 : 0;
}

// Creates one page's controls and places them from its layout. The controls are added to the form
// and remembered by page, which lets Form_Load show one page's set and hide the others.
void Estiedit::AddPage(EditTarget mode) {
  const PageLayout& layout = LayoutOf(mode);
  Page(mode).Move(0, 0, layout.width, layout.height);
  const std::string number = std::to_string(PageOf(mode) + 1);
  const std::span<const std::size_t> maxLengths = MaxLengths(mode);
  auto& fields = Fields(mode);
  auto& labels = Labels(mode);
  // Sized with null pointers first, so the rows can fill the fields by number whatever order they
  // are listed in.
  fields.resize(maxLengths.size());
  // One cell more than the maximum shows the character a full field takes in for a key.
  const int room = layout.width - 1 - layout.fieldCol;
  for (const PageRow& row : layout.rows) {
    // The index is the count before the label is added, so it matches the label's place in the
    // list.
    auto& label = Add<tk::Label>("Label" + number, static_cast<int>(labels.size()));
    label.caption = row.label;
    label.Move(layout.labelCol, row.row, static_cast<int>(label.caption.size()), 1);
    labels.push_back(&label);
    if (row.field == kNoField) continue;
    const auto i = static_cast<std::size_t>(row.field);
    auto& field = Add<tk::TextBox>("Text" + number, row.field);
    // A maximum of 10 asks for 11 cells. On the estimate item's page no field gets wider than 70 -
    // 1 - 22 = 47 cells, however long its text may be.
    field.Move(layout.fieldCol, row.row, std::min(static_cast<int>(maxLengths[i]) + 1, room), 1);
    field.tabIndex = row.field;
    field.selectOnFocus = true;  // a field reached by the keys is typed over, not appended to
    fields[i] = &field;
  }
  if (mode == EditTarget::kJobDetails) {
    auto& note = Add<tk::Label>("Label" + number, static_cast<int>(labels.size()));
    note.caption = kJobFiguresNote;
    note.Move(kJobNoteCol, kJobNoteRow, kJobNoteWidth, kJobNoteRows);
    labels.push_back(&note);
  }
  // Has to follow the rows, because it uses each field pointer.
  WireFields(mode);
}

// Joins each field's events to the handler of its page. The index is captured by value, since the
// loop variable is gone when a key arrives, and the key is passed by reference so that a handler
// can change or cancel it.
void Estiedit::WireFields(EditTarget mode) {
  const auto& fields = Fields(mode);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    tk::TextBox& field = *fields[i];
    const int index = static_cast<int>(i);
    switch (mode) {
      case EditTarget::kEstimateItem:
        field.onKeyDown = [this, index](int& k, int s) { Text1_KeyDown(index, k, s); };
        field.onKeyPress = [this, index](int& ch) { Text1_KeyPress(index, ch); };
        // Only this page has figures that depend on the typing, and on release the text already
        // holds the typed character.
        field.onKeyUp = [this, index](int& k, int s) { Text1_KeyUp(index, k, s); };
        break;
      case EditTarget::kMaterialItem:
        field.onKeyDown = [this, index](int& k, int s) { Text2_KeyDown(index, k, s); };
        field.onKeyPress = [this, index](int& ch) { Text2_KeyPress(index, ch); };
        break;
      case EditTarget::kJobDetails:
        field.onKeyDown = [this, index](int& k, int s) { Text3_KeyDown(index, k, s); };
        field.onKeyPress = [this, index](int& ch) { Text3_KeyPress(index, ch); };
        break;
      default:
        field.onKeyDown = [this, index](int& k, int s) { Text4_KeyDown(index, k, s); };
        field.onKeyPress = [this, index](int& ch) { Text4_KeyPress(index, ch); };
        break;
    }
  }
}

void Estiedit::AddCostFigures() {
  for (std::size_t i = 0; i < std::size(kFigures); ++i) {
    const FigurePlace& place = kFigures[i];
    // Being in Label1, these captions are shown and hidden with the first page's labels; the
    // figures themselves are in lblCost and need their own step in Form_Load.
    auto& caption = Add<tk::Label>("Label1", static_cast<int>(Label1.size()));
    caption.caption = place.caption;
    const int width = static_cast<int>(caption.caption.size());
    const int col = place.above ? kFigureCol + kFigureWidth - width : kCaptionBeforeCol;
    caption.Move(col, place.captionRow, width, 1);
    Label1.push_back(&caption);
    auto& figure = Add<tk::Label>("lblCost", static_cast<int>(i));
    figure.caption = ItemCostText(Money());
    figure.Move(kFigureCol, place.row, kFigureWidth, 1);
    lblCost.push_back(&figure);
  }
}

void Estiedit::AddButtons() {
  for (int i = 0; i < static_cast<int>(std::size(kButtonCaptions)); ++i) {
    auto& button = Add<tk::CommandButton>("Command1", i);
    button.caption = kButtonCaptions[i];
    button.isCancel = i == kCancel;
    button.tabIndex = kButtonsTabIndex + i;
    // The button number is copied into both handlers, so one pair of methods serves the four
    // buttons.
    button.onClick = [this, i] { Command1_Click(i); };
    button.onKeyDown = [this, i](int& k, int s) { Command1_KeyDown(i, k, s); };
    Command1.push_back(&button);
  }
}

// Centres the visible buttons as one group. Shown captions of 2 and 6 characters make buttons of 6
// and 10 cells, 18 with the gap; in a client width of 78 they start at columns 30 and 38.
void Estiedit::LayOutButtons(int row) {
  std::vector<tk::CommandButton*> shown;
  for (tk::CommandButton* button : Command1)
    if (button->visible) shown.push_back(button);
  int total = 0;
  for (const tk::CommandButton* button : shown)
    total += static_cast<int>(tk::CaptionText(button->caption).size()) + kButtonPadding;
  total += kButtonGap * (static_cast<int>(shown.size()) - 1);
  // A group wider than the client area starts at the left edge instead of at a negative column.
  int col = std::max(0, (ClientWidth() - total) / 2);
  for (tk::CommandButton* button : shown) {
    const int width = static_cast<int>(tk::CaptionText(button->caption).size()) + kButtonPadding;
    button->Move(col, row, width, 1);
    col += width + kButtonGap;
  }
}

// --- life cycle ---

void Estiedit::Form_Load() {
  // Copied once at load; the page, the keys and the storing then go by mode_, not by the
  // workspace.
  mode_ = ws_.EditMode;
  const bool known = HasPage();
  // A mode without a page borrows the estimate item's size and title, as LayoutOf would read
  // outside the table for it.
  const PageLayout& layout = LayoutOf(known ? mode_ : EditTarget::kEstimateItem);
  caption = layout.caption;
  // The frame, the page and the row of buttons under it.
  Move(0, 0, layout.width + 2, layout.height + 3);
  Centre();
  // For a mode without a page no pass matches, so all four pages end up hidden.
  for (const EditTarget mode : kModes) {
    const bool shown = mode == mode_;
    Page(mode).visible = shown;
    for (tk::TextBox* field : Fields(mode)) field->visible = shown;
    for (tk::Label* label : Labels(mode)) label->visible = shown;
  }
  for (tk::Label* figure : lblCost) figure->visible = mode_ == EditTarget::kEstimateItem;
  Command1[kNext]->visible = Steps();
  Command1[kPrevious]->visible = Steps();
  // Must follow the visibility of Next and Previous, because only visible buttons are measured and
  // placed.
  LayOutButtons(layout.height);
  for (tk::Label* figure : lblCost) figure->caption = ItemCostText(Money());
  // The record is put in before the focus moves, since FocusField also brings the item costs up to
  // date.
  ShowRecord();
  if (known) {
    FocusField(0);
  } else {
    // With no field on show, the focus goes to a button that is visible in every mode.
    FocusControl(Command1[kCancel]);
  }
}

void Estiedit::ShowLineCaption(std::int16_t line, std::int16_t count) {
  caption = LayoutOf(mode_).caption;
  if (line >= 1 && line <= count)
    caption += " - line " + std::to_string(line) + " of " + std::to_string(count);
}

void Estiedit::Form_Unload(int& /*cancel*/) {
  // Element 0 is not one of the numbered items, which start at 1. Its description is emptied in
  // both tables whichever mode was edited, with a test for tables that have no elements at all.
  if (!ws_.estimate.items.empty()) ws_.estimate.items[0].description = "";
  if (!ws_.dbase.items.empty()) ws_.dbase.items[0].description = "";
  // Tells the caller that the dialog is finished; mode_ keeps its value.
  ws_.EditMode = EditTarget::kClosed;
}

}  // namespace korva
